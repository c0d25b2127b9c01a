#pragma once
// The content the game ships with, loaded once per program. The tests' small worlds and the
// benchmarks read it; a test that changes content makes its own copy.
#include "engine/core/Resources.h"
#include "game/scenes/GameContent.h"

namespace gametest {

inline const GameContent& Content() {
    static const GameContent content = [] {
        hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
        return GameContent::Load();
    }();
    return content;
}

}  // namespace gametest
