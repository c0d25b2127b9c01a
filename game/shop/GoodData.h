#pragma once
// The trade catalogue, read from content/shop.json: every good the shop buys or sells and, for
// a crop, what its garden bed costs. A good's name is what selects it: a crop's exact name, a
// weapon's name before the first "_" (ammunition and weapons), or an object kind's name in any
// case; a name that selects nothing stops start-up instead of never being delivered.
#include "engine/render/Color.h"
#include "game/core/TypeInteractible.h"
#include "game/core/VegetablesType.h"
#include "game/weapons/WeaponTypes.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ContentFile;

enum class Typegood { Ammo = 0, Vegetables = 1, Weapon = 2, Interactible = 3 };
enum class TypeShop { SellType = 0, BuyType = 1, RealType = 2, None = 3 };

std::string_view EnumName(Typegood t);
std::string_view EnumName(TypeShop t);

struct GoodData {
    int NumberWaveLockForShop = 0;  // first day the good may be bought
    int NumberWaveLockForBed = 0;   // a crop's: first day its bed may be bought
    glm::vec2 pricePeriod{0.f};     // low and high price of one unit, x <= y
    int price = 0;                  // a crop's: the price of its garden bed
    hf::Color spriteGoods{1.f, 1.f, 1.f, 1.f};  // card picture, drawn flat
    hf::Color secondimage{1.f, 1.f, 1.f, 1.f};  // ammunition's second picture
    std::string nameGoods;
    std::string nameTitle;
    Typegood typegood = Typegood::Ammo;
    int unitsPerPurchase = 1;  // rounds per pack, the amount passed with a weapon, objects per unit

    // The part of the name before the first "_".
    std::string_view Stem() const;
    std::optional<WeaponName> WeaponOf() const;
    std::optional<VegetablesType> CropOf() const;
    std::optional<TypeInteractible> ObjectOf() const;
};

struct GoodsData {
    std::vector<GoodData> goods;  // catalogue order

    // The crop's entry; every crop has one in shipped content.
    const GoodData* Crop(VegetablesType type) const;

    static GoodsData FromContent(const ContentFile& file);
};
