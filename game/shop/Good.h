#pragma once
// A good as the shop shows and trades it: a catalogue entry with today's unit price and a
// count (the stock left in the offer, or the units the player carries).
#include "game/shop/GoodData.h"

#include <string>

struct Good {
    int NumberWaveLockForShop = 0;
    int NumberWaveLockForBed = 0;
    std::string name;
    std::string nameForTitle;
    hf::Color sprite{1.f, 1.f, 1.f, 1.f};
    hf::Color secondImage{1.f, 1.f, 1.f, 0.f};  // ammunition only
    int price = 0;
    int count = 0;
    Typegood typegood = Typegood::Ammo;
    int unitsPerPurchase = 1;
    const GoodData* data = nullptr;

    Good() = default;
    // For the price list: the low price, one unit, no day locks.
    explicit Good(const GoodData& d);
    // For everything shown.
    Good(const GoodData& d, int price, int count);
};
