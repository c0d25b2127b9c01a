#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hf {
class Text;
}

// Shows the application's version in a corner label.
class VersionManager final : public hf::Component {
public:
    hf::Handle<hf::Text> _versionText;
    void Start() override;
};
