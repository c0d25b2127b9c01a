/*
 * Answers both beats of the fall with dust and sound, then raises OnDie, so one full fall raises
 * it twice.
 */
#include "game/zombies/DieEffect.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Services.h"
#include "game/zombies/BossAnimationEvents.h"

void DieEffect::Inject(hf::Services& services) {
    if (const auto* library = services.Resolve<hf::AudioLibrary>()) {
        // A clip that is already set is kept; only an empty one falls back to the library's
        // "land".
        if (!die1) die1 = library->Get("land");
        if (!die2) die2 = library->Get("land");
    }
}

void DieEffect::Follow(BossAnimationEvents& events) {
    die1Sub_ = events.onActionDie1.Subscribe([this] {
        Beat(die1Step, die1);
        OnDie.Raise();
    });
    die2Sub_ = events.onActionDie2.Subscribe([this] {
        Beat(die2step, die2);
        OnDie.Raise();
    });
}
