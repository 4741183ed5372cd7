#include "game/mission/MObjectiveDialog.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/mission/TextCharacters.h"

void MObjectiveDialog::SetStatement(const std::string& s) {
    log().write(s);
    statement.clear();
    CharText = TextCharacters::Split(s);
    // Already showing (the next mission set up while the dialog is still open): type the new
    // text from its start, rather than leave the old one up or carry on mid-way into the new.
    if (!isActiveAndEnabled()) return;
    // The typing sound starts with the dialog's activation; here the dialog is up already.
    if (auto* sound = getComponent<eng::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
    StartTyping();
}

void MObjectiveDialog::OnEnable() { StartTyping(); }

void MObjectiveDialog::StartTyping() {
    stopRoutine("TypeStatement");
    startRoutine("TypeStatement", TypeStatement());
}

eng::Routine MObjectiveDialog::TypeStatement() {
    time().setTimeScale(1.0f);
    // Up to and including the count: the last pass only waits, so the sound stops one delay
    // after the last character. The count is read each pass: a new statement may come in.
    for (std::size_t i = 0; i <= CharText.size(); ++i) {
        if (i < CharText.size()) {
            statement += CharText[i];
            if (eng::Text* line = skipped_.need(*this, objectiveText, "objectiveText")) line->text = statement;
        }
        co_await eng::WaitForSeconds{typingDelay};
    }
    if (auto* sound = getComponent<eng::AudioSource>()) {
        sound->Stop();
    } else {
        skipped_.report(*this, "typing sound (AudioSource on the dialog)");
    }
}
