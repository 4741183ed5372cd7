#pragma once
// Types `message1` into `guiText` each time the object becomes active: the text is cleared,
// then after `StartTime` seconds one character is appended every (one frame + `letterPause`
// seconds). Waits are scaled game time. Re-activation starts over from an empty text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Text.h"

class AutoType : public eng::Component {
public:
    float letterPause = 0.2f;  // seconds between characters (after one frame)
    float StartTime = 0.5f;    // seconds before the first character
    eng::Ref<eng::Text> guiText;
    std::string message1;  // the text to type

    void OnEnable() override;
    eng::Routine TypeText();

private:
    std::string message;
    eng::SkippedRefs skipped_;
};
