/*
 * Checks effects that act after a set stretch of game time: hiding, showing, destroying, filling a
 * bar or typing a text. A table covers the plain delays, and one test runs its entries at normal,
 * stopped and half time scale. The other tests cover what a delay does when its object is switched
 * off and on again, and the fields that change the result. Time moves just when frames are run, at
 * 1/64 s each, so a moment can be pinned to a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AutoType.h"
#include "game/ui/DestroyObject.h"
#include "game/ui/EnableAfterTime.h"
#include "game/ui/SliderAutoHide.h"
#include "game/ui/camoff.h"
#include "game/ui/destroyAfter.h"
#include "game/ui/fillerimg.h"
#include "game/ui/fillimage.h"

namespace uitest {
namespace {

class TimedEffects : public UiFixture {};

// Each case builds its effect in a fresh engine and says whether the effect has acted yet.
struct TimedCase {
    const char* name;
    double seconds;  // of scaled game time until it acts
    // Takes the engine to build in and returns a probe to call later. Probes may refer to objects
    // inside that engine, so they must not be called after it is gone.
    std::function<std::function<bool()>(eng::Engine&)> build;
};

eng::Image& emptyBar(eng::Engine& e, const char* name) {
    auto& bar = e.createObject(name).addComponent<eng::Image>();
    // The bar has to start empty: the fillerimg case counts a full bar as done, so a full one
    // would pass as finished before any time had run.
    bar.setFillAmount(0.0f);
    return bar;
}

std::vector<TimedCase> timedCases() {
    return {
        {"SliderAutoHide hides after 5 s", 5.0,
         [](eng::Engine& e) {
             auto& o = e.createObject("Slider");
             o.addComponent<SliderAutoHide>();
             return std::function<bool()>([&o] { return !o.activeSelf(); });
         }},
        {"EnableAfterTime shows obj after 3 s", 3.0,
         [](eng::Engine& e) {
             auto& shown = e.createObject("Later");
             shown.setActive(false);
             e.createObject("Timer").addComponent<EnableAfterTime>().obj = &shown;
             return std::function<bool()>([&shown] { return shown.activeSelf(); });
         }},
        {"camoff hides 2.5 s after its start", 2.5,
         [](eng::Engine& e) {
             auto& o = e.createObject("Cam");
             o.addComponent<camoff>();
             return std::function<bool()>([&o] { return !o.activeSelf(); });
         }},
        {"destroyAfter removes after destroyTime", 5.0,
         [](eng::Engine& e) {
             auto& o = e.createObject("Spark");
             o.addComponent<destroyAfter>();
             // The object itself disappears here, so the probe keeps a Ref by value, which turns
             // false on destruction, rather than a reference to the object.
             eng::Ref<eng::GameObject> handle(&o);
             return std::function<bool()>([handle] { return !handle; });
         }},
        {"fillimage is full after 12 s", 12.0,
         [](eng::Engine& e) {
             auto& o = e.createObject("Filler");
             o.addComponent<fillimage>().image = &emptyBar(e, "Bar");
             // This effect leaves its bar at zero once it has finished, so completion is read from
             // its own object being hidden and not from the fill amount.
             return std::function<bool()>([&o] { return !o.activeSelf(); });
         }},
        {"fillerimg is full after 12 s", 12.0,
         [](eng::Engine& e) {
             auto& bar = emptyBar(e, "Bar");
             e.createObject("Filler").addComponent<fillerimg>().img = &bar;
             return std::function<bool()>([&bar] { return bar.fillAmount() >= 1.0f; });
         }},
        {"DestroyObject removes its object 5 s after its start", 5.0,
         [](eng::Engine& e) {
             // The object has no Animation, and the removal must come all the same.
             auto& o = e.createObject("DeadDeer");
             o.addComponent<DestroyObject>();
             eng::Ref<eng::GameObject> handle(&o);
             return std::function<bool()>([handle] { return !handle; });
         }},
    };
}

// One frame either way: starts run in the first frame, and the fill bars sum float steps.
TEST_F(TimedEffects, EachActsOnItsGameTimeAndStandsStillWhileTimeIsStopped) {
    for (const TimedCase& c : timedCases()) {
        SCOPED_TRACE(c.name);
        {
            eng::Engine e;
            const auto acted = c.build(e);
            // For 5 s, which is 320 frames of 1/64 s, the effect must not have acted after 319
            // frames and must have acted after 321.
            e.runFrames(framesFor(c.seconds) - 1, kFrame);
            EXPECT_FALSE(acted());
            e.runFrames(2, kFrame);
            EXPECT_TRUE(acted());
        }
        {
            eng::Engine e;
            // Time is stopped before the effect is built, so not even its first frame counts.
            // Three times the delay then passes in real time.
            e.time().setTimeScale(0.0f);
            const auto acted = c.build(e);
            e.runFrames(framesFor(c.seconds * 3), kFrame);
            EXPECT_FALSE(acted());
        }
        {
            eng::Engine e;  // half speed: twice as long in real time
            e.time().setTimeScale(0.5f);
            const auto acted = c.build(e);
            // At half speed 5 s take 640 frames, checked here after 638 and again after 641. The
            // margin is wider because a frame now adds just 1/128 s of game time.
            e.runFrames(framesFor(c.seconds * 2) - 2, kFrame);
            EXPECT_FALSE(acted());
            e.runFrames(3, kFrame);
            EXPECT_TRUE(acted());
        }
    }
}

TEST_F(TimedEffects, AFullFillBarHidesItsItemsAndStartsEmptyWhenShownAgain) {
    auto& bar = emptyBar(engine, "Bar");
    auto& hint = engine.createObject("Hint");
    auto& arrow = engine.createObject("Arrow");
    auto& filler = engine.createObject("Filler");
    auto& fill = filler.addComponent<fillimage>();
    fill.image = &bar;
    // The empty entry sits in the middle to show that the items after it are still reached: two
    // are hidden and logged, and index 1 gets a line of its own.
    fill.ItemsToDisable = {&hint, nullptr, &arrow};
    runSeconds(12.1);
    EXPECT_FALSE(filler.activeSelf());
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_EQ(engine.log().count("item false"), 2u);
    EXPECT_EQ(engine.log().count("no ItemsToDisable[1]; skipped"), 1u);
    EXPECT_EQ(bar.fillAmount(), 0.0f);

    filler.setActive(true);
    // Half of the 12 s gives half a bar, so the second run neither keeps the old progress nor
    // finishes early.
    runSeconds(6.0);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.01f);
    EXPECT_TRUE(filler.activeSelf());
}

TEST_F(TimedEffects, DestroyAfterZeroRemovesInTheFirstFrame) {
    auto& o = engine.createObject("Flash");
    // Set before the first frame, so the zero replaces the default delay in time.
    o.addComponent<destroyAfter>().destroyTime = 0.0f;
    eng::Ref<eng::GameObject> handle(&o);
    run(1);
    EXPECT_FALSE(handle);
}

TEST_F(TimedEffects, DestroyAfterCountsOnlyActiveTime) {
    auto& o = engine.createObject("Flash");
    o.addComponent<destroyAfter>().destroyTime = 1.0f;
    eng::Ref<eng::GameObject> handle(&o);
    runSeconds(0.5);
    o.setActive(false);
    runSeconds(2.0);
    o.setActive(true);
    // Active time is now 0.5 + 0.4 = 0.9 s of the 1 s, although 2.9 s have passed. The last 0.2 s
    // bring it to 1.1 s.
    runSeconds(0.4);
    EXPECT_TRUE(handle);
    runSeconds(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(TimedEffects, CamoffHidesOnlyOnceAfterItsFirstStart) {
    auto& cam = engine.createObject("IntroCam");
    cam.addComponent<camoff>();
    runSeconds(2.6);
    EXPECT_FALSE(cam.activeSelf());
    // The delay belongs to the first start, which does not run again on reactivation, so the
    // camera stays on for twice the 2.5 s.
    cam.setActive(true);
    runSeconds(5.0);
    EXPECT_TRUE(cam.activeSelf());
}

TEST_F(TimedEffects, SliderAutoHideStartsItsFiveSecondsAgainOnEachActivation) {
    auto& slider = engine.createObject("ZoomSlider");
    slider.addComponent<SliderAutoHide>();
    runSeconds(4.0);
    slider.setActive(false);
    slider.setActive(true);  // touched again: a fresh 5 s
    // Eight seconds have passed in total but just four since the reactivation, so the slider is
    // still there; 1.1 s more make 5.1 s.
    runSeconds(4.0);
    EXPECT_TRUE(slider.activeSelf());
    runSeconds(1.1);
    EXPECT_FALSE(slider.activeSelf());
}

TEST_F(TimedEffects, DestroyObjectSetsTheDeathClipSpeed) {
    auto& body = engine.createObject("DeadDeer");
    auto& animation = body.addComponent<eng::Animation>();
    animation.addClip("deer_died", 2.0f);
    auto& destroy = body.addComponent<DestroyObject>();
    destroy.animationSpeed = 0.4f;
    run(1);
    // The test does not assign anim; the component finds the Animation on its own object in the
    // first frame and sets the clip's speed there.
    EXPECT_EQ(destroy.anim.get(), &animation);
    EXPECT_FLOAT_EQ(animation.state("deer_died")->speed, 0.4f);
}

// AutoType with a quarter-second pause: the first character at StartTime, then one every
// frame + letterPause (17 frames of 1/64 s).
class Typed : public UiFixture {
protected:
    Typed() {
        line = &engine.createObject("Line").addComponent<eng::Text>();
        line->text = "placeholder";
        // The holder is off while the fields are filled in, so typing does not begin with
        // defaults. The accented letter takes two bytes in UTF-8 and must still count as one
        // character.
        holder.setActive(false);
        typer = &holder.addComponent<AutoType>();
        typer->guiText = line;
        typer->letterPause = 0.25f;
        typer->message1 = "Héllo";
    }
    eng::GameObject& holder = engine.createObject("Typer");
    eng::Text* line = nullptr;
    AutoType* typer = nullptr;
};

TEST_F(Typed, TypesAfterStartTimeOneCharacterPerFramePlusPause) {
    holder.setActive(true);
    // The placeholder is cleared on activation itself, before a frame has run.
    EXPECT_EQ(line->text, "");
    struct Step {
        int frame;
        const char* shown;
    };
    // StartTime keeps its default, and the first letter comes at frame 32, which is 0.5 s. The
    // others follow 17 frames apart, 16 of pause plus one: 49, 66, 83 and 100. After that the text
    // stays as it is.
    const Step steps[] = {{31, ""}, {32, "H"}, {48, "H"}, {49, "Hé"}, {66, "Hél"}, {100, "Héllo"}, {200, "Héllo"}};
    int frames = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        // The steps give absolute frame numbers, so just the difference is run.
        run(step.frame - frames);
        frames = step.frame;
        EXPECT_EQ(line->text, step.shown);
    }
}

TEST_F(Typed, ReactivationClearsAndTypesFromTheStart) {
    holder.setActive(true);
    // Frame 60 lies between the second letter at 49 and the third at 66, so typing is cut off
    // midway.
    run(60);
    EXPECT_EQ(line->text, "Hé");
    holder.setActive(false);
    typer->message1 = "Go";
    holder.setActive(true);
    EXPECT_EQ(line->text, "");
    // The old run would have typed again six frames after it was stopped. Seeing a lone G at frame
    // 32 shows that it is gone and that StartTime is waited for anew.
    run(32);
    EXPECT_EQ(line->text, "G");
    run(17);
    EXPECT_EQ(line->text, "Go");
}

}  // namespace
}  // namespace uitest
