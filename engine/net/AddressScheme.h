#pragma once
// Checks on addresses that come from content (scene fields, remote documents) before anything
// hands them to the network or to the system.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// The scheme of `address` in lower case ("https" for "HTTPS://host/"), or "" when the address
// does not start with a well-formed scheme followed by ':'.
std::string addressScheme(std::string_view address);

// "" when `address` is usable with one of `allowedSchemes` (lower case), otherwise a short
// reason for the log, for example "scheme 'ftp' is not allowed (allowed: http, https)".
// Every address must be non-empty and free of spaces and control characters; http and https
// addresses must also name a host ("http://host...").
std::string addressProblem(std::string_view address,
                           std::initializer_list<std::string_view> allowedSchemes);

}  // namespace eng
