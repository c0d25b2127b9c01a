#pragma once
// One owned key: its number is the number of the door it opens.
#include <string>

struct Key {
    static constexpr int MaxId = 19;  // the store keeps keys 0 to 19

    int id = 0;
    std::string description;
    bool wasUsed = false;
};
