// The hunt HUD's hit labels and score display.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"

namespace {
// text_off hides children 0 to 4 of hitText by this count, so a label placed at child 5 or later
// would stay visible unless the number grows with it.
constexpr int kZoneLabels = 5;  // body, head, brain, heart, lungs
}

// The zone label and score text of a paid zone, hidden again by the routine "text_off".
void GamePlay_UI_Handler_GZ1::ShowZoneScore(const bulletRayHit::ZoneScore& row, eng::Log& log) {
    // This works on the HUD published in instance, and a scene without one shows nothing and logs
    // nothing.
    GamePlay_UI_Handler_GZ1* hud = instance.get();
    if (!hud) return;
    if (eng::GameObject* labels = hud->hitText.get()) {
        labels->setActive(true);
        // Clearing the text removes a word left by showScore, such as "BRAIN SHOT", which would
        // otherwise appear together with the zone label switched on below.
        if (auto* text = labels->getComponent<eng::Text>()) text->text.clear();
        const auto index = static_cast<std::size_t>(row.hitTextChild);
        if (eng::Transform* child = labels->transform().child(index)) {
            child->gameObject().setActive(true);
        } else {
            log.error("bulletRayHit: the HUD's hitText '" + labels->name() + "' has no child " + std::to_string(index) +
                      " for the zone \"" + row.tag + "\"; no zone label shown");
        }
    }
    if (eng::GameObject* score = hud->ScoreText.get()) {
        score->setActive(true);
        if (auto* text = score->getComponent<eng::Text>()) text->text = row.scoreText;
    }
    // The hide routine starts even if a label or score object was missing, so whichever part was
    // shown is still switched off.
    hud->startRoutine("text_off", hud->text_off());
}

eng::Routine GamePlay_UI_Handler_GZ1::text_off() {
    co_await eng::WaitForSecondsRealtime(1.5);
    // The references are looked up after the wait, not before it, because the HUD objects may have
    // gone during those 1.5 seconds.
    if (eng::GameObject* labels = missing_.need(*this, hitText, "hitText")) {
        labels->setActive(false);
        // The routine is not told which label was shown, so it switches off all five and skips
        // children that do not exist.
        for (int k = 0; k < kZoneLabels; ++k) {
            if (eng::Transform* label = labels->transform().child(static_cast<std::size_t>(k))) {
                label->gameObject().setActive(false);
            }
        }
    }
    show(ScoreText, false, "ScoreText");
}

// A zoneChild of -1 means the word in label names the zone and no child is switched on.
// HeadShotScore does the reverse, with empty text and child 1. Unlike ShowZoneScore, this does not
// start text_off itself.
void GamePlay_UI_Handler_GZ1::showScore(const std::string& label, int zoneChild, const std::string& award) {
    show(hitText, true, "hitText");
    show(ScoreText, true, "ScoreText");
    if (hitText) {
        if (auto* text = hitText->getComponent<eng::Text>()) text->text = label;
        if (zoneChild >= 0) {
            if (eng::Transform* child = hitText->transform().child(static_cast<std::size_t>(zoneChild))) {
                child->gameObject().setActive(true);
            }
        }
    }
    if (ScoreText) {
        if (auto* text = ScoreText->getComponent<eng::Text>()) text->text = award;
    }
}

void GamePlay_UI_Handler_GZ1::HeadShotScore() { showScore("", 1, "$100"); }

// The result matches showScore("", 0, "$50"), with a log line written between the steps. Each
// access tests its reference first, so a missing object skips only its own step.
void GamePlay_UI_Handler_GZ1::BodyShotScore() {
    show(hitText, true, "hitText");
    show(ScoreText, true, "ScoreText");
    log().write("bodyshot1");
    if (auto* text = hitText ? hitText->getComponent<eng::Text>() : nullptr) text->text.clear();
    log().write("bodyshot2");
    if (eng::Transform* child = hitText ? hitText->transform().child(0) : nullptr) child->gameObject().setActive(true);
    log().write("bodyshot3");
    if (auto* text = ScoreText ? ScoreText->getComponent<eng::Text>() : nullptr) text->text = "$50";
}

void GamePlay_UI_Handler_GZ1::BrainShotScore() { showScore("BRAIN SHOT", -1, "$200"); }

void GamePlay_UI_Handler_GZ1::HeartShotScore() { showScore("HEART SHOT", -1, "$100"); }

void GamePlay_UI_Handler_GZ1::LungsShotScore() { showScore("LUNGS SHOT", -1, "$150"); }
