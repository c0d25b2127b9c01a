#pragma once
// The quests of the farm scene: their manager with the chain from content, the quest panel's rows
// (text and check mark) and the reward panel.
namespace hf {
class Scene;
class Transform;
}  // namespace hf

namespace QuestBuilder {

void Build(hf::Scene& scene, hf::Transform& hud);

}  // namespace QuestBuilder
