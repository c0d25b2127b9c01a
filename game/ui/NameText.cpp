#include "game/ui/NameText.h"

namespace NameText {

std::string BeforeHash(const std::string& name) { return name.substr(0, name.find('#')); }

std::string CutToCharacters(const std::string& text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that is not a continuation byte starts a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace NameText
