#pragma once
// One table of addresses for every layer that vets them: the address check itself, the web
// service (http and https only) and the platform's open-address (web and store links).
#include <string>
#include <vector>

namespace testing_support {

struct AddressCase {
    std::string address;
    std::string webProblem;   // addressProblem(address, {"http", "https"}); "" = usable
    std::string openProblem;  // addressProblem(address, {"http", "https", "market", "itms-apps"})
};

inline const std::string kWebSchemes = "(allowed: http, https)";
inline const std::string kOpenSchemes = "(allowed: http, https, market, itms-apps)";

inline std::vector<AddressCase> addressCases() {
    const std::string space = "address contains a space or control character";
    const std::string bidi = "address contains a bidirectional control character";
    const std::string noHost = "address names no host";
    const std::string nothing = "address has nothing after its scheme";
    const std::string nests = "address nests another scheme";
    const auto notAllowed = [](const std::string& scheme, const std::string& list) {
        return "scheme '" + scheme + "' is not allowed " + list;
    };
    const std::string marketForWeb = notAllowed("market", kWebSchemes);
    return {
        // usable
        {"http://example.org", "", ""},
        {"https://example.org/page", "", ""},
        {"HTTPS://example.org:8443/a?b#c", "", ""},
        {"https://user@example.org:443/", "", ""},
        {"http://[::1]:8080/x", "", ""},
        {"market://details?id=org.example.game", marketForWeb, ""},
        {"market:details", marketForWeb, ""},  // only web addresses need a host
        {"itms-apps://apps.example/app/id1", notAllowed("itms-apps", kWebSchemes), ""},
        // malformed
        {"", "empty address", "empty address"},
        {"example.org", "address has no scheme " + kWebSchemes, "address has no scheme " + kOpenSchemes},
        {"127.0.0.1/hello", "address has no scheme " + kWebSchemes, "address has no scheme " + kOpenSchemes},
        {"http://exa mple.org", space, space},
        {"https://example.org/a b", space, space},
        {"http://example.org\t", space, space},
        {"http://127.0.0.1/hello\n", space, space},
        {"http://example.org/\xc2\x85", space, space},            // C1 next line
        {"https://example.org/\xe2\x80\xaegpj.exe", bidi, bidi},  // right-to-left override
        {"https://example.org/\xe2\x81\xa6x", bidi, bidi},        // left-to-right isolate
        {"market://details?id=\xe2\x80\x8f", bidi, bidi},         // right-to-left mark
        {"http:example.org", noHost, noHost},
        {"http://", noHost, noHost},
        {"https://", noHost, noHost},
        {"https:///x", noHost, noHost},
        {"http:///path", noHost, noHost},
        {"https://:443", noHost, noHost},
        {"https://@", noHost, noHost},
        {"https://user@:80/x", noHost, noHost},
        {"market:", marketForWeb, nothing},
        {"market://", marketForWeb, noHost},
        {"market:javascript:alert(1)", marketForWeb, nests},
        // not allowed
        {"ftp://127.0.0.1/file", notAllowed("ftp", kWebSchemes), notAllowed("ftp", kOpenSchemes)},
        {"file:///etc/passwd", notAllowed("file", kWebSchemes), notAllowed("file", kOpenSchemes)},
        {"javascript:alert(1)", notAllowed("javascript", kWebSchemes), notAllowed("javascript", kOpenSchemes)},
        {"intent://x#Intent;end", notAllowed("intent", kWebSchemes), notAllowed("intent", kOpenSchemes)},
    };
}

}  // namespace testing_support
