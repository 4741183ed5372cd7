// Content written across files: includes of documents and of single objects, the faults a
// typo or a hostile file must show, and the scenes manifest.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/core/SceneManifest.h"
#include "tests/engine/store/TempFolder.h"

namespace {

// A component that content can fill, with one plain number and two handles: one to an object and
// one to a component. In JSON the handles are written as text paths.
class Marker : public eng::Component {
public:
    int value = 0;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Marker> peer;
};

// These names are the ones the JSON below uses. The registry is global and the fixture calls this
// for each test, so adding the same kind again has to work.
void registerMarker() {
    eng::ComponentRegistry::global()
        .add<Marker>("TestMarker")
        .field("value", &Marker::value)
        .field("target", &Marker::target)
        .field("peer", &Marker::peer);
}

// Gives each test its own folder on disk and its own engine. The folder is declared first, so it
// is destroyed after the engine.
struct ContentFolder : ::testing::Test {
    testing_support::TempFolder folder;
    eng::Engine engine;

    ContentFolder() { registerMarker(); }

    // Creates missing parent folders, so a name like "species/deer.json" works directly. The
    // temporary stream closes at the end of its statement, so the file is complete before anything
    // loads it.
    void write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The last argument is the content root, the folder that includes may not leave.
    eng::ContentReport load(const std::string& name) {
        return eng::loadSceneFile(engine, (folder / name).string(), folder.path().string());
    }
    // An object by its path from a root: "Post/Lamp".
    eng::GameObject* at(const std::string& path) {
        // Only the first slash splits the path: "Post/Lamp" finds the root "Post", then looks up
        // "Lamp" below it. Without a slash, substr takes the whole text and the root itself is the
        // answer.
        const auto slash = path.find('/');
        auto* root = engine.find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        auto* t = root->transform().find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    // Returns -1 when the object or its marker is absent, which differs from the default 0 and
    // from the values the tests write.
    int marker(const std::string& path) {
        auto* o = at(path);
        auto* m = o ? o->getComponent<Marker>() : nullptr;
        return m ? m->value : -1;
    }
};

}  // namespace

TEST_F(ContentFolder, IncludedDocumentsAndObjectsBuildOnceEachAndReferToEachOther) {
    // A species written once: a template in its own file, used by the level and by a copy
    // of an object file with its own name, place and value.
    write("species/deer.json", R"({"templates": [{"name": "Deer", "children": [{"name": "Head", "tag": "Head"}]}]})");
    // The lamp is included by bare name, so it must be looked up beside this file in parts, not
    // beside the level that includes it. "Yard" is defined only in the level, so this reference
    // crosses files too.
    write("parts/post.json", R"({"name": "Post", "position": [1, 0, 0],
                                "components": [{"kind": "TestMarker", "fields": {"value": 1, "target": "Yard"}}],
                                "children": [{"include": "lamp.json"}]})");
    write("parts/lamp.json", R"({"name": "Lamp", "components": [{"kind": "TestMarker", "fields": {"value": 7}}]})");
    // The same post file is used twice, once as it is and once with its own name, position and
    // components. A component reference is written as object path, colon, kind; the "template:"
    // prefix looks among the templates instead of the scene objects.
    write("scenes/level.json", R"({
      "include": ["../species/deer.json"],
      "objects": [
        {"name": "Yard"},
        {"include": "../parts/post.json"},
        {"include": "../parts/post.json", "name": "Gate", "position": [5, 0, 0],
         "components": [{"kind": "TestMarker", "fields": {"value": 2, "peer": "Post/Lamp:TestMarker",
                                                          "target": "template:Deer/Head"}}]}
      ]})");
    const auto report = load("scenes/level.json");
    EXPECT_EQ(report.errors, 0) << engine.log().lines().back();
    // Children count as well: Deer and its Head make two templates, and Yard, Post, Gate and the
    // two lamps make five objects.
    EXPECT_EQ(report.templates, 2);
    EXPECT_EQ(report.objects, 5);
    EXPECT_EQ(marker("Post"), 1);
    EXPECT_EQ(marker("Post/Lamp"), 7);
    EXPECT_EQ(marker("Gate"), 2) << "keys beside include replace the included ones";
    EXPECT_EQ(marker("Gate/Lamp"), 7) << "children the override does not name stay";
    EXPECT_EQ(engine.find("Gate")->transform().position(), glm::vec3(5, 0, 0));
    auto* gate = engine.find("Gate")->getComponent<Marker>();
    ASSERT_TRUE(gate->peer);
    EXPECT_EQ(gate->peer->value, 7) << "a component reference across files";
    ASSERT_TRUE(gate->target);
    // The handle leads to the Head inside the template itself, not to a copy in the scene.
    EXPECT_TRUE(gate->target->isTemplate());
    EXPECT_EQ(engine.find("Post")->getComponent<Marker>()->target->name(), "Yard");
}

