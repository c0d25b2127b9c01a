/*
 * Asks the scene loader for "FarmScene", whatever index is passed.
 */
#include "game/core/LoadingModule.h"

#include "game/core/SceneLoader.h"

void LoadingModule::LoadCore(int) { sceneLoader_.LoadScene("FarmScene"); }
