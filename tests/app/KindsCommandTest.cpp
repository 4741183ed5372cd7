// `sniper kinds`: what the program knows by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

using KindsCli = testing_support::SniperProgram;

// The result points into the list, so the parsed document must outlive it. It is null when no
// entry has the name, and an entry without a "name" member makes at() throw.
const nlohmann::json* byName(const nlohmann::json& list, const std::string& name) {
    for (const auto& entry : list) {
        if (entry.at("name") == name) return &entry;
    }
    return nullptr;
}

TEST_F(KindsCli, JsonListsKindsWithFieldsOperationsAndTheStatics) {
    const auto r = sniper({"kinds", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    // Exactly two sections, kinds and statics: adding a third to the output means changing this
    // count.
    ASSERT_EQ(doc.size(), 2u);
    const auto& kinds = doc.at("kinds");
    std::vector<std::string> names;
    for (const auto& k : kinds) names.push_back(k.at("name"));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* engineKind : {"Button", "Camera", "Image", "RectTransform", "Rigidbody", "Text"}) {
        EXPECT_NE(byName(kinds, engineKind), nullptr) << engineKind;
    }

    const auto* image = byName(kinds, "Image");
    ASSERT_NE(image, nullptr);
    const auto* fill = byName(image->at("fields"), "fillAmount");
    ASSERT_NE(fill, nullptr);
    // Whole objects are compared, so an extra member fails here just as a wrong value does. The
    // order of the members does not matter.
    EXPECT_EQ(*fill, (nlohmann::json{{"name", "fillAmount"}, {"type", "float"}, {"default", 1.0}}));
    EXPECT_EQ(*byName(image->at("operations"), "SetAlpha"),
              (nlohmann::json{{"name", "SetAlpha"}, {"arity", 1}, {"routine", false}}));
    const auto* beacon = byName(kinds, "Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(*byName(beacon->at("operations"), "Blink"),
              (nlohmann::json{{"name", "Blink"}, {"arity", 0}, {"routine", true}}));

    EXPECT_EQ(*byName(doc.at("statics"), "GlobalScripts.CurrLevelIndex"),
              (nlohmann::json{{"name", "GlobalScripts.CurrLevelIndex"}, {"type", "int"}}));
}

TEST_F(KindsCli, TextNamesOnlyTheAskedKindsAndTheStatics) {
    const auto r = sniper({"kinds", "Spinner", "Beacon"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // rfind from position 0 can match only at position 0, which makes this a starts-with check.
    // Spinner was asked for first, yet Beacon must be printed first: the output does not follow
    // the order of the arguments.
    EXPECT_EQ(
        r.out.rfind("Beacon\n  field interval: float = 1.0\n  op Blink() routine\n"
                    "Spinner\n  field degreesPerSecond: float = 90.0\n  field watch: reference = null\n  op Report()\n"
                    "static ",
                    0),
        0u)
        << r.out;
    EXPECT_EQ(r.out.find("Image"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("static GlobalScripts.CurrLevelIndex: int\n"), std::string::npos) << r.out;
}

TEST_F(KindsCli, AnUnknownKindExitsWithTwo) {
    // A known kind stands before the unknown one, so the empty output below shows that nothing is
    // printed for Image before the command fails.
    const auto r = sniper({"kinds", "Image", "NoSuchKind", "--json"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no component kind named 'NoSuchKind'"), std::string::npos) << r.err;
}

}  // namespace
