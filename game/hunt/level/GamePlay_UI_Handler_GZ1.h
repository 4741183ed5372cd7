#pragma once
// The hunt HUD: rifle model, objective panel, kill counter, coin line, hit labels, pause,
// restart, next and home, and the result check that ends a hunt level.
//
// Level states (one scene):
//   state       | event                          | next        | what happens
//   ------------+--------------------------------+-------------+-------------------------------
//   objective   | OnObjectiveOk                  | running     | GameStarted, !timeOver, tutorial
//   running     | OnTapPause                     | paused      | interstitial 2, time scale 0.001
//   paused      | OnTapResume                    | running     | time scale 1
//   running     | Complete_level, rule met       | won         | Lev_Com_Wait after 3 s (scaled)
//   running     | Complete_level, rule broken    | lost        | Lev_Fail_Text 1.5 s, Lev_Fail_Wait 3 s
//   running     | timer at zero / player killed  | lost        | Level_Failed at once
//   won         | Level_Completed                | (story)     | time scale 0.001, story typed on
//               |                                |             | real time, then successPanel
//   lost        | Level_Failed                   | (panel)     | time scale 0.0001, failedPanel
// A hunt level starts with the kill counter at 0 and the shot-zone flags clear.
// An outcome is scheduled at most once per scene: once a completion or a failure is on its way,
// further result checks do nothing, and a failure never follows a scheduled completion.
//
// Clocks: the result delays and the restart bar run on scaled game time; the story typing
// (0.125 s per character) and the hit labels (1.5 s) run on real time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/weapon/ballistics/bulletRayHit.h"

class GamePlay_UI_Handler_GZ1 : public eng::Component {
public:
    // The HUD of the current hunt scene; empty once that scene is gone.
    static eng::Ref<GamePlay_UI_Handler_GZ1> instance;

    // Counts the kill of a target animal in a hunt level: adds 1 to DamageManager.KilledAnimal
    // and runs the result check. The hit zones call it when a target animal dies. Without a
    // hunt HUD in the scene (mission play) it does nothing.
    static void HuntAnimalKilled();
    // The ballistics' zone score display (bulletRayHit::hudZoneScore).
    static void ShowZoneScore(const bulletRayHit::ZoneScore& row, eng::Log& log);

    // The bullets and the animals sit below the hunt level: a HUD plugs its side into theirs
    // (bulletRayHit::hudZoneScore, HuntAnimalLinks' hunt level part) as soon as one is made.
    // Each part reads `instance` or the object it is given, so a removed HUD reads as absent.
    GamePlay_UI_Handler_GZ1();

    // ---- scene-configured ----
    eng::Ref<eng::GameObject> UICanvas;
    eng::Ref<eng::GameObject> ObjectivePanel;
    eng::Ref<eng::GameObject> successPanel;
    eng::Ref<eng::GameObject> failedPanel;
    eng::Ref<eng::GameObject> pausedPanel;
    eng::Ref<eng::GameObject> loadingPanel;
    // Per rifle index (Guns_Selection_GZ1.g_no): model, bolt and dummy model.
    std::vector<eng::Ref<eng::GameObject>> GunsModel;
    std::vector<eng::Ref<eng::GameObject>> GunsBolt;
    std::vector<eng::Ref<eng::GameObject>> DummyGuns;
    // Hit label holder (with a Text); children 0..4 are the labels body, head, brain, heart, lungs.
    eng::Ref<eng::GameObject> hitText;
    // Award label (with a Text).
    eng::Ref<eng::GameObject> ScoreText;
    eng::Ref<eng::Text> HuntedAnimal;  // "<kills>/<target>"
    eng::Ref<eng::Text> Cash;          // "$ <coins>"
    std::vector<int> kills;            // target kill count per level index
    std::string story;                 // typed on completion
    eng::Ref<eng::Text> GoodJobText;
    eng::Ref<eng::GameObject> GoodJobPanel;
    eng::Ref<eng::Image> loadingimage;  // restart bar, fill 0..1
    eng::Ref<eng::GameObject> BloodImage;

    // ---- state ----
    bool loading = false;  // the restart bar is filling
    int i = 0;             // story characters typed in this scene

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buttons.
    void OnObjectiveOk();
    void OnTapPause();
    void OnTapResume();
    void OnTapNext();
    void OnTapRestart();
    void OnTapRestart_Success();
    void OnTapHome();
    void Button_Click();

    // Result check and outcomes.
    void Complete_level();
    void Level_Completed();
    void Level_Failed();
    void Lev_Fail_Text();
    void Lev_Fail_Wait();
    void Lev_Com_Wait();

    // Hit labels: hides them 1.5 s of real time after it starts.
    eng::Routine text_off();
    // Score display only (no coins are paid).
    void HeadShotScore();
    void BodyShotScore();
    void BrainShotScore();
    void HeartShotScore();
    void LungsShotScore();

    eng::Routine success_delay();
    eng::Routine Loading_off();

    // True once a completion or failure has been scheduled or shown in this scene.
    bool outcomeDecided() const { return completionScheduled_ || failureScheduled_; }
    // True once a completion has been scheduled: the level is won, whatever comes after.
    bool completionScheduled() const { return completionScheduled_; }

private:
    void showRifle();
    // Shows or hides a scene-configured object; an empty reference is named once and skipped.
    void show(const eng::Ref<eng::GameObject>& object, bool active, std::string_view field);
    void showScore(const std::string& label, int zoneChild, const std::string& award);
    void scheduleSuccess();
    void scheduleFailure();
    bool challengeRuleMet(int index) const;
    int targetFor(int index) const;

    bool completionScheduled_ = false;
    bool failureScheduled_ = false;
    bool failureShown_ = false;
    bool missingTargetLogged_ = false;
    eng::SkippedRefs missing_{"GamePlay_UI_Handler_GZ1"};
};
