#pragma once
// The look the survival windows share: a shade that takes the pointer over the whole screen, and
// a card with a title, a line of text and up to two buttons.
#include <string>

namespace hf {
class Button;
class CanvasGroup;
class GameObject;
class Scene;
class Transform;
}  // namespace hf

struct SurvivalWindowCard {
    hf::GameObject* root = nullptr;  // built switched off
    hf::CanvasGroup* group = nullptr;
    hf::Button* first = nullptr;
    hf::Button* second = nullptr;  // none when `secondId` is empty

    static SurvivalWindowCard Build(hf::Scene& scene, hf::Transform& parent, const std::string& name, const std::string& title,
                                    const std::string& body, const std::string& firstId, const std::string& firstLabel,
                                    const std::string& secondId = {}, const std::string& secondLabel = {});
};