TEST_F(ContentFolder, EachFaultIsReportedWithItsFileAndPlaceAndTheRestLoads) {
    // One faulty document, loaded as case.json at the content root; the name labels failures and
    // singles out one case below.
    struct Case {
        const char* name;
        std::string document;
        std::string expected;  // a fragment of the one error line
    };
    // Files the cases include: one that includes itself, a pair that include each other, one that
    // is valid JSON but not an object, and one cut off in the middle of an array.
    write("loop.json", R"({"include": ["loop.json"]})");
    write("list.json", R"([1, 2])");
    write("broken.json", R"({"objects": [)");
    write("deep/a.json", R"({"include": ["b.json"]})");
    write("deep/b.json", R"({"include": ["a.json"]})");
    const Case cases[] = {
        {"UnknownDocumentKey", R"({"object": []})", "unknown key 'object'"},
        {"UnknownObjectKey", R"({"objects": [{"name": "Ok", "postion": [1, 2, 3]}]})", "Ok: unknown key 'postion'"},
        {"UnknownComponentKey", R"({"objects": [{"name": "Ok", "components": [{"kind": "TestMarker", "field": {}}]}]})",
         "Ok:TestMarker: unknown key 'field'"},
        {"UnknownField",
         R"({"objects": [{"name": "Ok", "components": [{"kind": "TestMarker", "fields": {"valu": 1}}]}]})",
         "TestMarker.valu: no such field"},
        {"IncludeOfItself", R"({"include": ["loop.json"], "objects": [{"name": "Ok"}]})", "(a cycle)"},
        {"IncludeCycleThroughAnother", R"({"include": ["deep/a.json"], "objects": [{"name": "Ok"}]})", "(a cycle)"},
        {"IncludeOutsideTheFolder", R"({"include": ["../elsewhere.json"], "objects": [{"name": "Ok"}]})",
         "lies outside the content folder"},
        {"AbsoluteInclude", R"({"objects": [{"name": "Ok"}, {"include": "/etc/passwd"}]})",
         "relative to the including file"},
        {"MissingInclude", R"({"include": ["nowhere.json"], "objects": [{"name": "Ok"}]})", "cannot be read"},
        {"IncludedObjectNotAnObject", R"({"objects": [{"name": "Ok"}, {"include": "list.json"}]})",
         "an included object must be a JSON object"},
        {"BrokenInclude", R"({"include": ["broken.json"], "objects": [{"name": "Ok"}]})", "not valid JSON"},
        {"MissingComponentTarget", R"({"objects": [{"name": "Ok", "components": [{"kind": "TestMarker",
                                                   "fields": {"peer": "Ok:NoKind"}}]}]})",
         "TestMarker.peer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so neither an "Ok" object nor a log line from an earlier
        // case can satisfy the checks.
        eng::Engine fresh;
        // Overwrites the document of the previous case, so every case resolves its includes from
        // the same place.
        write("case.json", c.document);
        const auto report = eng::loadSceneFile(fresh, (folder / "case.json").string(), folder.path().string());
        EXPECT_GE(report.errors, 1);
        bool found = false;
        for (const auto& line : fresh.log().lines()) {
            // Both fragments must stand in the same line, so the expected words in an unrelated
            // message do not count.
            if (line.find(c.expected) != std::string::npos && line.find("content ") != std::string::npos) found = true;
        }
        EXPECT_TRUE(found) << (fresh.log().lines().empty() ? "no log" : fresh.log().lines().back());
        // That document has no "objects" list, so there is nothing to build. Every other case
        // names an "Ok" object, which must exist even when the fault lies in that object's own
        // keys or components.
        if (std::string(c.name) != "UnknownDocumentKey") {
            EXPECT_NE(fresh.find("Ok"), nullptr) << "the rest loads";
        }
    }
}

