/*
 * Goes through the objects of a loaded scene and collects one line of text for each place where
 * the content contradicts itself or lacks something a level or mission needs. `run` picks out
 * three component types; a hunt controller leads on to the HUD and the level manager, which are
 * looked up anywhere in the scene, while mission lists and missions are checked on their own.
 * Findings gather in `problems_` through `report`, and a gap reported in one place is mostly
 * skipped in later steps, so that it is not told twice. The scene must already be in the engine,
 * because the reach check measures positions and casts rays in it.
 */
#include "game/checks/ContentRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/Level_Managerss.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/hunt/level/MissionController.h"
#include "game/mission/MGameController.h"
#include "game/mission/MMissionController.h"
#include "game/weapon/rifle/FPSInputController.h"

namespace {

// Levels 0 to kLastBuilt are described by the hunt controller's own tables; the levels after that,
// up to kLevels - 1, each have a level object listed in Level_Managerss.
constexpr int kLevels = HuntLevelRules::kLevelCount;
constexpr int kLastBuilt = HuntLevelRules::kLastBuiltLevel;

// "1 animal", "4 animals".
std::string count(std::size_t n, const char* word, const char* plural = nullptr) {
    // `plural` is for words that do more than add an "s". Zero takes the plural too: "0 entries",
    // "0 animals".
    return std::to_string(n) + " " + (n == 1 || !plural ? word : plural) + (n == 1 || plural ? "" : "s");
}

class Rules {
public:
    Rules(eng::Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    std::vector<std::string> run() {
        for (eng::GameObject* o : engine_.objects()) {
            if (const auto* c = o->getComponent<LevelsContoller_GZ1>()) huntLevels(*c);
            if (const auto* c = o->getComponent<MGameController>()) missionList(*c);
            if (const auto* c = o->getComponent<MMissionController>()) mission(*c);
        }
        // Moves the list out, so a Rules object is good for one run.
        return std::move(problems_);
    }

private:
    // Gives lines such as "hunt.json: Root/HUD:KindName: what is wrong", so a finding can be
    // traced to its file, object and component.
    void report(const eng::Component& c, const std::string& what) {
        problems_.push_back(file_ + ": " + eng::objectPath(c.gameObject()) + ":" + c.kindName() + ": " + what);
    }

    // Takes the first match in the engine's object order, or null; a second component of the same
    // type is not looked at.
    template <class T>
    const T* first() const {
        for (eng::GameObject* o : engine_.objects()) {
            if (const auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }

    // An empty reference counts as no children, so callers can compare the number without testing
    // the reference first.
    static std::size_t childCount(const eng::Ref<eng::GameObject>& root) {
        return root ? root->transform().children().size() : 0;
    }

    // A per-level table must have an entry for each of `needed` levels, entry 0 being level
    // `firstLevel`: one line naming the levels left without.
    template <class T>
    void table(const eng::Component& c, const char* name, const std::vector<T>& values, int needed,
               int firstLevel = 0) {
        // A longer table passes. With 3 entries, 5 needed and `firstLevel` 10, the levels left out
        // are 13-14; with 4 entries the range shrinks to the single level 14.
        if (static_cast<int>(values.size()) >= needed) return;
        const int from = firstLevel + static_cast<int>(values.size());
        const int last = firstLevel + needed - 1;
        report(c, std::string(name) + " has " + count(values.size(), "entry", "entries") + ": no entry for level" +
                      (from == last ? " " + std::to_string(from)
                                    : "s " + std::to_string(from) + "-" + std::to_string(last)));
    }

    // What the HUD counts to for `level` must be what the level spawns.
    void killsMatch(const GamePlay_UI_Handler_GZ1* hud, int level, int spawned) {
        // A level past the end of `kills` is left alone here, since `table` reports the short list
        // as a whole.
        if (!hud || static_cast<std::size_t>(level) >= hud->kills.size()) return;
        const int target = hud->kills[static_cast<std::size_t>(level)];
        if (target != spawned) {
            report(*hud, "level " + std::to_string(level) + ": kills is " + std::to_string(target) +
                             " but the level spawns " + std::to_string(spawned));
        }
    }

    void huntLevels(const LevelsContoller_GZ1& c) {
        const auto* hud = first<GamePlay_UI_Handler_GZ1>();
        table(c, "TimeCount", c.TimeCount, kLevels);
        table(c, "DummyMaterials", c.DummyMaterials, kLevels);
        table(c, "StandredMaterial", c.StandredMaterial, kLevels);
        // Needed just up to the last built level: later levels bring their own counts in their
        // MissionController.
        table(c, "TargetCount", c.TargetCount, kLastBuilt + 1);
        if (hud) {
            table(*hud, "kills", hud->kills, kLevels);
        } else {
            report(c, "no GamePlay_UI_Handler_GZ1 in the scene: no kill targets for the levels");
        }
        if (!c.TargetsObject) report(c, "TargetsObject is empty: no animal templates");
        const std::size_t points = childCount(c.Targets_Root);
        // Stops at the shorter of the two limits; levels without a count have been reported by
        // `table` above.
        for (int level = 0; level <= kLastBuilt && static_cast<std::size_t>(level) < c.TargetCount.size(); ++level) {
            const int animals = c.TargetCount[static_cast<std::size_t>(level)];
            const auto templ = static_cast<std::size_t>(HuntLevelRules::templateChild(level));
            // The template is picked by child index, so index 2 needs at least 3 children. An
            // empty TargetsObject is skipped, having been reported once for all levels.
            if (c.TargetsObject && childCount(c.TargetsObject) <= templ) {
                report(c, "level " + std::to_string(level) + ": TargetsObject '" + eng::objectPath(*c.TargetsObject) +
                              "' has no child " + std::to_string(templ) + " (its animal template)");
            }
            // Asks for a spawn point per animal. Testing for more than zero first matters: a
            // negative count cast to size_t would turn into a huge number.
            if (animals > 0 && static_cast<std::size_t>(animals) > points) {
                report(c, "level " + std::to_string(level) + ": " + count(static_cast<std::size_t>(animals), "animal") +
                              " but " + count(points, "spawn point"));
            }
            killsMatch(hud, level, animals);
            if (animals > 0) inReach(c, level, c.Targets_Root, c.Player_Root, c.PlayerPosNo, c.TimeCount);
        }
        levelObjects(c, hud);
    }

    // A null `input` means the scene has no rig to measure with. The eye height keeps its default
    // when no direct child of the rig carries a camera.
    struct Rig {
        const FPSInputController* input = nullptr;
        float eyeHeight = 1.7f;
    };

    // The player's rig: its walking controls and how high its camera sits above its feet.
    Rig rig() const {
        Rig r;
        r.input = first<FPSInputController>();
        if (!r.input) return r;
        const eng::Transform& feet = r.input->transform();
        for (const eng::Transform* child : feet.children()) {
            if (child->gameObject().getComponent<eng::Camera>()) {
                r.eyeHeight = child->position().y - feet.position().y;
                break;
            }
        }
        return r;
    }

    // Lets a ray that strikes the player's own body count as unblocked. `rig.input` must not be
    // null; `inReach` returns before this when it is.
    static bool ownRig(const eng::Transform& struck, const Rig& rig) {
        const eng::Transform& feet = rig.input->transform();
        return &struck == &feet || struck.isChildOf(feet);
    }

    // Every spawn point of a level must be one the player can get a look at within the level's
    // time: in sight from the start (a ray from the rig's eye height to a point a metre above
    // the spawn point meets nothing short of it), or near enough to walk to at the rig's
    // sprint speed in the level's time. The walk is measured in a straight line, so this finds
    // an animal placed out of sight too far away, not one walled off behind water or cliffs.
    // Levels share their spawn points: a point is reported once, at the first level it fails.
    void inReach(const eng::Component& c, int level, const eng::Ref<eng::GameObject>& targets,
                 const eng::Ref<eng::GameObject>& players, int startIndex, const std::vector<float>& times) {
        // Without both roots, a time for the level, a valid start and a rig there is nothing to
        // measure, so the check ends without a finding.
        if (!targets || !players || static_cast<std::size_t>(level) >= times.size()) return;
        const auto& starts = players->transform().children();
        if (startIndex < 0 || static_cast<std::size_t>(startIndex) >= starts.size()) return;
        const Rig rig = this->rig();
        if (!rig.input) return;
        const eng::Transform& start = *starts[static_cast<std::size_t>(startIndex)];
        const glm::vec3 eye = start.position() + glm::vec3(0.0f, rig.eyeHeight, 0.0f);
        const float speed = std::max(rig.input->walkSpeed, rig.input->sprintSpeed);
        // Metres the rig covers in the level's time: at 6 m/s and 60 s, 360 m.
        const float walk = speed * times[static_cast<std::size_t>(level)];
        auto& physics = engine_.service<eng::Physics>();
        for (const eng::Transform* point : targets->transform().children()) {
            const glm::vec3 at = point->position() + glm::vec3(0.0f, 1.0f, 0.0f);
            const float distance = glm::distance(at, eye);
            // The walk is compared on the ground plane, ignoring height, and a point within it
            // needs no ray. The 0.01 test keeps the division by `distance` below away from zero.
            if (distance < 0.01f || glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)) <= walk) continue;
            eng::RaycastHit hit;
            // A hit counts as cover when it lies more than 1.5 m short of the target: over 200 m,
            // a hit at 150 blocks the view but one at 199 does not, as it may be something right
            // beside the spawn point.
            const bool blocked =
                physics.raycast(eye, (at - eye) / distance, hit, distance, eng::kDefaultRaycastLayers) &&
                hit.distance < distance - 1.5f && hit.transform() && !ownRig(*hit.transform(), rig);
            // The insert runs just for blocked points and fails for a pair already stored. The
            // start is part of the key because the same point may be visible from one start and
            // hidden from another.
            if (!blocked || !outOfReach_.insert({point, &start}).second) continue;
            report(c, "level " + std::to_string(level) + ": spawn point '" + eng::objectPath(point->gameObject()) +
                          "' is out of sight of the start '" + eng::objectPath(start.gameObject()) + "' and " +
                          std::to_string(static_cast<int>(distance)) + " m from it, farther than the rig walks in " +
                          std::to_string(static_cast<int>(times[static_cast<std::size_t>(level)])) + " s");
        }
    }

    void levelObjects(const LevelsContoller_GZ1& c, const GamePlay_UI_Handler_GZ1* hud) {
        const auto* manager = first<Level_Managerss>();
        if (!manager) {
            report(c, "no Level_Managerss in the scene: levels " + std::to_string(kLastBuilt + 1) + "-" +
                          std::to_string(kLevels - 1) + " have no level objects");
            return;
        }
        // Entry 0 of this list belongs to level kLastBuilt + 1, hence the shifted first level and
        // the smaller number of entries.
        table(*manager, "levels", manager->levels, kLevels - (kLastBuilt + 1), kLastBuilt + 1);
        // With an empty list no index is valid, so even 0 is reported.
        if (manager->index < 0 || static_cast<std::size_t>(manager->index) >= manager->levels.size()) {
            report(*manager, "index " + std::to_string(manager->index) + " lies outside its " +
                                 std::to_string(manager->levels.size()) + " levels");
        }
        for (std::size_t i = 0; i < manager->levels.size(); ++i) {
            // If kLastBuilt were 9, levels[0] would be level 10 and levels[2] level 12.
            const int level = static_cast<int>(i) + kLastBuilt + 1;
            const eng::GameObject* object = manager->levels[i].get();
            if (!object) {
                report(*manager, "level " + std::to_string(level) + ": levels[" + std::to_string(i) + "] is empty");
                continue;
            }
            const auto* variant = object->getComponent<MissionController>();
            if (!variant) {
                report(*manager, "level " + std::to_string(level) + ": '" + eng::objectPath(*object) +
                                     "' has no MissionController");
                continue;
            }
            levelObject(*variant, level, hud);
            if (variant->Total_TargetCount > 0) {
                // Spawn points and start come from the level object, but the time still comes from
                // the hunt controller's table, indexed by the overall level number.
                inReach(*variant, level, variant->Targets_Root, variant->Player_Root, variant->PlayerPosNo,
                        c.TimeCount);
            }
        }
    }

    void levelObject(const MissionController& v, int level, const GamePlay_UI_Handler_GZ1* hud) {
        const std::string at = "level " + std::to_string(level) + ": ";
        for (std::size_t t = 0; t < v.TargetsObject.size(); ++t) {
            if (!v.TargetsObject[t]) report(v, at + "TargetsObject[" + std::to_string(t) + "] is empty");
        }
        // The two lists run in parallel, a count for each template, so their lengths must agree.
        if (v.TargetCount.size() != v.TargetsObject.size()) {
            report(v, at + count(v.TargetCount.size(), "TargetCount entry", "TargetCount entries") + " for " +
                          count(v.TargetsObject.size(), "template"));
        }
        const int sum = std::accumulate(v.TargetCount.begin(), v.TargetCount.end(), 0);
        // The total is stored apart from the counts it sums: counts of 2 and 3 need a total of 5.
        if (sum != v.Total_TargetCount) {
            report(v, at + "Total_TargetCount is " + std::to_string(v.Total_TargetCount) +
                          " but TargetCount adds up to " + std::to_string(sum));
        }
        const std::size_t points = childCount(v.Targets_Root);
        if (sum > 0 && static_cast<std::size_t>(sum) > points) {
            report(v, at + count(static_cast<std::size_t>(sum), "animal") + " but " + count(points, "spawn point"));
        }
        // A total of zero or less is taken as a level that spawns nothing, whatever the separate
        // counts say, so the HUD's target must then be 0.
        killsMatch(hud, level, v.Total_TargetCount > 0 ? sum : 0);
    }

    // Looks no further than whether the entry exists and has its component; what the mission
    // contains is checked by `mission` when `run` comes to that object.
    void missionList(const MGameController& c) {
        for (std::size_t i = 0; i < c.missions.size(); ++i) {
            const eng::GameObject* m = c.missions[i].get();
            if (!m) {
                report(c, "missions[" + std::to_string(i) + "] is empty");
            } else if (!m->getComponent<MMissionController>()) {
                report(c,
                       "missions[" + std::to_string(i) + "] '" + eng::objectPath(*m) + "' has no MMissionController");
            }
        }
    }

    void mission(const MMissionController& m) {
        // Animals and paths are paired by index. Spare paths are accepted, though they are not
        // inspected below.
        if (m.paths.size() < m.animals.size()) {
            report(m, count(m.animals.size(), "animal") + " but " + count(m.paths.size(), "path"));
        }
        for (std::size_t i = 0; i < m.animals.size(); ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            if (!m.animals[i]) report(m, "animals" + index + " is empty");
            // The missing path is already covered by the count comparison above; going on would
            // read past the end.
            if (i >= m.paths.size()) continue;
            if (!m.paths[i]) {
                report(m, "paths" + index + " is empty");
            } else if (childCount(m.paths[i]) == 0) {
                report(m, "paths" + index + " '" + eng::objectPath(*m.paths[i]) + "' has no points");
            }
        }
        // The size is cast to int rather than the target to size_t, so a negative target is not
        // mistaken for a huge one. A target below the number of animals passes.
        if (m.animalsToKill > static_cast<int>(m.animals.size())) {
            report(m, "animalsToKill is " + std::to_string(m.animalsToKill) + " but the mission has " +
                          count(m.animals.size(), "animal"));
        }
    }

    // Held by reference: the engine must outlive this object, and the pointers kept in
    // `outOfReach_` are valid while its scene stays unchanged.
    eng::Engine& engine_;
    std::string file_;
    std::vector<std::string> problems_;
    // Spawn points already reported from a start: one line each, naming the first level.
    std::set<std::pair<const eng::Transform*, const eng::Transform*>> outOfReach_;
};

}  // namespace

// A fresh Rules for each call, so findings and already reported spawn points do not carry over
// from one file to the next. An empty result means none of these rules was broken.
std::vector<std::string> ContentRules::check(eng::Engine& engine, const std::string& file) {
    return Rules(engine, file).run();
}
