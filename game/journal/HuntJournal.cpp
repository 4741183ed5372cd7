/*
 * Keeps lifetime hunting statistics in the preferences store and turns them into a report. count
 * and noteDistance write single keys as things happen, while read gathers the keys into a
 * HuntJournal and text prints that snapshot. A journal already read does not follow later writes.
 * Damaged or extreme values are tamed on both paths, so totals stay between 0 and INT_MAX.
 */
#include "game/journal/HuntJournal.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <variant>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace {

// A missing key, a value that is not an int and a negative number all read as 0.
int counter(const eng::KeyValueStore& store, std::string_view key) {
    const std::optional<eng::StoreValue> value = store.find(key);
    if (!value) return 0;
    const int* number = std::get_if<int>(&*value);
    return number && *number > 0 ? *number : 0;
}

std::string fixed1(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

HuntJournal HuntJournal::read(const eng::KeyValueStore& store) {
    HuntJournal journal;
    journal.shots = counter(store, JournalKeys::Shots);
    journal.hits = counter(store, JournalKeys::Hits);
    journal.head = counter(store, JournalKeys::Head);
    journal.heart = counter(store, JournalKeys::Heart);
    journal.lungs = counter(store, JournalKeys::Lungs);
    journal.brain = counter(store, JournalKeys::Brain);
    journal.longestShotCm = counter(store, JournalKeys::LongestShot);
    journal.wonHunt = counter(store, JournalKeys::WonHunt);
    journal.wonChallenge = counter(store, JournalKeys::WonChallenge);
    journal.missionsWon = counter(store, JournalKeys::MissionsWon);
    for (const auto& [key, value] : store.values()) {
        // A key made of the prefix alone is passed over too, as it would give a species with an
        // empty name.
        if (key.size() <= JournalKeys::KillsPrefix.size() || !key.starts_with(JournalKeys::KillsPrefix)) continue;
        const int count = counter(store, key);
        if (count > 0) journal.kills[key.substr(JournalKeys::KillsPrefix.size())] = count;
    }
    return journal;
}

HuntJournal HuntJournal::current() { return read(eng::Prefs::store()); }

double HuntJournal::accuracy() const {
    // 3 hits in 8 shots give 37.5. Without shots the result is 0, which avoids dividing by zero.
    return shots > 0 ? 100.0 * static_cast<double>(hits) / static_cast<double>(shots) : 0.0;
}

std::string HuntJournal::text() const {
    std::string out;
    auto line = [&out](std::string_view name, const std::string& value) {
        out.append(name).append(" ").append(value).append("\n");
    };
    line("shots", std::to_string(shots));
    line("hits", std::to_string(hits));
    line("accuracy", fixed1(accuracy()) + "%");
    line("head", std::to_string(head));
    line("heart", std::to_string(heart));
    line("lungs", std::to_string(lungs));
    line("brain", std::to_string(brain));
    line("longest-shot", fixed1(static_cast<double>(longestShotCm) / 100.0) + "m");
    line("won-hunt", std::to_string(wonHunt));
    line("won-challenge", std::to_string(wonChallenge));
    line("missions-won", std::to_string(missionsWon));
    int total = 0;
    // Compares against the room left before adding, because signed overflow is undefined. With
    // total at INT_MAX - 7, a count of 10 sets the sum to INT_MAX.
    for (const auto& [species, count] : kills) total = count > INT_MAX - total ? INT_MAX : total + count;
    line("kills", std::to_string(total));
    for (const auto& [species, count] : kills) line("kills " + species, std::to_string(count));
    return out;
}

void HuntJournal::count(std::string_view key) {
    const int now = eng::Prefs::getInt(key);
    // Stops at INT_MAX instead of wrapping. A negative stored value counts as 0, as it does in
    // counter, so the result is 1.
    if (now < INT_MAX) eng::Prefs::setInt(key, now < 0 ? 1 : now + 1);
}

void HuntJournal::noteDistance(float metres) {
    // Rejects NaN and infinity as well as zero and negative distances; NaN could not be converted
    // to an int below.
    if (!std::isfinite(metres) || metres <= 0.0f) return;
    // Kept as whole centimetres: 123.456 m is stored as 12346, and text prints it as 123.5m.
    const double cm = std::round(static_cast<double>(metres) * 100.0);
    // Capped before the cast, since converting a double beyond the int range is undefined.
    const int value = cm >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(cm);
    // Writes only when the record is beaten, so an equal or shorter shot leaves the store alone.
    if (value > eng::Prefs::getInt(JournalKeys::LongestShot)) eng::Prefs::setInt(JournalKeys::LongestShot, value);
}
