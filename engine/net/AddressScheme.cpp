/*
 * Decides whether an address may be used, giving an empty string for yes and a readable reason for
 * no. The checks run from general to specific: emptiness, forbidden characters, a well-formed
 * scheme, the caller's list, and last a host for http and https. Only the text is examined; no
 * name is looked up.
 */
#include "engine/net/AddressScheme.h"

#include <algorithm>

namespace eng {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool hasSpaceOrControl(std::string_view address) {
    return std::any_of(address.begin(), address.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters; this way UTF-8 bytes pass.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// http and https need "//" and at least one host character after the scheme.
bool namesHost(std::string_view address, std::size_t schemeLength) {
    const std::string_view rest = address.substr(schemeLength + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//") return false;
    const char first = rest[2];
    return first != '/' && first != '?' && first != '#';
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
    // The first colon decides, whatever it was meant for: "localhost:8080" has the scheme
    // "localhost", while "//host:80" has none because it starts with a slash.
    if (colon == std::string_view::npos || colon == 0 || !isAsciiLetter(address[0])) return {};
    std::string scheme;
    scheme.reserve(colon);
    for (char c : address.substr(0, colon)) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
        scheme += toLower(c);
    }
    return scheme;
}

std::string addressProblem(std::string_view address,
                           std::initializer_list<std::string_view> allowedSchemes) {
    if (address.empty()) return "empty address";
    if (hasSpaceOrControl(address)) return "address contains a space or control character";
    const std::string scheme = addressScheme(address);
    if (scheme.empty()) return "address has no scheme (allowed: " + joined(allowedSchemes) + ")";
    // The scheme is already in lower case, so an allowed entry with capitals would never match.
    if (std::find(allowedSchemes.begin(), allowedSchemes.end(), scheme) == allowedSchemes.end()) {
        return "scheme '" + scheme + "' is not allowed (allowed: " + joined(allowedSchemes) + ")";
    }
    if ((scheme == "http" || scheme == "https") && !namesHost(address, scheme.size())) {
        return "address names no host";
    }
    return {};
}

}  // namespace eng
