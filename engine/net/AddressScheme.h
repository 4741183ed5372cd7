#pragma once
// Checks on addresses that come from content (scene fields, remote documents) before anything
// hands them to the network or to the system.
//
// Plain text work, no network library: the web service and the platform's open-address both
// use it (library engine_address).
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// The scheme of `address` in lower case ("https" for "HTTPS://host/"), or "" when the address
// does not start with a well-formed scheme followed by ':'.
std::string addressScheme(std::string_view address);

// "" when `address` is usable with one of `allowedSchemes` (lower case), otherwise a short
// reason for the log, for example "scheme 'ftp' is not allowed (allowed: http, https)".
// Every address must be non-empty, free of spaces, control characters (C0, DEL and C1) and
// bidirectional controls (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069), and must
// have something after its scheme that is not itself another scheme ("market:javascript:..."
// is refused). An address with "//" after its scheme must name a host there (user and port
// alone, as in "https://:443" or "https://@", are not a host); http and https addresses
// must have that "//host" part.
std::string addressProblem(std::string_view address, std::initializer_list<std::string_view> allowedSchemes);

}  // namespace eng
