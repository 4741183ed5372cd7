// Primitive shapes as content binds them: fields read by name, the shape name resolved, a bad
// one reported once and drawn as a box.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderKinds.h"

namespace {

using eng::PrimitiveShape;

// Each test gets a new fixture, and with it a new engine and an empty log, which the line counts
// depend on.
class PrimitiveShapeTest : public testing::Test {
protected:
    // The kind has to be registered before build() loads content that names it.
    void SetUp() override { eng::registerRenderKinds(); }

    // Builds objects named after the shapes, each with one PrimitiveShape of that shape name.
    eng::ContentReport build(const std::vector<std::string>& shapes) {
        nlohmann::json doc{{"objects", nlohmann::json::array()}};
        for (const std::string& s : shapes) {
            // The object's name carries the shape exactly as spelled, and part() looks it up by
            // the same text. The negative middle size is there for the extent check.
            doc["objects"].push_back({{"name", "Part " + s},
                                      {"components",
                                       {{{"kind", "PrimitiveShape"},
                                         {"fields",
                                          {{"shape", s},
                                           {"size", {0.6, -1.2, 2.0}},
                                           {"center", {0, 0.9, 0.1}},
                                           {"color", {0.5, 0.3, 0.1, 1}}}}}}}});
        }
        const eng::ContentReport report = eng::loadSceneContent(engine, doc, "parts.json");
        // One frame runs before the checks. The report was made before it, so whatever is logged
        // during the frame shows up through linesContaining() and not in the report.
        engine.tick(1.0 / 60.0);
        return report;
    }
    // Expects a spelling that was passed to build(), in the same case: "Sphere" finds its object,
    // "sphere" does not.
    PrimitiveShape& part(const std::string& shape) {
        eng::GameObject* o = engine.find("Part " + shape);
        EXPECT_NE(o, nullptr);
        return *o->getComponent<PrimitiveShape>();
    }
    // Counts lines, so a fragment that occurs twice in one line counts once.
    long linesContaining(const std::string& fragment) {
        const auto& lines = engine.log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(fragment) != l.npos; });
    }

    eng::Engine engine;
};

TEST_F(PrimitiveShapeTest, ContentGivesEveryShapeItsSizePlaceAndColour) {
    // The mixed spellings check that shape names resolve whatever their case.
    const eng::ContentReport report = build({"box", "Sphere", "CYLINDER", "cone"});
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(part("box").kind(), PrimitiveShape::Shape::Box);
    EXPECT_EQ(part("Sphere").kind(), PrimitiveShape::Shape::Sphere);
    EXPECT_EQ(part("CYLINDER").kind(), PrimitiveShape::Shape::Cylinder);
    EXPECT_EQ(part("cone").kind(), PrimitiveShape::Shape::Cone);
    const PrimitiveShape& cone = part("cone");
    EXPECT_EQ(cone.extent(), glm::vec3(0.6f, 1.2f, 2.0f)) << "a negative extent counts by its magnitude";
    EXPECT_EQ(cone.center, glm::vec3(0.0f, 0.9f, 0.1f));
    EXPECT_EQ(cone.color, glm::vec4(0.5f, 0.3f, 0.1f, 1.0f));
    // No line may mention the component at all, so a complaint logged while loading or in the
    // first frame fails the test too.
    EXPECT_EQ(linesContaining("PrimitiveShape"), 0);
}

TEST_F(PrimitiveShapeTest, AnUnknownShapeIsReportedOnceByObjectAndDrawnAsABox) {
    build({"pyramid"});
    PrimitiveShape& shape = part("pyramid");
    EXPECT_EQ(shape.kind(), PrimitiveShape::Shape::Box);
    // Switching the object off and on, then running another frame, gives the component a second
    // chance to complain. The count of exactly one covers both the first frame and this one.
    shape.gameObject().setActive(false);
    shape.gameObject().setActive(true);
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(linesContaining("PrimitiveShape on 'Part pyramid': unknown shape 'pyramid'"), 1);
}

}  // namespace
