/*
 * Checks by table how an address is split and judged. addressScheme gives the lower-case part
 * before the colon, or an empty string if that part is no valid scheme. addressProblem gives a
 * message for an unusable address, or an empty string, against a list of schemes chosen by the
 * caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/AddressScheme.h"

TEST(AddressScheme, SchemeIsReadInLowerCaseOrNotAtAll) {
    struct Case {
        std::string address;
        std::string scheme;
    };
    const std::vector<Case> cases = {
        {"https://example.org/x", "https"},
        {"HTTP://example.org", "http"},
        {"market://details?id=a.b", "market"},
        {"itms-apps://apps/x", "itms-apps"},
        {"a+b.c-d:rest", "a+b.c-d"},
        {"example.org/path", ""},  // no colon
        {"://host", ""},           // empty scheme
        {"1http://host", ""},      // must start with a letter
        {"ht tp://host", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::addressScheme(c.address), c.scheme) << c.address;
}

TEST(AddressScheme, ProblemsNameWhatIsWrong) {
    struct Case {
        std::string address;
        std::string problem;  // "" when usable
    };
    const std::vector<Case> cases = {
        {"http://example.org", ""},
        {"HTTPS://example.org:8443/a?b#c", ""},
        {"market://details?id=a.b", ""},
        {"", "empty address"},
        {"http://exa mple.org", "address contains a space or control character"},
        {"http://example.org\t", "address contains a space or control character"},
        {"example.org", "address has no scheme (allowed: http, https, market)"},
        {"ftp://example.org", "scheme 'ftp' is not allowed (allowed: http, https, market)"},
        {"http:example.org", "address names no host"},
        {"https://", "address names no host"},
        {"https:///x", "address names no host"},
        {"market:details", ""},  // only web addresses need a host
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::addressProblem(c.address, {"http", "https", "market"}), c.problem)
            << c.address;
    }
}
