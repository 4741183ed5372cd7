#pragma once
// The shot report: every shot that leaves the rifle in the level being played, kept in memory
// for that level (the hunt HUD and the mission controller start a new one as they start). Each
// event also goes into the hunting journal (HuntJournal.h). Nothing here changes the game:
// the report only listens.
//
// Who tells it what, in the order of a shot:
//   fired      the bullet at its launch (game time, the rifle's object name)
//   struck     the bullet's hit cast, before the struck object hears of it: the zone or surface,
//              the distance from the muzzle, and whether it is an animal's hit zone. Only the
//              shot's first strike is recorded; later ones (a bullet passing through) are not.
//   damaged    an animal's health, while the bullet's hit is being handed out (between struck
//              and hitDone); damage from anything else (a bite, a fall) is not the shot's
//   killed     an animal dying (counted in the journal whatever killed it)
//   hitDone    the bullet, once the struck object has heard of its hit
//   coinsPaid  the zone score: added to the latest shot fired
// The level's results tell it `levelWon` (mode "hunt" or "challenge") and `missionWon`.
//
// Distances in world units (metres), times in seconds of game time (slow motion included).
// At most kMaxShots shots are kept per level; later ones still count in the journal.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ShotRecord {
    double time = 0.0;  // game time the shot left the rifle
    std::string rifle;
    bool struck = false;      // false: it flew out without striking anything
    bool target = false;      // it struck an animal's hit zone
    std::string zone;         // "Head", "Brain", "Heart", "Lungs", "Body", or the surface struck
    float distance = 0.0f;    // muzzle to the point struck
    double flightTime = 0.0;  // launch to the strike
    float damage = 0.0f;      // dealt to the animal by this shot
    bool tookHealth = false;  // an animal's health changed: healthAfter holds its health after
    float healthAfter = 0.0f;
    bool killed = false;
    std::string species;  // of the animal killed
    int coins = 0;        // zone score paid
};

class ShotReport {
public:
    static constexpr std::size_t kMaxShots = 512;

    // A new level: the report empties (the journal keeps everything).
    static void beginLevel();
    // Returns the shot's number for `struck` (-1 when the report is full).
    static int fired(double time, std::string_view rifle);
    // `name` and `tag` are the struck object's; `target`: it carries a hit zone.
    static void struck(int shot, double time, float distance, std::string_view name, std::string_view tag, bool target);
    static void hitDone();
    static void damaged(float damage, float healthAfter);
    static void killed(std::string_view animalName);
    static void coinsPaid(int coins);
    static void levelWon(std::string_view mode);
    static void missionWon();

    static const std::vector<ShotRecord>& shots();
    // The shot being handed out now, or null.
    static const ShotRecord* current();
    // The latest shot that struck an animal, or null.
    static const ShotRecord* latestHit();

    // The zone a struck object stands for ("Head", "Brain", "Heart", "Lungs", "Body"), else
    // the surface: its tag, or its name when it has none.
    static std::string zoneOf(std::string_view name, std::string_view tag);
    // An animal's object name without the copy marks: "Deer (Clone)", "Deer (2)" -> "Deer".
    static std::string speciesOf(std::string_view name);
    // One line of a results panel or the shot card: "12.3 m  Heart  -100 hp (0 left)  +50".
    static std::string line(const ShotRecord& shot);
};
