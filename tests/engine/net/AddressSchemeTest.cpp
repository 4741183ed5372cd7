#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddressCases.h"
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

TEST(AddressScheme, ProblemsNameWhatIsWrongForWebAndForOpening) {
    for (const auto& c : testing_support::addressCases()) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(eng::addressProblem(c.address, {"http", "https"}), c.webProblem);
        EXPECT_EQ(eng::addressProblem(c.address, {"http", "https", "market", "itms-apps"}), c.openProblem);
    }
}
