/*
 * Reads the goods list into checked catalogue entries and works out what a good's name selects.
 * FromContent passes each list item through ReadGood, which fills an entry and then tests its name
 * with WeaponOf, CropOf or ObjectOf, depending on the kind. Those lookups read nameGoods, so the
 * name and the kind are set before the checks. A last pass over the finished list requires an
 * entry for each crop.
 */
#include "game/shop/GoodData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

std::string_view EnumName(Typegood t) {
    switch (t) {
        case Typegood::Ammo: return "Ammo";
        case Typegood::Vegetables: return "Vegetables";
        case Typegood::Weapon: return "Weapon";
        case Typegood::Interactible: return "Interactible";
    }
    return "Ammo";
}

std::string_view EnumName(TypeShop t) {
    switch (t) {
        case TypeShop::SellType: return "SellType";
        case TypeShop::BuyType: return "BuyType";
        case TypeShop::RealType: return "RealType";
        case TypeShop::None: return "None";
    }
    return "None";
}

// "Revolver_24" gives "Revolver"; without a "_", find returns npos and substr yields the whole
// name. The view points into nameGoods, so it must not outlive the entry or a change of the name.
std::string_view GoodData::Stem() const {
    const std::string_view name = nameGoods;
    return name.substr(0, name.find('_'));
}

std::optional<WeaponName> GoodData::WeaponOf() const {
    const auto weapon = ParseWeaponName(Stem());
    // The name "nothing" parses as a weapon but counts here as selecting none.
    if (!weapon || *weapon == WeaponName::nothing) return std::nullopt;
    return weapon;
}

std::optional<VegetablesType> GoodData::CropOf() const { return ParseVegetablesType(nameGoods); }
std::optional<TypeInteractible> GoodData::ObjectOf() const { return ParseTypeInteractible(nameGoods); }

const GoodData* GoodsData::Crop(VegetablesType type) const {
    // With duplicate entries for a crop, the first in catalogue order wins.
    for (const GoodData& g : goods)
        if (g.typegood == Typegood::Vegetables && g.CropOf() == type) return &g;
    return nullptr;
}

namespace {

Typegood ParseKind(const ContentNode& node) {
    const std::string text = node.Text("typegood");
    for (Typegood t : {Typegood::Ammo, Typegood::Vegetables, Typegood::Weapon, Typegood::Interactible})
        if (EnumName(t) == text) return t;
    // There is no value to return after this call, so the function relies on Fail not returning.
    node.Fail("typegood", "must be Ammo, Vegetables, Weapon or Interactible, not \"" + text + "\"");
}

GoodData ReadGood(const ContentNode& n) {
    GoodData g;
    g.nameGoods = n.Text("nameGoods");
    g.nameTitle = n.Has("nameTitle") ? n.Text("nameTitle") : g.nameGoods;
    g.typegood = ParseKind(n);
    const glm::vec2 period = n.Vec2("pricePeriod");
    if (period.x < 0.f) n.Fail("pricePeriod", "must not be negative");
    // Together with the check above, this keeps both ends of the range at zero or more.
    if (period.x > period.y) n.Fail("pricePeriod", "low price is above the high price");
    g.pricePeriod = period;
    g.NumberWaveLockForShop = n.Has("NumberWaveLockForShop") ? n.Integer("NumberWaveLockForShop", 0, 1000) : 0;
    g.spriteGoods = n.Color("spriteGoods");
    if (n.Has("secondimage")) g.secondimage = n.Color("secondimage");
    g.unitsPerPurchase = n.Has("rounds") ? n.Integer("rounds", 1, 100000) : 1;

    // Only crops read a bed price and a bed day; the other kinds keep 0 for both.
    switch (g.typegood) {
        case Typegood::Vegetables:
            if (!g.CropOf()) n.Fail("nameGoods", "\"" + g.nameGoods + "\" is no crop");
            g.price = n.Integer("price", 0, 1000000);
            g.NumberWaveLockForBed = n.Integer("NumberWaveLockForBed", 0, 1000);
            break;
        case Typegood::Ammo:
        case Typegood::Weapon:
            // The offer leaves out weapons named without "_", so such a name would never sell.
            if (g.nameGoods.find('_') == std::string::npos || !g.WeaponOf())
                n.Fail("nameGoods", "\"" + g.nameGoods + "\" must be a weapon name, \"_\" and any text");
            if (g.typegood == Typegood::Weapon && g.WeaponOf() == WeaponName::Axe)
                n.Fail("nameGoods", "the axe is never sold");
            break;
        case Typegood::Interactible:
            if (!g.ObjectOf()) n.Fail("nameGoods", "\"" + g.nameGoods + "\" is no placeable object kind");
            break;
    }
    return g;
}

}  // namespace

GoodsData GoodsData::FromContent(const ContentFile& f) {
    GoodsData d;
    for (const ContentNode& n : ContentNode(f, "goods").Items(1)) d.goods.push_back(ReadGood(n));
    // Runs after the whole list is read, since Crop searches the finished entries.
    for (VegetablesType t : kAllCrops)
        if (!d.Crop(t)) f.Fail("goods", "has no Vegetables entry for " + std::string(EnumName(t)));
    return d;
}