TEST_F(ContentFolder, OversizedAndDeeplyNestedFilesAreRefusedBeforeParsing) {
    std::string deep = R"({"objects": [{"name": "Ok", "components": [{"kind": "TestMarker", "fields": {"value": )";
    // The closing brackets match the opening ones, so the text is well-formed and depth is the
    // only reason to refuse it. Nesting this deep could exhaust the stack of a recursive reader.
    deep += std::string(100000, '[') + std::string(100000, ']') + "}}]}]}";
    write("deep.json", deep);
    EXPECT_EQ(load("deep.json").errors, 1);
    EXPECT_TRUE(engine.log().contains("nests deeper than 64 levels"));
    // Brackets inside texts are not nesting.
    write("texts.json", R"({"objects": [{"name": "[[[[", "tag": ")" + std::string(200, '{') + R"("}]})");
    // The name and tag hold 204 unmatched opening brackets, far past the limit of 64, so a count
    // that ignored quotes would refuse this file.
    EXPECT_EQ(load("texts.json").errors, 0);

    {
        // The inner block closes the stream, so all bytes are on disk before the load.
        std::ofstream big(folder / "big.json", std::ios::binary);
        big << R"({"comment": ")";
        // The filler alone equals the limit; the 15 bytes of JSON around it take the file just
        // over.
        big << std::string(eng::kMaxContentBytes, 'x') << R"("})";
    }
    EXPECT_EQ(load("big.json").errors, 1);
    EXPECT_TRUE(engine.log().contains("more than the limit of"));
    EXPECT_EQ(engine.objectCount(), 1u) << "only the texts file built an object";
}

TEST_F(ContentFolder, TheManifestGivesBuildIndicesAndSkipsBadEntries) {
    write("scenes/first.json", R"({"objects": [{"name": "One"}]})");
    write("scenes/second.json", R"({"include": ["shared.json"], "objects": [{"name": "Two"}]})");
    write("scenes/shared.json", R"({"objects": [{"name": "Shared"}]})");
    write("scenes.json", R"({"scenes": [
        {"name": "First", "file": "scenes/first.json"},
        {"name": "Second", "file": "scenes/second.json"},
        {"name": "First", "file": "scenes/second.json"},
        {"name": "Gone", "file": "scenes/gone.json"},
        {"name": "Out", "file": "../out.json"},
        {"name": "Typo", "file": "scenes/first.json", "fiel": 1},
        {"file": "scenes/first.json"}
      ]})");
    // Seven entries give three scenes and five errors: the repeated name, the missing file, the
    // path outside the folder, the unknown key and the entry without a name. The unknown key
    // counts as an error although its scene is kept.
    const auto report = eng::registerSceneManifest(engine, folder.path().string());
    EXPECT_EQ(report.scenes, 3);
    EXPECT_EQ(report.errors, 5);
    // Stops here on a wrong count, since the lookups by index below rely on it. Skipped entries
    // take no index: "Typo" is sixth in the file but gets index 2.
    ASSERT_EQ(engine.scenes().sceneCount(), 3);
    EXPECT_EQ(engine.scenes().nameAt(0), "First");
    EXPECT_EQ(engine.scenes().nameAt(1), "Second");
    EXPECT_EQ(engine.scenes().nameAt(2), "Typo") << "an unknown key is reported, the entry kept";
    EXPECT_TRUE(engine.log().contains("'First' is listed twice"));
    EXPECT_TRUE(engine.log().contains("no file"));
    EXPECT_TRUE(engine.log().contains("must lie in the content folder"));

    // Index 1 is "Second". The load is only a request; the tick that follows builds the scene.
    engine.scenes().load(1);
    engine.tick(1.0 / 60.0);
    EXPECT_NE(engine.find("Two"), nullptr);
    EXPECT_NE(engine.find("Shared"), nullptr) << "includes resolve beside the scene file";
    EXPECT_EQ(engine.find("One"), nullptr);

    eng::Engine other;
    // A folder without a manifest gives one error and no scenes.
    EXPECT_EQ(eng::registerSceneManifest(other, (folder / "none").string()).errors, 1);
    EXPECT_EQ(other.scenes().sceneCount(), 0);
}

TEST(ContentText, ANumberNoDoubleHoldsIsAFaultNotACrash) {
    nlohmann::json out;
    // The largest double is about 1.8e308, so 1e400 cannot be held. The fault comes back as text
    // in the return value, not as an exception.
    EXPECT_EQ(eng::parseContentText(R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", out),
              "not valid JSON (a number out of range)");
    // The text is 13 bytes long, so the parser meets the missing rest at byte 14, one past the
    // end.
    EXPECT_EQ(eng::parseContentText(R"({"objects": [)", out), "not valid JSON (at byte 14)");
}
