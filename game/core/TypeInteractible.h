/*
 * Gives each placeable kind a number and a spelling, and turns text back into a kind.
 * ParseTypeInteractible walks kAllInteractibles and compares each EnumName with the text, so the
 * switch holds the only spellings. A new kind must go into the enum, the array and the switch:
 * left out of the array, it could be named but not parsed.
 */
#pragma once
// The kinds of placeable object. Member names are shop good names, compared without case.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

enum class TypeInteractible {
    woodBarrel = 0, metalBarrel = 1, woodbox = 2, hay = 3, radio = 4, chainsaw = 5, woodfence = 6,
    flamethrower = 7, chair = 8, tyre = 9, fence = 10, chairRocking = 11, none = 12
};

// Every real kind, in enum order (none excluded).
inline constexpr TypeInteractible kAllInteractibles[] = {
    TypeInteractible::woodBarrel, TypeInteractible::metalBarrel, TypeInteractible::woodbox, TypeInteractible::hay,
    TypeInteractible::radio,      TypeInteractible::chainsaw,    TypeInteractible::woodfence, TypeInteractible::flamethrower,
    TypeInteractible::chair,      TypeInteractible::tyre,        TypeInteractible::fence,   TypeInteractible::chairRocking};

constexpr std::string_view EnumName(TypeInteractible t) {
    switch (t) {
        case TypeInteractible::woodBarrel: return "woodBarrel";
        case TypeInteractible::metalBarrel: return "metalBarrel";
        case TypeInteractible::woodbox: return "woodbox";
        case TypeInteractible::hay: return "hay";
        case TypeInteractible::radio: return "radio";
        case TypeInteractible::chainsaw: return "chainsaw";
        case TypeInteractible::woodfence: return "woodfence";
        case TypeInteractible::flamethrower: return "flamethrower";
        case TypeInteractible::chair: return "chair";
        case TypeInteractible::tyre: return "tyre";
        case TypeInteractible::fence: return "fence";
        case TypeInteractible::chairRocking: return "chairRocking";
        case TypeInteractible::none: return "none";
    }
    // Reached only by a value outside the enum, such as 13 cast from a number.
    return "none";
}

// The sizes are compared first because std::equal is given no end for b and would read past a
// shorter one.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold for a non-ASCII byte; hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The real kind whose name equals `text` ignoring case.
inline std::optional<TypeInteractible> ParseTypeInteractible(std::string_view text) {
    for (TypeInteractible t : kAllInteractibles)
        if (EqualsIgnoreCase(EnumName(t), text)) return t;
    // "WoodBox" has matched woodbox by now; "none" ends here, as the array leaves it out.
    return std::nullopt;
}
