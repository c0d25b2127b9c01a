/*
 * Reads the game's JSON files into one GameContent value, checks some of the addresses in them,
 * and keeps a single copy for the whole program. Load only returns a value; the rest of the game
 * sees it through Get after it has been passed to Set.
 */
#include "game/scenes/GameContent.h"

#include "game/content/ContentFile.h"
#include "game/scenes/Scenes.h"

namespace {
// The static is created on first use, so Get called before Set returns default content.
GameContent& Current() {
    static GameContent content;
    return content;
}
}  // namespace

GameContent GameContent::Load() {
    GameContent c;
    c.clock = ClockData::FromContent(ContentFile::Open("clock.json"));
    c.sky = SkyData::FromContent(ContentFile::Open("sky.json"));
    c.animals = AnimalsData::FromContent(ContentFile::Open("animals.json"));
    const auto app = ContentFile::Open("app.json");
    c.app.privacyPolicyUrl = app.Text("privacyPolicyUrl");
    if (c.app.privacyPolicyUrl.rfind("https://", 0) != 0) app.Fail("privacyPolicyUrl", "must be an https address");
    c.app.storePageUrl = app.Text("storePageUrl");
    if (c.app.storePageUrl.rfind("https://", 0) != 0) app.Fail("storePageUrl", "must be an https address");
    c.app.gameTitle = app.Text("gameTitle");
    c.app.houseAdTitle = app.Text("houseAdTitle");
    c.app.houseAdBody = app.Text("houseAdBody");
    // This field is optional: when it is absent the default stays, and an empty value is accepted
    // too.
    if (app.Has("boardAddress")) {
        c.app.boardAddress = app.Text("boardAddress", true);
        if (!c.app.boardAddress.empty() && c.app.boardAddress.rfind("http://", 0) != 0 && c.app.boardAddress.rfind("https://", 0) != 0)
            app.Fail("boardAddress", "must be empty or an http or https address");
    }
    c.app.globalBoard = app.Bool("boards.global");
    c.app.weekBoard = app.Bool("boards.week");
    c.app.dayBoard = app.Bool("boards.day");
    c.app.androidAdGameId = app.Text("adGameIds.android");
    c.app.iosAdGameId = app.Text("adGameIds.ios");
    // Each field name is paired with its target, so the same name serves for reading and for the
    // error message.
    for (auto [field, value] : {std::pair{"gamePage", &c.app.gamePage}, std::pair{"developerPage", &c.app.developerPage}}) {
        *value = app.Text(field);
        if (value->rfind("https://", 0) != 0) app.Fail(field, "must be an https address");
    }
    c.farm = FarmLayout::FromContent(ContentFile::Open("level.json"));
    c.player = PlayerData::FromContent(ContentFile::Open("player.json"));
    c.crops = CropsData::FromContent(ContentFile::Open("crops.json"));
    c.weapons = WeaponsData::FromContent(ContentFile::Open("weapons.json"));
    c.zombies = ZombiesData::FromContent(ContentFile::Open("zombies.json"), ContentFile::Open("waves.json"));
    c.goods = GoodsData::FromContent(ContentFile::Open("shop.json"));
    c.garden = GardenData::FromContent(ContentFile::Open("garden.json"));
    c.hud = HudData::FromContent(ContentFile::Open("hud.json"));
    c.hudLayout = HudLayoutData::FromContent(ContentFile::Open(HudLayoutData::FileName));
    c.objects = ObjectsData::FromContent(ContentFile::Open("objects.json"));
    // Takes the zombies loaded above, so it must stay after them.
    c.survival = SurvivalData::FromContent(ContentFile::Open("survival.json"), c.zombies);
    c.quests = QuestsContent::FromContent(ContentFile::Open("quests.json"));
    c.teammates = TeamMatesData::FromContent(ContentFile::Open("teammates.json"));
    c.tutorial = TutorialData::FromContent(ContentFile::Open("tutorial.json"));
    c.doors = DoorsData::FromContent(ContentFile::Open("doors.json"));
    // The resource map is only checked here and is not kept in the content.
    Scenes::CheckResourceMap(ResourcesMapData::FromContent(ContentFile::Open(ResourcesMapData::FileName)));
    return c;
}

const GameContent& GameContent::Get() { return Current(); }
// Moves into the same static object, so references from Get stay bound to it and read the new
// values. Pointers into its old strings or lists may no longer be valid.
void GameContent::Set(GameContent content) { Current() = std::move(content); }
