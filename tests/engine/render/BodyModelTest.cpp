// Animal bodies from content: every species' hit zones lie inside the parts drawn for them,
// bad descriptions fail with a message naming the part (and the loader draws a box), and the
// poses put the parts where the states say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/BodyModel.h"
#include "engine/render/MeshLibrary.h"

namespace {

using nlohmann::json;

const std::string kSpecies = std::string(SNIPER_CONTENT_DIR) + "/species";

// An axis-aligned box given by its two opposite corners, so it can be compared with a region's
// bounds one axis at a time.
struct Zone {
    std::string tag;
    glm::vec3 low, high;
};

// The species' box colliders with their tags, placed in the animal's space.
std::vector<Zone> zonesOf(const json& object, glm::vec3 at = glm::vec3(0.0f)) {
    std::vector<Zone> out;
    // Positions add up from parent to child. The offset is a by-value copy, so moving it here
    // shifts this object and its children but not its siblings. Rotation and scale are not read.
    if (object.contains("position"))
        at += glm::vec3(object["position"][0], object["position"][1], object["position"][2]);
    for (const json& c : object.value("components", json::array())) {
        if (c["kind"] != "BoxCollider") continue;
        const json& s = c["fields"]["size"];
        // The size is the full edge length, so half of it goes each way: an edge of 0.4 at x = 1
        // spans 0.8 to 1.2.
        const glm::vec3 half = 0.5f * glm::vec3(s[0], s[1], s[2]);
        // An object without a tag goes by its name, and without either by an empty string; the
        // region lookup in the test then uses that text.
        out.push_back({object.value("tag", object.value("name", "")), at - half, at + half});
    }
    for (const json& child : object.value("children", json::array())) {
        for (Zone& z : zonesOf(child, at)) out.push_back(z);
    }
    return out;
}

// Several tags share one region: the heart and lungs are held to the same torso bounds as the
// body. A new zone tag in a species file needs an entry here, or the species test stops at it.
const std::map<std::string, std::string> kRegionOfZone = {{"Body", "torso"}, {"Heart", "torso"}, {"Lungs", "torso"},
                                                          {"Head", "head"},  {"Brain", "head"},  {"Leg", "legs"},
                                                          {"Tail", "tail"}};

// Builds each body description, reads the species file of the same name, and compares its zones
// with the bounds of the mesh region they map to. Bounds are boxes, so a zone in a hollow of the
// drawn part still passes.
TEST(BodyModelTest, EverySpeciesZoneSitsInsideThePartDrawnForIt) {
    std::ifstream in(kSpecies + "/bodies.json");
    const json bodies = json::parse(in);
    int species = 0;
    for (const auto& [name, description] : bodies.items()) {
        // This key holds a note beside the bodies, so it is neither built nor counted.
        if (name == "comment") continue;
        ++species;
        SCOPED_TRACE(name);
        const eng::BodyBuild build = eng::buildBody(description);
        ASSERT_TRUE(build.mesh) << build.error;
        std::ifstream file(kSpecies + "/" + name + ".json");
        ASSERT_TRUE(file) << "no species file for the body";
        const std::vector<Zone> zones = zonesOf(json::parse(file));
        // Without a minimum, a file that yields no zones would pass because the loop below has
        // nothing to check.
        ASSERT_GE(zones.size(), 7u);
        for (const Zone& z : zones) {
            const auto region = kRegionOfZone.find(z.tag);
            // Has to stop the test here, since the lines below read through the iterator.
            ASSERT_NE(region, kRegionOfZone.end()) << "a zone tagged " << z.tag;
            glm::vec3 low, high;
            ASSERT_TRUE(build.mesh->regionBounds(region->second, low, high)) << region->second;
            // Tolerance for each face: a zone reaching 0.500 passes if the drawn part reaches at
            // least 0.495.
            const float slack = 0.005f;
            for (int i = 0; i < 3; ++i) {
                EXPECT_LE(low[i], z.low[i] + slack)
                    << z.tag << " pokes out of the " << region->second << " on axis " << i;
                EXPECT_GE(high[i], z.high[i] - slack)
                    << z.tag << " pokes out of the " << region->second << " on axis " << i;
            }
        }
    }
    // Catches a body dropped from the list; adding a species means raising this number.
    EXPECT_EQ(species, 14);
}

// The poses test takes its points from these boxes. Head: 1.0 + 0.5 / 2 puts its front at z =
// 1.25. Torso: 1 + 0.8 / 2 puts its top at y = 1.4. Legs: 0.3 - 0.6 / 2 puts their soles at y = 0.
json minimalBody() {
    return json::parse(R"({"torso": {"center": [0, 1, 0], "size": [0.8, 0.8, 1.6]},
                           "head": {"center": [0, 1.4, 1.0], "size": [0.4, 0.4, 0.5]},
                           "legs": {"center": [0, 0.3, 0], "size": [0.6, 0.6, 1.4]}})");
}

