// Folding cp1252 text for the catalogue search.
#include "catalogue/folded_text.h"

#include <array>

namespace folded {

namespace {

// The plain letter of each accented letter from 0xC0 to 0xFF ('-' where there is none: the
// byte then folds to its lower case, or stays).
constexpr char kLatin1Plain[] = "aaaaaa-ceeeeiiiidnooooo-ouuuuy--"  // 0xC0 - 0xDF
                                "aaaaaa-ceeeeiiiidnooooo-ouuuuy-y"; // 0xE0 - 0xFF

constexpr std::array<unsigned char, 256> makeTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xFF; ++b) {
        const char plain = kLatin1Plain[b - 0xC0];
        if (plain != '-')
            table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(plain);
        else if (b < 0xE0 && b != 0xD7 && b != 0xDF) // Æ Þ to æ þ; × and ß have no case
            table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    }
    table[0x8A] = table[0x9A] = 's'; // Š š
    table[0x8E] = table[0x9E] = 'z'; // Ž ž
    table[0x9F] = 'y';               // Ÿ
    table[0x8C] = 0x9C;              // Œ to œ
    return table;
}

constexpr std::array<unsigned char, 256> kFold = makeTable();

constexpr std::array<bool, 256> makeAccented() {
    std::array<bool, 256> accented{};
    for (int b = 0x80; b < 256; ++b)
        accented[kFold[static_cast<std::size_t>(b)]] = true;
    return accented;
}

constexpr std::array<bool, 256> kAccented = makeAccented();

} // namespace

unsigned char fold(unsigned char byte) {
    return kFold[byte];
}

bool hasAccentedForms(unsigned char folded) {
    return kAccented[folded];
}

std::vector<std::string> words(std::string_view query) {
    std::vector<std::string> found;
    std::string word;
    for (const char c : query) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) found.push_back(std::move(word));
            word.clear();
            continue;
        }
        word += static_cast<char>(fold(static_cast<unsigned char>(c)));
    }
    if (!word.empty()) found.push_back(std::move(word));
    return found;
}

} // namespace folded
