#pragma once
// An on-screen button held like a key: while a finger (or the mouse) presses it, the input
// button of its name is down ("aim", "jump", "crouch"), as the simulator's `hold` sets it.
#include "engine/ui/Button.h"

#include <string>

class ActionButton final : public hf::Button {
public:
    std::string inputName;

    bool OnPointerDown(int pointer, glm::vec2 point) override;
    void OnPointerUp(int pointer, glm::vec2 point) override;

private:
    void OnDisable() override;
    void Release();
    bool held_ = false;
};
