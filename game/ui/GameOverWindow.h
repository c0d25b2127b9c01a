#pragma once
// The template of the HUD's game-over window. It has no behaviour of its own: the HUD shows it
// and answers its buttons, and the score manager writes its labels.
namespace hf {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace hf

struct GameOverWindow {
    hf::GameObject* window = nullptr;  // built hidden, on a canvas of its own above the HUD
    hf::Button* restartButton = nullptr;
    hf::Button* restartFromLastSave = nullptr;
    hf::Button* leadersButton = nullptr;
    hf::Text* endScoreText = nullptr;
    hf::Text* endbestScore = nullptr;

    static constexpr int SortOrder = 50;  // over the HUD (10), under the managed windows (100)
    static GameOverWindow Build(hf::Scene& scene);
};
