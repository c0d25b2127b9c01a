#pragma once
// The application's own texts and addresses, from content/app.json.
#include <string>

struct AppData {
    std::string privacyPolicyUrl;  // an https address
    std::string storePageUrl;      // the game's store page, an https address
    std::string gameTitle;
    std::string houseAdTitle, houseAdBody;
};
