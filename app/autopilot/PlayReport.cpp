/*
 * Prints a line whenever something a player would notice differs from the frame before. Each call
 * of watch compares the screen with what the last call remembered, after a change of scene has
 * picked the rows of the tables that belong to the new scene and cleared that memory. Whatever is
 * already showing at a scene's start is therefore reported once as new. Hits and coins are
 * followed in the island scene alone, and only there do the lines of watch carry the level.
 */
#include "app/autopilot/PlayReport.h"

#include <cstdio>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/ui/OperationBinding.h"

namespace app {
namespace {

// Panels a player notices opening, per scene.
struct PanelRow {
    const char* scene;
    const char* path;
    const char* label;
};
constexpr PanelRow kPanels[] = {
    {"DinoMainMenu", "Canvas/Main", "main menu"},
    {"DinoMainMenu", "Canvas/Levels", "level selection"},
    {"DinoMainMenu", "Canvas/Shop", "rifle shop"},
    {"DinoMainMenu", "Canvas/Selection", "mission selection"},
    {"DinoMainMenu", "Canvas/Selection/RiflePanel", "mission rifle panel"},
    {"DinoMainMenu", "Canvas/RateUs", "rate dialog"},
    {"DinoMainMenu", "Canvas/Loading", "loading the island"},
    {"DinoIsland", "Canvas/Objective", "objective panel"},
    {"DinoIsland", "Canvas/Infrared", "thermal button"},
    {"DinoIsland", "Canvas/Paused", "pause panel"},
    {"DinoIsland", "Canvas/Timeup", "TIME UP"},
    {"DinoIsland", "Canvas/GoodJobPanel", "good job"},
    {"DinoIsland", "Canvas/Success", "success panel"},
    {"DinoIsland", "Canvas/Failed", "failure panel"},
    {"DinoIsland", "Mission Canvas/ObjectiveDialog", "mission objective"},
    {"DinoIsland", "Mission Canvas/CompleteDialog", "mission complete"},
    {"DinoIsland", "Mission Canvas/FailedDialog", "mission failed"},
    {"DinoIsland", "Mission Canvas/PauseDialog", "pause dialog"},
    {"DinoIsland", "Mission Canvas/BloodImage", "bitten"},
};

struct TextRow {
    const char* scene;
    const char* path;
    const char* label;
};
constexpr TextRow kTexts[] = {
    {"DinoMainMenu", "Canvas/Levels/Objective", "level objective:"},
    {"DinoIsland", "Canvas/Hunted", "kills"},
    {"DinoIsland", "Mission Canvas/OnFoot2/KillCount", "kills"},
    {"DinoIsland", "Canvas/Hint0/Text", "hint:"},
    {"DinoIsland", "Canvas/Hint1/Text", "hint:"},
    {"DinoIsland", "Canvas/Hint2/Text", "hint:"},
    {"DinoIsland", "Canvas/Hint3/Text", "hint:"},
    {"DinoIsland", "Canvas/Hint4/Text", "hint:"},
};

// The hit label holder's children, in the order the HUD shows them.
constexpr const char* kHitLabels[] = {"Body", "Head", "Brain", "Heart", "Lungs"};

}  // namespace

PlayReport::PlayReport(eng::Engine& engine, Screen& screen, std::ostream& out)
    : engine_(engine), screen_(screen), out_(out) {}

void PlayReport::line(const std::string& text, int level) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%9.2f] ", engine_.time().time());
    out_ << stamp;
    // Level 0 is a real level, so a negative number stands for "no prefix".
    if (level >= 0) out_ << playWord_ << ' ' << level << ": ";
    out_ << text << '\n';
}

void PlayReport::sceneChanged() {
    sceneName_ = engine_.scenes().activeName();
    // A scene loaded again keeps its name, so the name alone would miss it; the handle to one of
    // its objects goes empty and tells watch.
    sceneMark_ = eng::findObjectByPath(engine_, "Canvas");
    if (!sceneMark_) sceneMark_ = eng::findObjectByPath(engine_, "Main Camera");
    panels_.clear();
    texts_.clear();
    for (const auto& row : kPanels) {
        if (sceneName_ == row.scene) panels_.push_back({row.path, row.label});
    }
    for (const auto& row : kTexts) {
        if (sceneName_ == row.scene) texts_.push_back({row.path, row.label, {}});
    }
    hitShown_ = false;
    // Empty means no amount read yet, so the first amount seen in a scene is remembered without a
    // line.
    coins_.clear();
    line("scene " + sceneName_);
}

void PlayReport::watch() {
    if (engine_.scenes().activeName() != sceneName_ || !sceneMark_) sceneChanged();
    const int level = sceneName_ == "DinoIsland" ? level_ : -1;
    for (Watch& w : panels_) {
        const bool shown = screen_.shown(w.path);
        // Only the step from hidden to shown prints, so a panel that stays open for many frames
        // gives one line.
        if (shown && !w.wasShown) line("shown: " + w.label, level);
        w.wasShown = shown;
    }
    for (TextWatch& t : texts_) {
        // The text reads as empty while it is hidden or illegible, and that is remembered too, so
        // a hint that returns with the same words is printed again.
        const std::string& now = screen_.text(t.path);
        if (now != t.last && !now.empty()) line(t.label + " " + now, level);
        t.last = now;
    }
    if (sceneName_ == "DinoIsland") {
        watchHitLabel();
        watchCoins();
    }
}

void PlayReport::watchHitLabel() {
    const bool shown = screen_.shown("Canvas/HitText");
    if (shown && !hitShown_) {
        std::string zone;
        for (const char* label : kHitLabels) {
            // If several children are shown, the last in the table gives the zone; with none, the
            // holder's own text is used, then "?".
            if (screen_.shown(std::string("Canvas/HitText/") + label)) zone = label;
        }
        const std::string& own = screen_.text("Canvas/HitText");
        if (zone.empty()) zone = own.empty() ? "?" : own;
        line("hit " + zone + " " + screen_.text("Canvas/ScoreText"), level_);
    }
    hitShown_ = shown;
}

void PlayReport::watchCoins() {
    const std::string& now = screen_.text("Canvas/Cash");
    // An empty reading keeps the old amount: 100, then hidden, then 150 prints "coins 100 -> 150",
    // while a return to 100 prints nothing.
    if (now.empty() || now == coins_) return;
    if (!coins_.empty()) line("coins " + coins_ + " -> " + now, level_);
    coins_ = now;
}

}  // namespace app
