#pragma once
// Two small pieces of menu plumbing the screens' own components leave to the content.
//
// DeveloperOnly: the object it sits on (a strip of test buttons: ads, a test scene) is hidden
// when it first becomes active unless the program was started with `--developer`
// (`DeveloperOnly.shown`), so players never meet buttons that lead to test screens.
//
// ReturnPanel: a panel opened over other screens (the rifle shop over a level selection).
// `Cover` hides whichever of `covers` are shown and remembers them, so nothing of the screen
// beneath reads through or takes taps; `Back` closes the panel and shows them again (a panel
// opened without `Cover` only closes: what was beneath it is still shown).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DeveloperOnly : public eng::Component {
public:
    static bool shown;

    void Awake() override;
};

class ReturnPanel : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> covers;

    void Cover();
    void Back();

private:
    std::vector<eng::Ref<eng::GameObject>> covered_;
};

// LockVeil: a veil over a locked button (a mode card's child 0, which the mode selection hides
// once the progress opens the mode). While the veil is shown the button beneath it takes no
// press; once it is hidden the button takes presses again. The veil itself catches nothing, so
// a locked button reads as locked rather than as a button something else lies over.
class LockVeil : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void lock(bool locked);
};
