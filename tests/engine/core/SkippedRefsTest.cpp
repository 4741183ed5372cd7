// A missing reference: skipped, said once, in one form.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SkippedRefs.h"

namespace {

// Leaves target empty by default, so asking for it takes the missing path until a test assigns an
// object.
struct Skipper : eng::Component {
    eng::Ref<eng::GameObject> target;
    eng::SkippedRefs skipped;
};

// Places the component on Canvas/Panel, so messages can be checked for the full path and not just
// the object's own name. The kind is registered under the name the log lines are expected to show.
struct SkipperFixture : ::testing::Test {
    SkipperFixture() {
        eng::ComponentRegistry::global().add<Skipper>("Skipper");
        eng::GameObject& canvas = engine.createObject("Canvas");
        skipper = &engine.createObject("Panel", &canvas).addComponent<Skipper>();
    }
    eng::Engine engine;
    Skipper* skipper = nullptr;
};

TEST_F(SkipperFixture, AnEmptyReferenceIsNamedOnceWithKindAndPathAtErrorLevel) {
    // Three requests stand for three frames: each returns null, yet the log gains only one line.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(skipper->skipped.need(*skipper, skipper->target, "target"), nullptr);
    EXPECT_EQ(engine.log().count("error: Skipper on 'Canvas/Panel': no target; skipped"), 1u);

    // Another gap of the same component, and the same gap of another one, are each said once.
    skipper->skipped.report(*skipper, "cloud2");
    Skipper& other = engine.createObject("Other").addComponent<Skipper>();
    // The other component has its own SkippedRefs, so its gap is reported although Panel already
    // reported the same name.
    other.skipped.report(other, "target");
    EXPECT_EQ(engine.log().count("Skipper on 'Canvas/Panel': no cloud2; skipped"), 1u);
    EXPECT_EQ(engine.log().count("Skipper on 'Other': no target; skipped"), 1u);

    eng::GameObject& found = engine.createObject("Target");
    skipper->target = &found;
    EXPECT_EQ(skipper->skipped.need(*skipper, skipper->target, "target"), &found);
}

TEST_F(SkipperFixture, SayKeepsOneLinePerKeyAndALabelReplacesTheKindAndPath) {
    EXPECT_TRUE(skipper->skipped.say(*skipper, "zoom value 7 lies outside the list", "zoom"));
    // The key decides, not the text: 8 instead of 7 still falls under zoom, so say returns false
    // and logs nothing.
    EXPECT_FALSE(skipper->skipped.say(*skipper, "zoom value 8 lies outside the list", "zoom"));
    EXPECT_EQ(engine.log().count("lies outside the list"), 1u);

    eng::SkippedRefs labelled("Timer");
    labelled.report(*skipper, "timerText");
    EXPECT_EQ(engine.log().count("error: Timer: no timerText; skipped"), 1u);
    // line only composes the text, with the same kind and path prefix.
    EXPECT_EQ(eng::SkippedRefs::line(*skipper, "a tap found nothing"),
              "Skipper on 'Canvas/Panel': a tap found nothing");
}

}  // namespace
