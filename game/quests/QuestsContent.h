#pragma once
// content/quests.json: the chain of quests in the order they are offered, the number of rows the
// quest panel has, and the reward panel's default picture.
#include "game/quests/QuestData.h"

#include <string>
#include <vector>

class ContentFile;

struct QuestsContent {
    int rows = 3;
    std::string defaultRewardSprite;
    std::vector<QuestData> quests;

    // Rejects a task nothing counts toward, a quest with more tasks than rows, and an identifier
    // used twice (each is a store key of its own).
    static QuestsContent FromContent(const ContentFile& file);
};
