/*
 * Turns the saved hunting journal into the two texts of the journal dialog. Opening reads the save
 * once into a HuntJournal value, and the static text builders format that value without touching
 * the save or the screen. The fields and ops are registered by name at the end, so
 * registerJournalKinds has to run before anything looks the component up by those names.
 */
#include "game/journal/JournalScreen.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/journal/HuntJournal.h"

namespace {

constexpr std::size_t kSpeciesShown = 10;

std::string fixed1(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

std::string JournalScreen::recordText(const HuntJournal& j) {
    std::string out;
    out += "Shots  " + std::to_string(j.shots) + "    Hits  " + std::to_string(j.hits) + "\n";
    out += "Accuracy  " + fixed1(j.accuracy()) + " %\n";
    out += "Head  " + std::to_string(j.head) + "    Heart  " + std::to_string(j.heart) + "\n";
    out += "Lungs  " + std::to_string(j.lungs) + "    Brain  " + std::to_string(j.brain) + "\n";
    // Stored in whole centimetres, shown in metres: 12340 reads "123.4 m".
    out += "Longest shot  " + fixed1(static_cast<double>(j.longestShotCm) / 100.0) + " m\n";
    out += "Hunts won  " + std::to_string(j.wonHunt) + "    Challenges won  " + std::to_string(j.wonChallenge) + "\n";
    out += "Missions won  " + std::to_string(j.missionsWon);
    return out;
}

std::string JournalScreen::killsText(const HuntJournal& j) {
    if (j.kills.empty()) return "No kills yet";
    std::vector<std::pair<std::string, int>> rows(j.kills.begin(), j.kills.end());
    // The map hands over its rows in name order and the stable sort keeps that order among equal
    // counts: Bear 2, Deer 5, Wolf 2 becomes Deer, Bear, Wolf.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string out;
    for (std::size_t i = 0; i < rows.size() && i < kSpeciesShown; ++i) {
        if (!out.empty()) out += "\n";
        out += rows[i].first + "  " + std::to_string(rows[i].second);
    }
    // With 12 species the list ends in "and 2 more"; with exactly ten there is no such line.
    if (rows.size() > kSpeciesShown) out += "\nand " + std::to_string(rows.size() - kSpeciesShown) + " more";
    return out;
}

void JournalScreen::OnEnable() {
    const HuntJournal journal = HuntJournal::current();
    if (eng::Text* record = Record.get()) record->text = recordText(journal);
    if (eng::Text* kills = Kills.get()) kills->text = killsText(journal);
}

void JournalScreen::Open() {
    gameObject().setActive(true);
    // Called directly so that the texts are refilled even if the object was already active.
    OnEnable();
}

void JournalScreen::Close() { gameObject().setActive(false); }

namespace game {

void registerJournalKinds() {
    eng::ComponentRegistry::global()
        .add<JournalScreen>("JournalScreen")
        .field("Record", &JournalScreen::Record)
        .field("Kills", &JournalScreen::Kills)
        .op("Open", &JournalScreen::Open)
        .op("Close", &JournalScreen::Close);
}

}  // namespace game
