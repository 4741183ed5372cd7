/*
 * Gives bullet scripts static access to the scene's time manager through the detector that started
 * last. Requests pass from the static entry to that instance and on to its manager; with no
 * detector they are dropped silently.
 */
#include "game/weapon/ballistics/bulletDetector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/ballistics/kit/ActionPreset.h"

eng::Ref<bulletDetector> bulletDetector::instance;

void bulletDetector::Start() {
    instance = this;
    if (ActionPresets) ActionPresets->Initialize();
}

void bulletDetector::slowMotionNow(float timeValue, float duration) {
    if (!time) {
        // Logged once per detector, so repeated requests cannot flood the log.
        if (!warnedNoTime_) {
            log().error("bulletDetector on '" + gameObject().name() +
                        "': no time manager (field 'time'); slow motion skipped");
            warnedNoTime_ = true;
        }
        return;
    }
    time->DoSlowotion(timeValue, duration);
}

// A scale of 1 releases the claim, so the 0.1 length drives no recovery.
void bulletDetector::TimeReset() { slowMotionNow(1.0f, 0.1f); }

void bulletDetector::chkFunction() { follow::followChk = folowChkSecond; }

TimeManager* bulletDetector::currentTimeManager() {
    bulletDetector* detector = instance.get();
    // Null is a normal answer here and nothing is logged, so callers must test it.
    return detector ? detector->time.get() : nullptr;
}

void bulletDetector::requestSlowMotion(float timeValue, float duration) {
    if (bulletDetector* detector = instance.get()) detector->slowMotionNow(timeValue, duration);
}
