/*
 * Builds scenes from JSON and checks both sides of the outcome: what stands in the engine
 * afterwards, and what the returned report and the engine log say about bad entries. A small
 * component registered as TestGate gives the loader a number and two references to fill. It goes
 * into a global registry and must be there before the load, because the document names components
 * by kind. Later tests cover input that yields no objects and the cap on faults that get their own
 * line.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"

namespace {

class Gate : public eng::Component {
public:
    float delay = 1.0f;
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::GameObject> spawn;
    bool targetSeenInAwake = false;
    // Samples the reference at the moment Awake runs, so the test can tell whether the loader
    // filled it before that or only afterwards.
    void Awake() override { targetSeenInAwake = static_cast<bool>(target); }
};

void registerGate() {
    eng::ComponentRegistry::global()
        .add<Gate>("TestGate")
        .field("delay", &Gate::delay)
        .field("target", &Gate::target)
        .field("spawn", &Gate::spawn);
}

// Gate stands before Yard, so its target Yard/Post is a forward reference. Broken lists an unknown
// kind ahead of a usable TestGate, which shows that one bad component does not stop the next.
const char* kDocument = R"({
  "templates": [ { "name": "Shell", "children": [ { "name": "Tip" } ] } ],
  "objects": [
    { "name": "Gate", "position": [1, 2, 3], "tag": "Door",
      "components": [ { "kind": "TestGate",
                        "fields": { "delay": 2.5, "target": "Yard/Post", "spawn": "template:Shell/Tip" } } ] },
    { "name": "Yard", "active": false, "children": [ { "name": "Post", "layer": 4 } ] },
    { "name": "Broken", "layer": 99,
      "components": [ { "kind": "NoSuchKind" },
                      { "kind": "TestGate", "fields": { "delay": "soon", "target": "Nowhere" } } ] },
    { "tag": "nameless" }
  ]
})";

}  // namespace

TEST(SceneContent, BuildsObjectsResolvesReferencesAndReportsEachFault) {
    registerGate();
    eng::Engine engine;
    const auto report = eng::loadSceneContent(engine, nlohmann::json::parse(kDocument), "test.json");

    // Children count too: Shell and Tip make 2 templates; Gate, Yard, Post and Broken make 4
    // objects.
    EXPECT_EQ(report.templates, 2);
    EXPECT_EQ(report.objects, 4);
    // The five are layer 99, NoSuchKind, the text given as delay, the path Nowhere and the entry
    // without a name.
    EXPECT_EQ(report.errors, 5);
    auto* gate = engine.find("Gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->tag(), "Door");
    EXPECT_EQ(gate->transform().position(), glm::vec3(1, 2, 3));
    auto* g = gate->getComponent<Gate>();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->delay, 2.5f);
    ASSERT_TRUE(g->target);
    EXPECT_EQ(g->target->name(), "Post");
    EXPECT_EQ(g->target->layer(), 4);
    // Post is inactive through its parent Yard, yet the path lookup still reached it.
    EXPECT_FALSE(g->target->activeInHierarchy());
    EXPECT_TRUE(g->targetSeenInAwake) << "a forward reference is set before Awake";
    ASSERT_TRUE(g->spawn);
    EXPECT_TRUE(g->spawn->isTemplate());

    const auto& log = engine.log();
    EXPECT_TRUE(log.contains("content test.json: Broken.layer: expected a whole number 0..31"));
    EXPECT_TRUE(log.contains("content test.json: Broken: no component kind 'NoSuchKind'; skipped"));
    EXPECT_TRUE(log.contains("object 'Broken': TestGate.delay: expected a number, got string"));
    EXPECT_TRUE(log.contains("object 'Broken': TestGate.target: no object at path 'Nowhere'"));
    EXPECT_TRUE(log.contains("an object without a text \"name\" is skipped"));
    auto* broken = engine.find("Broken")->getComponent<Gate>();
    EXPECT_FLOAT_EQ(broken->delay, 1.0f) << "a bad value leaves the default";
}

TEST(SceneContent, UnreadableOrMalformedFilesBuildNothing) {
    eng::Engine engine;
    EXPECT_EQ(eng::loadSceneFile(engine, "/nonexistent/scene.json").errors, 1);
    EXPECT_TRUE(engine.log().contains("content /nonexistent/scene.json: cannot be read"));
    EXPECT_EQ(eng::loadSceneContent(engine, nlohmann::json::array(), "list.json").errors, 1);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(SceneContent, AFileFullOfFaultsListsTheFirstHundredThenCountsTheRestInOneLine) {
    for (const int faults : {eng::kMaxContentFaultLines, 250}) {
        SCOPED_TRACE(faults);
        nlohmann::json doc = {{"objects", nlohmann::json::array()}};
        for (int i = 0; i < faults; ++i) doc["objects"].push_back({{"name", "O" + std::to_string(i)}, {"layer", 99}});
        eng::Engine engine;
        const auto report = eng::loadSceneContent(engine, doc, "crowd.json");

        EXPECT_EQ(report.errors, faults) << "every fault counts, listed or not";
        EXPECT_EQ(report.objects, faults) << "the faulty keys are skipped, the objects built";
        EXPECT_EQ(engine.log().count(".layer: expected a whole number"), std::size_t(eng::kMaxContentFaultLines));
        EXPECT_TRUE(engine.log().contains("content crowd.json: O99.layer")) << "the first hundred are the ones listed";
        EXPECT_FALSE(engine.log().contains("O100.layer"));
        // For 250 faults this reads 250 - 100 = 150 more faults. The 100 in the text and the names
        // O99 and O100 are written out, so they must change together with kMaxContentFaultLines.
        const std::string more = "error: content crowd.json: ... " +
                                 std::to_string(faults - eng::kMaxContentFaultLines) +
                                 " more faults in crowd.json (only the first 100 are listed)";
        if (faults > eng::kMaxContentFaultLines) {
            // Calling back() on an empty list is undefined, so the test stops here first.
            ASSERT_FALSE(engine.log().lines().empty());
            EXPECT_EQ(engine.log().lines().back(), more);
        } else {
            EXPECT_FALSE(engine.log().contains("more faults")) << "nothing is cut at the limit itself";
        }
    }
}
