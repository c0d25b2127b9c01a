/*
 * Exempts its object from scene unloading as soon as it awakes.
 */
#include "game/core/DontDestroyer.h"

#include "engine/core/Runtime.h"

void DontDestroyer::Awake() { hf::DontDestroyOnLoad(gameObject()); }
