#pragma once
// The mission's objective text, typed out letter by letter.
//
// `SetStatement(s)` prepares the text; typing starts each time the dialog's object becomes
// active, or at once from the start when the dialog is showing already. The typing routine first sets the time scale to 1 (so a mission that starts after a
// frozen or paused scene still types), then shows one more character every `typingDelay`
// seconds of scaled game time, the first at once, and after one more wait stops the typing
// sound (the AudioSource on the dialog's object). A text of n characters takes
// (n + 1) x typingDelay. Characters are whole UTF-8 sequences, never parts of one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Text.h"

class MObjectiveDialog : public eng::Component {
public:
    eng::Ref<eng::Text> objectiveText;
    float typingDelay = 0.1f;  // seconds of scaled game time per character

    void SetStatement(const std::string& s);
    void OnEnable() override;
    eng::Routine TypeStatement();

    const std::string& Statement() const { return statement; }

    // Written by SetStatement and the typing; public for the kinds table and state dumps.
    std::vector<std::string> CharText;  // the statement's characters
    std::string statement;              // what has been typed so far

private:
    void StartTyping();

    eng::SkippedRefs skipped_;
};
