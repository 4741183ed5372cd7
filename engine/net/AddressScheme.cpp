/*
 * Decides from the text alone whether an address may be used, and says why when it may not.
 * addressProblem runs the checks in order and returns the first reason: empty, unwanted
 * characters, scheme missing or not allowed, and last what follows the scheme. addressScheme
 * serves twice, for the address itself and again for the rest after its first colon, which is how
 * a nested scheme is found. No state is kept, and the views passed between the helpers point into
 * the caller's text.
 */
#include "engine/net/AddressScheme.h"

#include <algorithm>

namespace eng {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// Plain char may be signed: byte 0xC2 would then compare as -62 and pass for a control character,
// so bytes are compared unsigned.
unsigned char byteAt(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

bool hasSpaceOrControl(std::string_view address) {
    for (std::size_t i = 0; i < address.size(); ++i) {
        const unsigned char u = byteAt(address, i);
        if (u <= 0x20 || u == 0x7f) return true;
        // C1 controls, U+0080..U+009F: C2 80..C2 9F in UTF-8.
        if (u == 0xc2 && i + 1 < address.size() && byteAt(address, i + 1) <= 0x9f) return true;
    }
    return false;
}

// Marks that reorder how text is shown, so an address can read as another one.
bool hasBidiControl(std::string_view address) {
    for (std::size_t i = 0; i + 1 < address.size(); ++i) {
        const unsigned char a = byteAt(address, i), b = byteAt(address, i + 1);
        if (a == 0xd8 && b == 0x9c) return true;  // U+061C
        if (a != 0xe2 || i + 2 >= address.size()) continue;
        const unsigned char c = byteAt(address, i + 2);
        // In UTF-8, E2 80 8E and 8F are U+200E and U+200F; E2 80 AA..AE are U+202A..U+202E.
        if (b == 0x80 && (c == 0x8e || c == 0x8f || (c >= 0xaa && c <= 0xae))) return true;
        if (b == 0x81 && c >= 0xa6 && c <= 0xa9) return true;
    }
    return false;
}

// The host of an authority "user@host:port" ("[v6]:port" too); "" when there is none.
std::string_view hostOf(std::string_view authority) {
    // The last '@' ends the user part, so "a@b@host" gives "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    // Handled before the port is cut off, as an IPv6 host has colons of its own. The brackets stay
    // in the result; without a closing one there is no host.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
    }
    // Without a colon, find gives npos and the whole text is kept; ":443" gives "".
    return authority.substr(0, authority.find(':'));
}

// What follows "scheme:"; "" when it is usable, else the reason.
std::string restProblem(std::string_view rest, bool needsHost) {
    if (rest.empty()) return "address has nothing after its scheme";
    if (rest.substr(0, 2) == "//") {
        const std::string_view afterSlashes = rest.substr(2);
        // Cut before hostOf looks for '@', so one in the path or query cannot move the host:
        // "//host/x@y" still gives "host".
        const std::string_view authority = afterSlashes.substr(0, afterSlashes.find_first_of("/?#"));
        return hostOf(authority).empty() ? "address names no host" : "";
    }
    if (needsHost) return "address names no host";
    if (!addressScheme(rest).empty()) return "address nests another scheme";
    return {};
}

std::string joined(std::initializer_list<std::string_view> names) {
    std::string out;
    for (std::string_view n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace

std::string addressScheme(std::string_view address) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ), then ':'
    const std::size_t colon = address.find(':');
    // The first character must be a letter, so "//host:80" has no scheme although it has a colon.
    if (colon == std::string_view::npos || colon == 0 || !isAsciiLetter(address[0])) return {};
    std::string scheme;
    scheme.reserve(colon);
    for (char c : address.substr(0, colon)) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
        scheme += toLower(c);
    }
    return scheme;
}

std::string addressProblem(std::string_view address, std::initializer_list<std::string_view> allowedSchemes) {
    if (address.empty()) return "empty address";
    if (hasSpaceOrControl(address)) return "address contains a space or control character";
    if (hasBidiControl(address)) return "address contains a bidirectional control character";
    const std::string scheme = addressScheme(address);
    if (scheme.empty()) return "address has no scheme (allowed: " + joined(allowedSchemes) + ")";
    // An exact comparison: the scheme is already in lower case, so the allowed names must be too.
    if (std::find(allowedSchemes.begin(), allowedSchemes.end(), scheme) == allowedSchemes.end()) {
        return "scheme '" + scheme + "' is not allowed (allowed: " + joined(allowedSchemes) + ")";
    }
    return restProblem(address.substr(scheme.size() + 1), scheme == "http" || scheme == "https");
}

}  // namespace eng
