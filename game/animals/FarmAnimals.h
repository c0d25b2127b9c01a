#pragma once
// The farm's animals as tools see them: `dump state` shows the dog and each chicken with where
// they are and what they are doing, and the eggs laid so far.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Handle.h"

#include <vector>

class ChuckenScripts;
class DogBeh;

class FarmAnimals final : public hf::Component {
public:
    hf::Handle<DogBeh> dog;
    std::vector<hf::Handle<ChuckenScripts>> chickens;

    int EggsLaid() const;

    void Awake() override;

private:
    hf::DebugState state_;
};
