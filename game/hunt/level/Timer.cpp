/*
 * Runs the level clock in two steps per frame: the first shows and reduces the time, the second
 * ends the level. The frame that crosses zero therefore also reports the failure. Both steps
 * depend on GlobalScripts::timeOver, so setting it elsewhere stops the clock and keeps the failure
 * from being reported.
 */
#include "game/hunt/level/Timer.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/state/GlobalScripts.h"

eng::Ref<Timer> Timer::timemanager;

namespace {
constexpr float kFrozenScale = 1e-7f;
constexpr float kRedBelowSeconds = 10.0f;
}  // namespace

void Timer::Awake() {
    timemanager = this;
    // Qualified because the field `time` hides the inherited time() inside this class.
    eng::Component::time().setTimeScale(kFrozenScale);
}

void Timer::Update() {
    if (!GlobalScripts::timeOver && GlobalScripts::GameStarted) {
        // Whole minutes, then the seconds left over rounded to a whole number ("f0", no leading
        // zero). Seconds that round up to 60 carry into the minutes: 119.6 s reads "2:0", not "1:60".
        int wholeMinutes = static_cast<int>(time) / 60;
        long wholeSeconds = std::lround(std::fmod(time, 60.0f));
        if (wholeSeconds >= 60) {
            ++wholeMinutes;
            wholeSeconds -= 60;
        }
        minutes = std::to_string(wholeMinutes);
        seconds = std::to_string(wholeSeconds);
        eng::Text* text = missing_.need(*this, timerText, "timerText");
        // Written before the subtraction, so the text shows the time left at the start of the
        // frame.
        if (text) text->text = minutes + ":" + seconds;
        time -= eng::Component::time().deltaTime();
        if (time < kRedBelowSeconds && text) text->color = {1.0f, 0.0f, 0.0f, 1.0f};
    }
    // Stands outside the GameStarted test, so a time of zero or less ends the level even before
    // play has started.
    if (time <= 0.0f && !GlobalScripts::timeOver) {
        // Set before the calls below, so the block is not entered again on later frames.
        GlobalScripts::timeOver = true;
        if (eng::GameObject* timeup = missing_.need(*this, Timeup, "Timeup")) timeup->setActive(true);
        if (GamePlay_UI_Handler_GZ1* hud =
                missing_.need(*this, GamePlay_UI_Handler_GZ1::instance, "GamePlay_UI_Handler_GZ1")) {
            hud->Level_Failed();
        }
    }
}
