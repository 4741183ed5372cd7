#pragma once
// The JOURNAL dialog of the main menu: the hunting journal (HuntJournal.h) as the save holds it,
// filled in each time the dialog opens. `Record` shows the counts, `Kills` the kills per
// species (the ten most hunted, then how many more).
//
// Ops: "Open" (shows the dialog's object and fills both texts), "Close" (hides it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

struct HuntJournal;

class JournalScreen : public eng::Component {
public:
    eng::Ref<eng::Text> Record;
    eng::Ref<eng::Text> Kills;

    void OnEnable() override;
    void Open();
    void Close();

    static std::string recordText(const HuntJournal& journal);
    static std::string killsText(const HuntJournal& journal);
};

namespace game {
void registerJournalKinds();
}
