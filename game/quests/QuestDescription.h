#pragma once
// One row of the quest panel: the text of the task it shows, pulsing at each step, and a check
// mark with the text green and struck through once the task is done.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenSequence.h"

#include <string>

namespace hf {
class GameObject;
class Text;
}  // namespace hf
class TaskQ;

class QuestDescription final : public hf::Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseDuration = 0.2f;  // s each way
    static inline const hf::Color DoneColor{0.f, 1.f, 0.f, 1.f};

    hf::Handle<hf::GameObject> descriptionObject;  // the row
    hf::Handle<hf::Text> description;
    hf::Handle<hf::GameObject> checkMark;
    TaskQ* currentTask = nullptr;  // the quest manager's, while this row shows it

    void HideDescription();
    void ActivateDescription(TaskQ& task);
    void Progress(const std::string& text);
    void Complete(const std::string& text);

private:
    hf::TweenSequence pulse_;
};
