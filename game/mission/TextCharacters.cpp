/*
 * Cuts a text into whole characters, reading the length from the lead byte and checking the bytes
 * that follow.
 */
#include "game/mission/TextCharacters.h"

namespace {

// Length of the UTF-8 sequence starting with `lead`; a stray byte counts as one character.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Joining the result gives back the input, byte for byte. An empty text gives an empty list.
std::vector<std::string> TextCharacters::Split(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + k]))) {
                // A lead byte 0xE2 with one valid follower at the text's end yields two entries of
                // one byte, not a short sequence.
                length = 1;
                break;
            }
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}
