#pragma once
// The readable lines of a headless play: what a player would see, each stamped with the game
// time, "[   12.34] level 3: hit Head $100". It watches the screen after every frame for
// panels that open, the kill counter, the coin line, hit labels and hints; the autopilot adds
// what only it knows (the objective it read, the level it plays, the outcome).
#include <iosfwd>
#include <string>
#include <vector>

#include "app/autopilot/Screen.h"
#include "engine/core/Object.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

class PlayReport {
public:
    PlayReport(eng::Engine& engine, Screen& screen, std::ostream& out);

    // Looks at the screen once; call after each frame.
    void watch();
    // One line, stamped with the game time; `level` >= 0 prefixes "level N: " (or the word
    // set by setPlayWord, "mission N: ").
    void line(const std::string& text, int level = -1);
    void setLevel(int level) { level_ = level; }
    void setPlayWord(std::string word) { playWord_ = std::move(word); }

private:
    struct Watch {
        std::string path;
        std::string label;  // "shown: <label>" when it opens
        bool wasShown = false;
    };
    struct TextWatch {
        std::string path;
        std::string label;  // "<label> <text>" when the text changes
        std::string last;
    };

    void sceneChanged();
    void watchHitLabel();
    void watchCoins();

    eng::Engine& engine_;
    Screen& screen_;
    std::ostream& out_;
    int level_ = -1;
    std::string playWord_ = "level";
    std::string sceneName_;
    eng::Ref<eng::GameObject> sceneMark_;  // an object of the scene watched; empty once it goes
    std::vector<Watch> panels_;
    std::vector<TextWatch> texts_;
    bool hitShown_ = false;
    std::string coins_;
};

}  // namespace app
