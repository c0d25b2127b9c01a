/*
 * Gathers the game's content tables into one value that scene builders read as a whole. Load
 * produces it, Set takes a complete GameContent, and Get hands out a const reference, so builders
 * share the tables without being able to change them through it.
 */
#pragma once
// Every content file the game reads, loaded and checked once at start-up.
#include "game/animals/AnimalsData.h"
#include "game/content/AppData.h"
#include "game/content/ClockData.h"
#include "game/content/HudData.h"
#include "game/content/HudLayoutData.h"
#include "game/content/SkyData.h"
#include "game/doors/DoorsData.h"
#include "game/farm/GardenData.h"
#include "game/level/FarmLayout.h"
#include "game/placeables/ObjectsData.h"
#include "game/player/CropData.h"
#include "game/player/PlayerData.h"
#include "game/quests/QuestsContent.h"
#include "game/survival/SurvivalData.h"
#include "game/shop/GoodData.h"
#include "game/teammates/TeamMateData.h"
#include "game/tutorial/TutorialData.h"
#include "game/weapons/WeaponData.h"
#include "game/zombies/ZombieContent.h"

#include <string>

struct GameContent {
    ClockData clock;
    SkyData sky;
    AppData app;
    FarmLayout farm;
    PlayerData player;
    CropsData crops;
    WeaponsData weapons;
    ZombiesData zombies;
    SurvivalData survival;
    QuestsContent quests;
    AnimalsData animals;
    GoodsData goods;
    GardenData garden;
    HudData hud;
    HudLayoutData hudLayout;
    ObjectsData objects;
    TeamMatesData teammates;
    TutorialData tutorial;
    DoorsData doors;

    // Throws ContentError naming the file and field of the first fault.
    static GameContent Load();
    // Used by builders that aren't passed the content, such as the leaderboards scene and the
    // online parts; the garden builder takes a reference instead.
    static const GameContent& Get();
    // Takes its argument by value, so a caller that no longer needs its own object can move it in.
    static void Set(GameContent content);
};
