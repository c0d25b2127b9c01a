/*
 * Declares a component that passes loading progress to an image held by handle.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hf {
class Image;
}

// The transition scene's progress bar.
class SceneLoaderScreen final : public hf::Component {
public:
    hf::Handle<hf::Image> _progressImage;
    void SetProgress(float progress);
};
