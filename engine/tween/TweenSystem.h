#pragma once
// Advances every tween and sequence of a run once per frame, after the routines (PostUpdate). The
// app makes one and adds it with Runtime::AddSystem; tweens and sequences made while none exists
// jump to their end at once.
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace hf {

class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The most recently made system still alive.
    static TweenSystem* Current();

    // Takes the tween into the run; with no system alive it is finished at once.
    static Tween Start(std::shared_ptr<detail::TweenState> state);
    // The same for a sequence, or anything else that advances with the tweens.
    static void Run(std::shared_ptr<detail::TweenRunner> runner);

    void PostUpdate() override;

    // Tweens and sequences still running; tweens waiting in a sequence count as part of it.
    std::size_t Count() const;
    // Ends every tween of `target`, those in sequences too, and the sequences it owns; with
    // `complete` each jumps to its goal and calls back.
    void Kill(const GameObject& target, bool complete = false);

private:
    std::vector<std::shared_ptr<detail::TweenRunner>> tweens_;
    TweenSystem* previous_ = nullptr;
};

}  // namespace hf
