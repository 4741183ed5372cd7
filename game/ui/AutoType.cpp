/*
 * Restarts a typing routine on each activation, which splits the message into characters and
 * appends them one by one.
 */
#include "game/ui/AutoType.h"

#include "game/mission/TextCharacters.h"

void AutoType::OnEnable() {
    // Typing works from this copy, so a change to message1 takes effect at the next activation.
    message = message1;
    if (eng::Text* line = skipped_.need(*this, guiText, "guiText")) line->text.clear();
    startRoutine("TypeText", TypeText());
}

eng::Routine AutoType::TypeText() {
    co_await eng::WaitForSeconds{StartTime};
    for (const std::string& character : TextCharacters::Split(message)) {
        // The text is looked up again for each character because it may go away during the waits;
        // without it the routine keeps its pace and appends nothing.
        if (eng::Text* line = skipped_.need(*this, guiText, "guiText")) line->text += character;
        co_await eng::NextFrame{};
        co_await eng::WaitForSeconds{letterPause};
    }
}
