#pragma once
// What the three level selection screens share: the lock state of their level buttons, the
// highlights, the pick of a level and the objective line of each hunt level.
//
// Each level button object carries a Button and an Animation; child 1 is its lock marker,
// child 2 its open marker. Level i is open when i <= the progress read from the screen's key.
//   open     lock marker hidden, open marker shown, presses accepted, its animation plays
//   locked   lock marker shown, open marker hidden, presses refused, its animation stopped
// Before each open level the highlights go off; where that step also stops the levels'
// animations (the first screen) only the highest open level animates at the end.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct LevelButtons {
    using Objects = std::vector<eng::Ref<eng::GameObject>>;

    // The objective line of a hunt level, 0..14 ("" for 10..14); nullptr above 14.
    static const char* objective(int level);

    // Reads the progress under `key`; a value at or above the number of buttons is written
    // back as that number - 1 (the returned value stays unclamped). Then every button shows
    // and takes its open or locked state.
    static int open(eng::Component& screen, std::string_view key, const Objects& Levels, const Objects& LevelSelectors,
                    bool selectorsStopAnimations);
    // Hides every highlight; with `stopAnimations` also stops the animation of each level
    // whose index has a highlight. Missing entries are reported when `report` is set.
    static void selectorsOff(eng::Component& screen, const Objects& Levels, const Objects& LevelSelectors,
                             bool stopAnimations, bool report = true);

    struct Pick {
        const Objects& Levels;
        const Objects& LevelSelectors;
        int unlocked;
        const eng::Ref<eng::Text>& Obj_text;
        const eng::Ref<eng::Button>& Start_button;
    };
    // Picks a level: CurrLevelIndex, highlight, objective line (levels up to 14), the start
    // button shown only for an open level, the click sound. A negative index is refused.
    static void pick(eng::Component& screen, int index, const Pick& pick);

    static void hideAll(eng::Component& screen, const Objects& objects, std::string_view field);
};
