// The screen audit through the real program: `sniper run --audit-screens` reports each fault of
// a scene once, with its scene, object path and figures, and exits 1; the game's own main menu
// and island HUD pass.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SniperProgram.h"

namespace {

class ScreenAuditRun : public testing_support::SniperProgram {
protected:
    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(ScreenAuditRun, ASceneWithFaultsIsReportedOnceEachAndExitsOne) {
    const auto r = sniper({"run", std::string(SNIPER_AUDIT_SCENES) + "/unreadable.json", "--seconds", "1",
                           "--audit-screens", "--store", store.string()});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_EQ(count(r.out, "screen audit: unreadable: Canvas/Hunt/Label: text below the contrast floor (1.00:1"), 1u)
        << r.out;
    EXPECT_EQ(count(r.out, "screen audit: unreadable: Canvas/Hunt: no readable label (button, its best text 1.00:1)"),
              1u)
        << r.out;
    EXPECT_EQ(count(r.out, "screen audit: unreadable: Canvas/Clock: text drawn nowhere"), 1u) << r.out;
    const auto quiet = sniper(
        {"run", std::string(SNIPER_AUDIT_SCENES) + "/unreadable.json", "--seconds", "1", "--store", store.string()});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.out << quiet.err;
    EXPECT_EQ(count(quiet.out, "screen audit"), 0u);
}

TEST_F(ScreenAuditRun, TheMainMenuAndTheIslandHudPass) {
    for (const char* scene : {"DinoMainMenu", "DinoIsland"}) {
        SCOPED_TRACE(scene);
        const auto r = sniper({"run", scene, "--seconds", "2", "--audit-screens", "--store", store.string()});
        EXPECT_EQ(count(r.out, "screen audit"), 0u) << r.out;
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
}

}  // namespace
