/*
 * Trims a proposed name and walks it one code point at a time, stopping at the first malformed,
 * hidden or reserved character or once the name is too long.
 */
#include "engine/board/BoardNames.h"

namespace hf {
namespace {
// Decodes one code point at `i`, advancing it; false on malformed UTF-8 (overlong forms,
// surrogates and values beyond U+10FFFF included).
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        // The lead byte gives the top bits, the number of bytes to follow and the smallest value
        // that needs this length. For 0xC3 0xA9, cp starts at 3 and the loop makes it 3 * 64 +
        // 0x29 = 0xE9.
        cp = b0 & 0x1F, extra = 1, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F, extra = 2, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07, extra = 3, min = 0x10000;
    } else {
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size()) return false;
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The bytes 0xC0 0xAF decode to 0x2F, below the minimum of 0x80, so this second spelling of
    // "/" is refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
    return true;
}

bool Hidden(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;                  // control characters
    if (cp == 0x061C || cp == 0x200E || cp == 0x200F) return true;              // direction marks
    if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return true;  // embeddings, overrides, isolates
    return false;
}
}  // namespace

std::optional<std::string> CheckBoardName(std::string_view raw, std::string& why) {
    // Only spaces are trimmed; a tab at either end stays and is refused by Hidden.
    std::size_t first = raw.find_first_not_of(' ');
    std::size_t last = raw.find_last_not_of(' ');
    if (first == std::string_view::npos) {
        why = "the name is empty";
        return std::nullopt;
    }
    const std::string_view name = raw.substr(first, last - first + 1);
    std::size_t count = 0;
    for (std::size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        if (!NextCodePoint(name, i, cp)) {
            why = "the name is not valid UTF-8";
            return std::nullopt;
        }
        if (Hidden(cp)) {
            why = "the name holds a control or direction character";
            return std::nullopt;
        }
        if (cp == U'#') {
            why = "the name may not hold \"#\"";
            return std::nullopt;
        }
        // Code points are counted, not bytes: 24 two-byte letters fill 48 bytes and still pass,
        // while a combining mark counts as one more.
        if (++count > MaxBoardNameLength) {
            why = "the name is longer than 24 characters";
            return std::nullopt;
        }
    }
    return std::string(name);
}

}  // namespace hf
