#pragma once
// The objective typer: at start builds the level's objective line from the level index and
// the mode, restores time scale 1 and types it into `DlgBar_Text`, one character every
// `TimePause` seconds of scaled game time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Text.h"

class TypingText : public eng::Component {
public:
    float TimePause = 0.0f;             // scene-configured, seconds between characters (scaled)
    eng::Ref<eng::Text> DlgBar_Text;    // scene-configured
    std::string Complete_Text;          // typed so far
    std::vector<std::string> CharText;  // the whole objective, one whole UTF-8 character each

    // The objective of hunt level `index` (0..59) in normal or challenge play; empty outside
    // 0..59. `kills` and `timeLimit` are the level's target count and time limit.
    static std::string objectiveFor(int index, bool challenge, int kills, float timeLimit);

    void Start() override;
    void ShowDlgBar(const std::string& text);
    eng::Routine typeText();

private:
    eng::SkippedRefs missing_{"TypingText"};
};
