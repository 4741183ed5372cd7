#include "game/checks/ContentRules.h"

#include <numeric>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/Level_Managerss.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/hunt/level/MissionController.h"
#include "game/mission/MGameController.h"
#include "game/mission/MMissionController.h"

namespace {

constexpr int kLevels = HuntLevelRules::kLevelCount;
constexpr int kLastBuilt = HuntLevelRules::kLastBuiltLevel;

// "1 animal", "4 animals".
std::string count(std::size_t n, const char* word, const char* plural = nullptr) {
    return std::to_string(n) + " " + (n == 1 || !plural ? word : plural) + (n == 1 || plural ? "" : "s");
}

class Rules {
public:
    Rules(const eng::Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    std::vector<std::string> run() {
        for (eng::GameObject* o : engine_.objects()) {
            if (const auto* c = o->getComponent<LevelsContoller_GZ1>()) huntLevels(*c);
            if (const auto* c = o->getComponent<MGameController>()) missionList(*c);
            if (const auto* c = o->getComponent<MMissionController>()) mission(*c);
        }
        return std::move(problems_);
    }

private:
    void report(const eng::Component& c, const std::string& what) {
        problems_.push_back(file_ + ": " + eng::objectPath(c.gameObject()) + ":" + c.kindName() + ": " + what);
    }

    template <class T>
    const T* first() const {
        for (eng::GameObject* o : engine_.objects()) {
            if (const auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }

    static std::size_t childCount(const eng::Ref<eng::GameObject>& root) {
        return root ? root->transform().children().size() : 0;
    }

    // A per-level table must have an entry for each of `needed` levels, entry 0 being level
    // `firstLevel`: one line naming the levels left without.
    template <class T>
    void table(const eng::Component& c, const char* name, const std::vector<T>& values, int needed,
               int firstLevel = 0) {
        if (static_cast<int>(values.size()) >= needed) return;
        const int from = firstLevel + static_cast<int>(values.size());
        const int last = firstLevel + needed - 1;
        report(c, std::string(name) + " has " + count(values.size(), "entry", "entries") + ": no entry for level" +
                      (from == last ? " " + std::to_string(from)
                                    : "s " + std::to_string(from) + "-" + std::to_string(last)));
    }

    // What the HUD counts to for `level` must be what the level spawns.
    void killsMatch(const GamePlay_UI_Handler_GZ1* hud, int level, int spawned) {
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
        table(c, "TargetCount", c.TargetCount, kLastBuilt + 1);
        if (hud) {
            table(*hud, "kills", hud->kills, kLevels);
        } else {
            report(c, "no GamePlay_UI_Handler_GZ1 in the scene: no kill targets for the levels");
        }
        if (!c.TargetsObject) report(c, "TargetsObject is empty: no animal templates");
        const std::size_t points = childCount(c.Targets_Root);
        for (int level = 0; level <= kLastBuilt && static_cast<std::size_t>(level) < c.TargetCount.size(); ++level) {
            const int animals = c.TargetCount[static_cast<std::size_t>(level)];
            const auto templ = static_cast<std::size_t>(HuntLevelRules::templateChild(level));
            if (c.TargetsObject && childCount(c.TargetsObject) <= templ) {
                report(c, "level " + std::to_string(level) + ": TargetsObject '" + eng::objectPath(*c.TargetsObject) +
                              "' has no child " + std::to_string(templ) + " (its animal template)");
            }
            if (animals > 0 && static_cast<std::size_t>(animals) > points) {
                report(c, "level " + std::to_string(level) + ": " + count(static_cast<std::size_t>(animals), "animal") +
                              " but " + count(points, "spawn point"));
            }
            killsMatch(hud, level, animals);
        }
        levelObjects(c, hud);
    }

    void levelObjects(const LevelsContoller_GZ1& c, const GamePlay_UI_Handler_GZ1* hud) {
        const auto* manager = first<Level_Managerss>();
        if (!manager) {
            report(c, "no Level_Managerss in the scene: levels " + std::to_string(kLastBuilt + 1) + "-" +
                          std::to_string(kLevels - 1) + " have no level objects");
            return;
        }
        table(*manager, "levels", manager->levels, kLevels - (kLastBuilt + 1), kLastBuilt + 1);
        if (manager->index < 0 || static_cast<std::size_t>(manager->index) >= manager->levels.size()) {
            report(*manager, "index " + std::to_string(manager->index) + " lies outside its " +
                                 std::to_string(manager->levels.size()) + " levels");
        }
        for (std::size_t i = 0; i < manager->levels.size(); ++i) {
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
        }
    }

    void levelObject(const MissionController& v, int level, const GamePlay_UI_Handler_GZ1* hud) {
        const std::string at = "level " + std::to_string(level) + ": ";
        for (std::size_t t = 0; t < v.TargetsObject.size(); ++t) {
            if (!v.TargetsObject[t]) report(v, at + "TargetsObject[" + std::to_string(t) + "] is empty");
        }
        if (v.TargetCount.size() != v.TargetsObject.size()) {
            report(v, at + count(v.TargetCount.size(), "TargetCount entry", "TargetCount entries") + " for " +
                          count(v.TargetsObject.size(), "template"));
        }
        const int sum = std::accumulate(v.TargetCount.begin(), v.TargetCount.end(), 0);
        if (sum != v.Total_TargetCount) {
            report(v, at + "Total_TargetCount is " + std::to_string(v.Total_TargetCount) +
                          " but TargetCount adds up to " + std::to_string(sum));
        }
        const std::size_t points = childCount(v.Targets_Root);
        if (sum > 0 && static_cast<std::size_t>(sum) > points) {
            report(v, at + count(static_cast<std::size_t>(sum), "animal") + " but " + count(points, "spawn point"));
        }
        killsMatch(hud, level, v.Total_TargetCount > 0 ? sum : 0);
    }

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
        if (m.paths.size() < m.animals.size()) {
            report(m, count(m.animals.size(), "animal") + " but " + count(m.paths.size(), "path"));
        }
        for (std::size_t i = 0; i < m.animals.size(); ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            if (!m.animals[i]) report(m, "animals" + index + " is empty");
            if (i >= m.paths.size()) continue;
            if (!m.paths[i]) {
                report(m, "paths" + index + " is empty");
            } else if (childCount(m.paths[i]) == 0) {
                report(m, "paths" + index + " '" + eng::objectPath(*m.paths[i]) + "' has no points");
            }
        }
        if (m.animalsToKill > static_cast<int>(m.animals.size())) {
            report(m, "animalsToKill is " + std::to_string(m.animalsToKill) + " but the mission has " +
                          count(m.animals.size(), "animal"));
        }
    }

    const eng::Engine& engine_;
    std::string file_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ContentRules::check(const eng::Engine& engine, const std::string& file) {
    return Rules(engine, file).run();
}
