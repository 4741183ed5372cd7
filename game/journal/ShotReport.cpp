/*
 * Keeps a list of the level's shots and passes the events worth counting on to the saved journal.
 * A launch appends a record and hands back its index; the strike uses that index to find the
 * record and makes it the current one, which damage and kills are then credited to until the hit
 * is done. The list and the current index are file-level state, so there is one report for the
 * whole program, and beginLevel has to empty it between levels. The helpers at the end reduce
 * object names and tags to zones and species and format a record as text.
 */
#include "game/journal/ShotReport.h"

#include <algorithm>
#include <cstdio>

#include "game/journal/HuntJournal.h"

namespace {

std::vector<ShotRecord> shots_;
int current_ = -1;  // shot whose hit is being handed out

// Null for any number without a record, which covers both the -1 of a full report and the -1
// meaning that no hit is being handed out.
ShotRecord* at(int shot) {
    if (shot < 0 || static_cast<std::size_t>(shot) >= shots_.size()) return nullptr;
    return &shots_[static_cast<std::size_t>(shot)];
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool allDigits(std::string_view text) {
    bool digits = !text.empty();
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    return digits;
}

// Drops one trailing copy mark: " (2)", "(Clone)" or a number ("Lion 12", "Wolf3"); false when
// there is none. A name that is nothing but a number stays.
bool dropMark(std::string_view& name) {
    // The name is trimmed even when no mark is found, so speciesOf ends up without trailing spaces
    // either way.
    name = trimmed(name);
    if (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        std::size_t start = name.size();
        while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
        if (start == 0) return false;
        name = trimmed(name.substr(0, start));
        return true;
    }
    if (name.empty() || name.back() != ')') return false;
    const std::size_t open = name.rfind('(');
    // A bracket at the very start is the whole name, not a mark, so "(2)" stays as it is.
    if (open == std::string_view::npos || open == 0) return false;
    // Leaves out both brackets: in "Deer (2)" the size is 8 and open is 5, so one character is
    // taken from index 6, the "2".
    const std::string_view inside = name.substr(open + 1, name.size() - open - 2);
    if (!allDigits(inside) && inside != "Clone") return false;
    name = trimmed(name.substr(0, open));
    return true;
}

}  // namespace

void ShotReport::beginLevel() {
    shots_.clear();
    current_ = -1;
}

int ShotReport::fired(double time, std::string_view rifle) {
    // Counted before the size check, so shots beyond kMaxShots still reach the journal.
    HuntJournal::count(JournalKeys::Shots);
    if (shots_.size() >= kMaxShots) return -1;
    ShotRecord& shot = shots_.emplace_back();
    shot.time = time;
    shot.rifle = rifle;
    return static_cast<int>(shots_.size() - 1);
}

void ShotReport::struck(int number, double time, float distance, std::string_view name, std::string_view tag,
                        bool target) {
    ShotRecord* shot = at(number);
    if (!shot || shot->struck) {
        // A second strike of the same bullet must not stay current, or the damage it does next
        // would be added to the first strike's record.
        current_ = -1;
        return;
    }
    current_ = number;
    shot->struck = true;
    shot->target = target;
    shot->zone = zoneOf(name, tag);
    shot->distance = distance;
    shot->flightTime = time - shot->time;
    // Strikes on scenery fill in the record but add nothing to the journal's hits, zones or
    // longest shot.
    if (!target) return;
    HuntJournal::count(JournalKeys::Hits);
    HuntJournal::noteDistance(distance);
    if (shot->zone == "Head") HuntJournal::count(JournalKeys::Head);
    if (shot->zone == "Heart") HuntJournal::count(JournalKeys::Heart);
    if (shot->zone == "Lungs") HuntJournal::count(JournalKeys::Lungs);
    if (shot->zone == "Brain") HuntJournal::count(JournalKeys::Brain);
}

void ShotReport::hitDone() { current_ = -1; }

// Damage adds up while the health is overwritten: 30 and then 20 dealt to an animal with 100
// leaves damage 50 and healthAfter 50.
void ShotReport::damaged(float damage, float healthAfter) {
    ShotRecord* shot = at(current_);
    if (!shot) return;
    shot->damage += damage;
    shot->tookHealth = true;
    shot->healthAfter = healthAfter;
}

void ShotReport::killed(std::string_view animalName) {
    const std::string species = speciesOf(animalName);
    HuntJournal::count(JournalKeys::Kills(species));
    // Without a current shot the kill goes into the journal only, and no record claims it.
    if (ShotRecord* shot = at(current_)) {
        shot->killed = true;
        shot->species = species;
    }
}

void ShotReport::coinsPaid(int coins) {
    if (!shots_.empty()) shots_.back().coins += coins;
}

void ShotReport::levelWon(std::string_view mode) {
    // Any mode other than "challenge" counts as a hunt win.
    HuntJournal::count(mode == "challenge" ? JournalKeys::WonChallenge : JournalKeys::WonHunt);
}

void ShotReport::missionWon() { HuntJournal::count(JournalKeys::MissionsWon); }

// The reference and the record pointers below point into the live list. A later fired may
// reallocate it and beginLevel empties it, so callers should not hold on to them.
const std::vector<ShotRecord>& ShotReport::shots() { return shots_; }

const ShotRecord* ShotReport::current() { return at(current_); }

const ShotRecord* ShotReport::latestHit() {
    for (auto shot = shots_.rbegin(); shot != shots_.rend(); ++shot) {
        if (shot->target) return &*shot;
    }
    return nullptr;
}

// A zone tag wins over the name, and the known part names win over any other tag. "LungAnim"
// tagged "Untagged" gives "Lungs", while "Rock" tagged "Untagged" gives "Rock".
std::string ShotReport::zoneOf(std::string_view name, std::string_view tag) {
    for (std::string_view zone : {"Head", "Brain", "Heart", "Lungs", "Body"}) {
        if (tag == zone) return std::string(zone);
    }
    if (name == "LungAnim") return "Lungs";
    if (name == "Heart") return "Heart";
    if (name == "Brain Prefeb") return "Brain";
    if (!tag.empty() && tag != "Untagged") return std::string(tag);
    return name.empty() ? std::string("?") : std::string(name);
}

std::string ShotReport::speciesOf(std::string_view name) {
    // Marks can be stacked, so they come off one at a time: "Deer (Clone) (2)", "Deer (Clone)",
    // "Deer". Each success shortens the name, so the loop ends.
    while (dropMark(name)) {
    }
    return name.empty() ? std::string("?") : std::string(name);
}

std::string ShotReport::line(const ShotRecord& shot) {
    char buffer[160];
    if (!shot.struck) return "missed";
    int used =
        std::snprintf(buffer, sizeof buffer, "%.1f m  %s", static_cast<double>(shot.distance), shot.zone.c_str());
    std::string out(buffer, static_cast<std::size_t>(used > 0 ? used : 0));
    if (shot.tookHealth) {
        used = std::snprintf(buffer, sizeof buffer, "  -%.0f hp (%.0f left)", static_cast<double>(shot.damage),
                             static_cast<double>(std::max(shot.healthAfter, 0.0f)));
        out.append(buffer, static_cast<std::size_t>(used > 0 ? used : 0));
    }
    if (shot.killed) out += "  kill";
    if (shot.coins != 0) out += "  +" + std::to_string(shot.coins);
    return out;
}
