#pragma once
// The application's own texts and addresses, from content/app.json.
#include <string>

struct AppData {
    std::string privacyPolicyUrl;  // an https address
    std::string storePageUrl;      // the game's store page, an https address
    std::string gameTitle;
    std::string houseAdTitle, houseAdBody;
    // Empty: the embedded board. The HARROWFIELD_BOARD environment variable overrides it.
    std::string boardAddress;
    bool globalBoard = true, weekBoard = true, dayBoard = true;  // which boards get submissions
    std::string gamePage, developerPage;  // store pages, https addresses
    std::string androidAdGameId, iosAdGameId;  // the ad network's ids of the game
};
