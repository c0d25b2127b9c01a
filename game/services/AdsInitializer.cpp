/*
 * A copy that fails to claim the single instance destroys itself before it sets a game id.
 */
#include "game/services/AdsInitializer.h"

#include "engine/core/GameObject.h"

void AdsInitializer::Awake() {
    if (!Claim(this)) {
        hf::Destroy(&gameObject());
        return;
    }
    hf::DontDestroyOnLoad(gameObject());
    InitializeAds();
}
