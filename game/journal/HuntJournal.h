#pragma once
// The hunting journal: the player's record over every level and mission, kept in the save under
// keys of its own, all starting "Journal" (none of the progress keys in StoreKeys.h is read or
// written here). An absent key reads 0, so a save from before the journal reads as an empty one.
// The counters saturate at 2,147,483,647 instead of wrapping.
//
//   key                     | int
//   ------------------------+--------------------------------------------------------------
//   "JournalShots"          | shots that left the rifle
//   "JournalHits"           | shots that struck an animal
//   "JournalHead", "JournalHeart", "JournalLungs", "JournalBrain" | shots that struck that zone
//   "JournalLongestShot"    | longest shot that struck an animal, in centimetres
//   "JournalWonHunt", "JournalWonChallenge" | hunt levels won in each mode
//   "JournalMissionsWon"    | missions won
//   "JournalKills.SPECIES"  | animals of SPECIES killed
#include <map>
#include <string>
#include <string_view>

namespace eng {
class KeyValueStore;
}

namespace JournalKeys {
inline constexpr std::string_view Shots = "JournalShots";
inline constexpr std::string_view Hits = "JournalHits";
inline constexpr std::string_view Head = "JournalHead";
inline constexpr std::string_view Heart = "JournalHeart";
inline constexpr std::string_view Lungs = "JournalLungs";
inline constexpr std::string_view Brain = "JournalBrain";
inline constexpr std::string_view LongestShot = "JournalLongestShot";
inline constexpr std::string_view WonHunt = "JournalWonHunt";
inline constexpr std::string_view WonChallenge = "JournalWonChallenge";
inline constexpr std::string_view MissionsWon = "JournalMissionsWon";
inline constexpr std::string_view KillsPrefix = "JournalKills.";
inline std::string Kills(std::string_view species) { return std::string(KillsPrefix) + std::string(species); }
}  // namespace JournalKeys

struct HuntJournal {
    std::map<std::string, int> kills;  // species -> animals killed
    int shots = 0;
    int hits = 0;
    int head = 0;
    int heart = 0;
    int lungs = 0;
    int brain = 0;
    int longestShotCm = 0;
    int wonHunt = 0;
    int wonChallenge = 0;
    int missionsWon = 0;

    // The journal as `store` holds it; keys of other types or negative counts read 0.
    static HuntJournal read(const eng::KeyValueStore& store);
    // ... as the game's save (eng::Prefs) holds it.
    static HuntJournal current();

    // Hits per shot in percent, 0 before the first shot.
    double accuracy() const;
    // The journal as `sniper save journal` prints it, one `name value` line each.
    std::string text() const;

    // Writers, on the game's save: add 1 to a counter ...
    static void count(std::string_view key);
    // ... or raise the longest shot to `metres` when it is longer.
    static void noteDistance(float metres);
};
