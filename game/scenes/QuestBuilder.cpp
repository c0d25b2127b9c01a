/*
 * Builds the quest part of the HUD and hands it to one QuestManager. Build makes the manager first
 * and gives it the quests, the default reward picture, an audio source and the addresses of events
 * from the shop and the tutorials. It then makes a transparent panel whose rows come from Row, and
 * a reward panel that starts switched off. Nothing here fills in quest text or shows a reward: the
 * manager gets the references for that.
 */
#include "game/scenes/QuestBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/quests/QuestDescription.h"
#include "game/quests/QuestManager.h"
#include "game/scenes/GameContent.h"
#include "game/shop/ShopManager.h"
#include "game/tutorial/EducationManager.h"
#include "game/tutorial/EducationShopManager.h"
#include "game/ui/WidgetBuilders.h"

#include <string>

namespace QuestBuilder {
namespace {

constexpr float kRowWidth = 330.f, kRowHeight = 40.f;  // canvas units
constexpr float kPanelTop = -250.f;                     // below the health bar and the money

QuestDescription* Row(hf::Scene& scene, hf::Transform& panel, int i) {
    // The index in this id is the row's place in the manager's list, as Build appends the rows in
    // order. The mark and the text extend the same id.
    const std::string id = "QuestManager.questDescriptions[" + std::to_string(i) + "]";
    auto* strip = scene.CreateGameObject(id, &panel)->AddComponent<hf::Panel>();
    // Rows step down by 44 units, the height plus a gap of 4: y is -20 for row 0, -64 for row 1
    // and -108 for row 2.
    strip->Place({0.f, 1.f}, {kRowWidth * 0.5f, -kRowHeight * (i + 0.5f) - 4.f * i}, {kRowWidth, kRowHeight});
    strip->id = id;
    strip->color = {0.f, 0.f, 0.f, 0.45f};
    auto* mark = scene.CreateGameObject(id + ".checkMark", &strip->transform())->AddComponent<hf::Image>();
    mark->id = id + ".checkMark";
    mark->Place({0.f, 0.5f}, {20.f, 0.f}, {22.f, 22.f});
    mark->sprite = "check_mark";
    mark->color = QuestDescription::DoneColor;
    mark->sliced = true;
    auto* text = Widgets::MakeText(scene, strip->transform(), "Description", "", {0.f, 0.5f}, {kRowWidth * 0.5f + 18.f, 0.f},
                                   {kRowWidth - 44.f, kRowHeight}, 22.f);
    text->id = id + ".description";
    text->align = hf::TextAlign::Left;
    auto* row = strip->gameObject().AddComponent<QuestDescription>();
    row->descriptionObject = &strip->gameObject();
    row->description = text;
    row->checkMark = &mark->gameObject();
    // The row starts hidden. The call comes last, when the row already has its strip, text and
    // mark.
    row->HideDescription();
    return row;
}

}  // namespace

void Build(hf::Scene& scene, hf::Transform& hud) {
    const QuestsContent& content = GameContent::Get().quests;
    auto* manager = scene.CreateGameObject("QuestManager", &hud)->AddComponent<QuestManager>();
    manager->questDatas = content.quests;
    manager->defaultRewardSprite = content.defaultRewardSprite;
    manager->audio = manager->gameObject().AddComponent<hf::AudioSource>();
    // Only addresses are handed over here; this function makes no subscription itself.
    manager->ammoBought = &ShopManager::onBuyAmmo;
    manager->educationFinished = &EducationManager::onFinishEducation;
    manager->shopEducationFinished = &EducationShopManager::onFinishShopEducation;

    auto* panel = scene.CreateGameObject("QuestPanel", &hud)->AddComponent<hf::Panel>();
    // The height allows 44 units a row, matching the step in Row: 3 rows give 132.
    panel->Place({0.f, 1.f}, {24.f + kRowWidth * 0.5f, kPanelTop}, {kRowWidth, kRowHeight * content.rows + 4.f * content.rows});
    panel->color = {0.f, 0.f, 0.f, 0.f};
    panel->id = "QuestPanel";
    for (int i = 0; i < content.rows; ++i) manager->questDescriptions.emplace_back(Row(scene, panel->transform(), i));

    auto* reward = scene.CreateGameObject("QuestManager.rewardObject", &hud)->AddComponent<hf::Panel>();
    reward->id = "QuestManager.rewardObject";
    // Same corner and offset as the quest panel, so the reward appears over the place of the rows.
    reward->Place({0.f, 1.f}, {24.f + kRowWidth * 0.5f, kPanelTop}, {kRowWidth, 76.f});
    reward->color = {0.1f, 0.07f, 0.02f, 0.75f};
    auto* image = scene.CreateGameObject("QuestManager.rewardImage", &reward->transform())->AddComponent<hf::Image>();
    image->id = "QuestManager.rewardImage";
    image->Place({0.f, 0.5f}, {38.f, 0.f}, {52.f, 52.f});
    image->color = {1.f, 0.82f, 0.25f, 1.f};
    image->sliced = true;
    auto* text = Widgets::MakeText(scene, reward->transform(), "RewardText", "", {0.f, 0.5f}, {kRowWidth * 0.5f + 34.f, 0.f},
                                   {kRowWidth - 80.f, 70.f}, 22.f);
    text->id = "QuestManager.rewardText";
    text->align = hf::TextAlign::Left;
    text->color = {1.f, 0.86f, 0.5f, 1.f};
    manager->rewardObject = &reward->gameObject();
    manager->rewardImage = image;
    manager->rewardText = text;
    // Switched off only after its picture and text are made and handed to the manager.
    reward->gameObject().SetActive(false);
}

}  // namespace QuestBuilder
