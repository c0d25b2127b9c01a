/*
 * Names the crops and reads those names back. ParseVegetablesType compares the text with EnumName
 * for each entry of kAllCrops, so changing a spelling in the switch changes what parses, and a
 * crop missing from the array cannot be parsed.
 */
#pragma once
// The crops. Member names are store keys ("Tomatocount") and shop good names.
#include <optional>
#include <string_view>

enum class VegetablesType { Tomato = 0, Pumpkin = 1, Potato = 2, Onion = 3, Squash = 4, Stawberry = 5, Carrot = 6, Non = 7 };

// Every real crop, in enum order (Non excluded).
inline constexpr VegetablesType kAllCrops[] = {VegetablesType::Tomato, VegetablesType::Pumpkin, VegetablesType::Potato,
                                               VegetablesType::Onion,  VegetablesType::Squash,  VegetablesType::Stawberry,
                                               VegetablesType::Carrot};

constexpr std::string_view EnumName(VegetablesType t) {
    switch (t) {
        case VegetablesType::Tomato: return "Tomato";
        case VegetablesType::Pumpkin: return "Pumpkin";
        case VegetablesType::Potato: return "Potato";
        case VegetablesType::Onion: return "Onion";
        case VegetablesType::Squash: return "Squash";
        case VegetablesType::Stawberry: return "Stawberry";
        case VegetablesType::Carrot: return "Carrot";
        case VegetablesType::Non: return "Non";
    }
    // Only a number cast from outside the enum, such as 8, gets here.
    return "Non";
}

// Case counts: "Tomato" parses, while "tomato" gives nullopt. So does "Non", which kAllCrops
// leaves out.
inline std::optional<VegetablesType> ParseVegetablesType(std::string_view text) {
    for (VegetablesType t : kAllCrops)
        if (EnumName(t) == text) return t;
    return std::nullopt;
}
