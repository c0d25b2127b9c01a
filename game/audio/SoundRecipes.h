#pragma once
// The game's sounds, synthesised at start-up: shot_shotgun, shot_revolver, shot_pistol, shot_uzi,
// shot_rifle, reload, empty_click, axe_swing, footstep, land, zombie_bite, zombie_growl, coin,
// task_done, quest_done, coin_spend, door_open, door_close, door_unlock, door_locked, key_take,
// ambience_day, ambience_night, night_sting, dog_bark, dog_whine, radio_tune_1 to 3,
// fire_crackle.
#include "engine/audio/AudioRecipe.h"

#include <string>
#include <vector>

const std::vector<hf::AudioRecipe>& GameSoundRecipes();
// What content may name as a sound.
const std::vector<std::string>& GameSoundNames();
