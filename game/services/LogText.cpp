/*
 * Copies text byte by byte; the limit counts input bytes, so escapes can make the result longer.
 */
#include "game/services/LogText.h"

#include <cstdio>

std::string clippedForLog(std::string_view text, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        // Backslash is escaped too, keeping real escapes distinguishable from text that resembles
        // them.
        if (u >= 0x20 && u < 0x7f && u != '\\') {
            out += text[i];
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(u));
        out += escaped;
    }
    if (text.size() > limit) out += "...";
    return out;
}
