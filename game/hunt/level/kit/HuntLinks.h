#pragma once
// The hunt level's calls out to the other subsystems (rifle, ballistics, animals, services,
// mission), in one place. Each call skips a missing owner: a gone rifle or an absent
// advertising service never stops the level. Scene changes go through SceneRoutes.
namespace eng {
class Engine;
}

struct HuntLinks {
    // DamageManager.KilledAnimal: animals killed in the current hunt level.
    static int& killedAnimal();

    // The shot-zone flags of the bullet look-ahead (Head_s, Body_s, Heart_s, lung_s, brain_s).
    struct ZoneFlags {
        bool head = false;
        bool body = false;
        bool heart = false;
        bool lungs = false;
        bool brain = false;
    };
    static ZoneFlags zoneFlags();
    static void setZoneFlags(const ZoneFlags& flags);
    static void clearZoneFlags() { setZoneFlags(ZoneFlags{}); }

    // Deactivates the objects of the rifle's first three scope overlays that exist (a line in
    // the log when there is no rifle).
    static void hideScopeOverlays(eng::Engine& engine);
    // Shows the interstitial advertisement of `placement` when the advertising service is up
    // (initialised); otherwise one line in the log.
    static void showInterstitial(eng::Engine& engine, int placement);
    // Asks the mission controller to activate the mission of MGameManager.MissionNumber.
    static void activateCurrentMission(eng::Engine& engine);
};
