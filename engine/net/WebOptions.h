#pragma once
// Limits of one web GET request. All times are real (wall) seconds: the network does not
// slow down with the game's time scale. A time limit is at least a millisecond; an infinite
// one (or 1e9 s and more) means no limit.
#include <cstddef>

namespace eng {

struct WebOptions {
    double connectTimeoutSeconds = 10.0;                  // to reach the server (name lookup and TLS included)
    double totalTimeoutSeconds = 30.0;                    // the whole request, redirects included
    std::size_t maxBodyBytes = std::size_t{1024} * 1024;  // a longer answer fails with "too large"
    int maxRedirects = 3;  // redirects followed; one more fails with "too many redirects"
};

}  // namespace eng
