/*
 * Shows loading progress as the image's fill, if the image exists.
 */
#include "game/core/SceneLoaderScreen.h"

#include "engine/ui/Image.h"

void SceneLoaderScreen::SetProgress(float progress) {
    if (auto* image = _progressImage.Get()) image->fillAmount = progress;
}
