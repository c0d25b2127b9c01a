/*
 * Builds a shop good from its data record; the longer constructor runs the shorter one first, then
 * adds the locks and replaces price and count.
 */
#include "game/shop/Good.h"

Good::Good(const GoodData& d)
    : name(d.nameGoods), nameForTitle(d.nameTitle), sprite(d.spriteGoods), price(static_cast<int>(d.pricePeriod.x)), count(1),
      typegood(d.typegood), unitsPerPurchase(d.unitsPerPurchase), data(&d) {
    if (typegood == Typegood::Ammo) secondImage = d.secondimage;
}

Good::Good(const GoodData& d, int unitPrice, int units) : Good(d) {
    NumberWaveLockForShop = d.NumberWaveLockForShop;
    NumberWaveLockForBed = d.NumberWaveLockForBed;
    price = unitPrice;
    count = units;
}
