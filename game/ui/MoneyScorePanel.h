#pragma once
// The HUD's read-outs of the balance, the score and the best score, top left. A template only:
// the HUD writes the balance, the score manager the two scores.
namespace hf {
class Scene;
class Text;
class Transform;
}  // namespace hf

struct MoneyScorePanel {
    hf::Text* moneyText = nullptr;
    hf::Text* scoreText = nullptr;
    hf::Text* bestScoreText = nullptr;

    static MoneyScorePanel Build(hf::Scene& scene, hf::Transform& hud);
};
