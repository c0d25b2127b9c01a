/*
 * Gives the shared clip behind a sound name, checking for an audio system first so that the
 * library is not resolved without one.
 */
#include "game/audio/GameSounds.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Services.h"

std::shared_ptr<const hf::AudioClip> FindSound(hf::Services* services, std::string_view name) {
    if (!services || !hf::AudioSystem::Current()) return nullptr;
    const hf::AudioLibrary* library = services->Resolve<hf::AudioLibrary>();
    return library ? library->Get(name) : nullptr;
}
