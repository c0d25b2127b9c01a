#pragma once
// Every content file the game reads, loaded and checked once at start-up.
#include "game/content/ClockData.h"

#include <string>

struct AppData {
    std::string privacyPolicyUrl;
    std::string gameTitle;
};

struct GameContent {
    ClockData clock;
    AppData app;

    // Throws ContentError naming the file and field of the first fault.
    static GameContent Load();
    static const GameContent& Get();
    static void Set(GameContent content);
};