TEST(BodyModelTest, ABadDescriptionNamesItsFaultAndTheLoaderDrawsABox) {
    struct Case {
        const char* what;
        std::string pointer;
        json value;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no torso", "/torso", nullptr, "no torso"},
        {"a negative size", "/head/size", json::array({0.4, -0.4, 0.5}), "head.size is below zero"},
        {"a size that is not numbers", "/legs/size", "big", "legs.size is not three numbers"},
        {"a negative width", "/legs/width", -1, "legs.width is below zero"},
        {"three feet", "/feet", 3, "feet is neither 2 nor 4"},
        {"horns that are not a list", "/horns", json::object(), "horns is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh body for each case, so the message found can come from that one fault alone.
        json d = minimalBody();
        // A null value means the part is removed. Dropping the leading slash turns the pointer
        // into a plain key, which works for top-level parts such as "/torso" but not for nested
        // ones.
        if (c.value.is_null())
            d.erase(c.pointer.substr(1));
        else
            d[json::json_pointer(c.pointer)] = c.value;
        const eng::BodyBuild b = eng::buildBody(d);
        EXPECT_FALSE(b.mesh);
        EXPECT_NE(b.error.find(c.message), std::string::npos) << b.error;
    }
    const std::string path = testing::TempDir() + "bodies-bad.json";
    json file = {{"good", minimalBody()}, {"broken", {{"torso", 1}}}};
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the path.
    std::ofstream(path) << file.dump();
    eng::MeshLibrary library;
    std::vector<std::string> faults;
    // Counts the good body alone; the box put in for the broken one is not included.
    EXPECT_EQ(eng::loadBodies(path, library, faults), 1);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(path), std::string::npos);
    EXPECT_NE(faults[0].find("'broken'"), std::string::npos);
    ASSERT_TRUE(library.find("broken"));
    EXPECT_EQ(library.find("broken")->parts.size(), 1u) << "a plain box in its place";
    faults.clear();
    EXPECT_EQ(eng::loadBodies(path + ".missing", library, faults), 0);
    EXPECT_EQ(faults.size(), 1u);
}

// Where a bone carries a point of the body at rest.
glm::vec3 carried(const eng::PosedBody& posed, const eng::Mesh& body, const char* bone, glm::vec3 p) {
    const int i = body.boneIndex(bone);
    // The bone moves the point first, then the root moves the whole body. The 1 in the fourth
    // place lets translations take effect.
    return glm::vec3(posed.root * posed.bones.at(static_cast<std::size_t>(i)) * glm::vec4(p, 1.0f));
}

TEST(BodyModelTest, PosesMoveTheHeadTheLegsAndTheFallenBody) {
    const eng::BodyBuild b = eng::buildBody(minimalBody());
    ASSERT_TRUE(b.mesh);
    const eng::Mesh& body = *b.mesh;
    const glm::vec3 nose(0, 1.4f, 1.25f), hoof(-0.2f, 0.0f, 0.6f);
    const eng::PosedBody idle = eng::pose(body, {eng::BodyState::Idle, 0.0f, 0.0f, 0.0f});
    const eng::PosedBody eat = eng::pose(body, {eng::BodyState::Eat, 2.0f, 2.0f, 0.0f});
    EXPECT_LT(carried(eat, body, "head", nose).y, carried(idle, body, "head", nose).y - 0.3f) << "head down to eat";
    // a run swings the legs further than a walk
    float walk = 0.0f, run = 0.0f;
    // Forty samples from 0 to 0.975 keep the greatest swing, so the result does not hang on where
    // in its stride one moment falls.
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) * 0.025f;
        walk = std::max(
            walk,
            std::abs(carried(eng::pose(body, {eng::BodyState::Walk, t, t, 0.0f}), body, "leg.fl", hoof).z - hoof.z));
        run = std::max(
            run,
            std::abs(carried(eng::pose(body, {eng::BodyState::Run, t, t, 0.0f}), body, "leg.fl", hoof).z - hoof.z));
    }
    // Without this floor the ratio below could pass on a walk that hardly moves the leg.
    EXPECT_GT(walk, 0.05f);
    EXPECT_GT(run, 1.5f * walk);
    // dead: on its side after the fall, and it stays there
    const eng::PosedBody fallen = eng::pose(body, {eng::BodyState::Dead, 1.0f, 1.0f, 0.0f});
    const eng::PosedBody later = eng::pose(body, {eng::BodyState::Dead, 30.0f, 30.0f, 0.0f});
    const glm::vec3 back(0, 1.4f, 0);
    // The root alone is applied, so the fall has to be in the root and not just in the bones. The
    // back starts at 1.4, is still above 1.0 at time 0.2 and is below 0.7 at time 1.
    EXPECT_LT(glm::vec3(fallen.root * glm::vec4(back, 1)).y, 0.7f) << "the back is near the ground";
    EXPECT_NEAR(glm::vec3(later.root * glm::vec4(back, 1)).y, glm::vec3(fallen.root * glm::vec4(back, 1)).y, 1e-4f);
    const eng::PosedBody falling = eng::pose(body, {eng::BodyState::Dead, 0.2f, 0.2f, 0.0f});
    EXPECT_GT(glm::vec3(falling.root * glm::vec4(back, 1)).y, 1.0f) << "it falls, rather than appearing down";
}

}  // namespace
