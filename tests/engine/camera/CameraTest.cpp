/*
 * Checks how eng::Camera maps between screen and world, how the main camera is picked, and how
 * screen sizes and content fields are accepted. The projection tests build a CameraFixture, whose
 * engine supplies the Screen the camera measures itself against, and compare returned points with
 * the camera's own position and axes. Pixel coordinates start at the bottom-left corner, and the
 * third value is depth along the forward axis. The remaining tests make their own engine, so no
 * objects carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraKinds.h"
#include "engine/camera/ColorTint.h"
#include "engine/camera/TrailRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN, hence
// the clamp. Neither vector may be zero, because normalizing it would give NaN as well.
float angleDegrees(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A camera away from the origin, turned in yaw and pitch, so that no axis lines up by chance.
struct CameraFixture {
    // The engine must be declared before the camera, since members are initialized in that order
    // and the camera is created from it.
    eng::Engine engine{1};
    eng::Camera& camera = engine.createObject("FPSCamera").addComponent<eng::Camera>();
    CameraFixture() {
        camera.transform().setPosition({12.0f, 3.0f, -40.0f});
        camera.transform().setRotation(eng::eulerDegrees({-12.0f, 35.0f, 0.0f}));
    }
    glm::vec3 position() const { return camera.transform().position(); }
    glm::vec3 forward() const { return camera.transform().forward(); }
};

TEST(Camera, TheCentrePixelLiesOnTheForwardAxisAtTheDepth) {
    CameraFixture f;
    const int w = f.camera.pixelWidth();
    const int h = f.camera.pixelHeight();
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // Depth 0 must give the camera position itself, while 250 magnifies any small error in
    // direction.
    for (float depth : {0.0f, 1.0f, 250.0f}) {
        SCOPED_TRACE(depth);
        const glm::vec3 p = f.camera.screenToWorldPoint(static_cast<float>(w / 2), static_cast<float>(h / 2), depth);
        expectNear(p, f.position() + f.forward() * depth);
    }
}

// The field of view is the full vertical angle in degrees; the sizes are in pixels.
struct FovCase {
    float fieldOfView;
    int width;
    int height;
};

TEST(Camera, EdgeAndCornerPixelsMatchTheFieldOfView) {
    // The last case is taller than wide (aspect 0.75), so it would fail if the angle were applied
    // to the width or to the longer side.
    const FovCase cases[] = {{60.0f, 1280, 720}, {10.0f, 1280, 720}, {60.0f, 800, 600}, {90.0f, 600, 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fieldOfView << " deg, " << c.width << "x" << c.height);
        CameraFixture f;
        // The size changes after the camera was made, so the projection has to follow the current
        // screen.
        f.engine.service<eng::Screen>().setSize(c.width, c.height);
        f.camera.fieldOfView = c.fieldOfView;
        const float w = static_cast<float>(c.width);
        const float h = static_cast<float>(c.height);
        const float depth = 100.0f;

        // Subtracting the position leaves the offset from the camera, which can be compared with
        // its axes as a direction.
        const glm::vec3 top = f.camera.screenToWorldPoint(w / 2, h, depth) - f.position();
        const glm::vec3 bottom = f.camera.screenToWorldPoint(w / 2, 0, depth) - f.position();
        EXPECT_NEAR(angleDegrees(top, f.forward()), c.fieldOfView / 2, 1e-2f);
        EXPECT_NEAR(angleDegrees(top, bottom), c.fieldOfView, 1e-2f);
        EXPECT_GT(glm::dot(top, f.camera.transform().up()), 0.0f);  // y grows upward on screen

        // The corner (bottom-left) sits at depth ahead, aspect × as far out sideways as up.
        const glm::vec3 corner = f.camera.screenToWorldPoint(0, 0, depth) - f.position();
        const float tanHalf = std::tan(glm::radians(c.fieldOfView) / 2);
        // Depth is measured along the forward axis, not along the slanted ray. At 60 degrees,
        // 1280x720 and depth 100, tanHalf is about 0.577, so the corner lies 100 ahead, 57.7 down
        // and 102.6 to the left, about 154 from the camera.
        EXPECT_NEAR(glm::dot(corner, f.forward()), depth, 1e-2f);
        EXPECT_NEAR(glm::dot(corner, f.camera.transform().up()), -depth * tanHalf, 1e-2f);
        EXPECT_NEAR(glm::dot(corner, f.camera.transform().right()), -depth * tanHalf * w / h, 1e-2f);
    }
}

TEST(Camera, WorldToScreenUndoesScreenToWorld) {
    CameraFixture f;
    f.camera.fieldOfView = 25.0f;
    // Two opposite corners, an off-centre pixel and the centre, each at a different depth; z must
    // come back as that same depth.
    const glm::vec3 pixels[] = {{0, 0, 5}, {1280, 720, 300}, {100, 650, 42}, {640, 360, 1}};
    for (const auto& px : pixels) {
        const glm::vec3 world = f.camera.screenToWorldPoint(px.x, px.y, px.z);
        expectNear(f.camera.worldToScreenPoint(world), px, 2e-2f);
    }
    // A point one unit behind the camera has negative depth, so the sign of z tells it apart from
    // a point in view.
    EXPECT_LT(f.camera.worldToScreenPoint(f.position() - f.forward()).z, 0.0f);  // behind
}

TEST(Camera, ScreenRaysStartOnTheNearPlaneAndPassThroughThePixel) {
    CameraFixture f;
    const eng::CameraRay centre = f.camera.screenPointToRay(640, 360);
    // The ray begins nearClipPlane ahead of the camera, not at the camera position.
    expectNear(centre.origin, f.position() + f.forward() * f.camera.nearClipPlane);
    expectNear(centre.direction, f.forward(), 1e-5f);

    // Viewport coordinates run from 0 to 1, so (1, 0) is the bottom-right corner, the same place
    // as pixel (1280, 0) below.
    const eng::CameraRay corner = f.camera.viewportPointToRay(1.0f, 0.0f);
    EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
    const glm::vec3 far = f.camera.screenToWorldPoint(1280, 0, 500.0f);
    // Because the direction has unit length, this dot product is the distance along the ray to the
    // point nearest the target. If the ray passes through the pixel, that point is the target
    // itself.
    const float along = glm::dot(far - corner.origin, corner.direction);
    expectNear(corner.pointAt(along), far, 1e-2f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    eng::Engine engine(1);
    EXPECT_EQ(eng::Camera::main(engine), nullptr);
    // This camera is enabled and made first, yet it must be passed over because its object lacks
    // the tag.
    engine.createObject("Untagged").addComponent<eng::Camera>();
    auto& disabled = engine.createObject("Disabled").addComponent<eng::Camera>();
    auto& inactive = engine.createObject("Inactive").addComponent<eng::Camera>();
    auto& wanted = engine.createObject("FPSCamera").addComponent<eng::Camera>();
    auto& later = engine.createObject("Later").addComponent<eng::Camera>();
    for (eng::Camera* c : {&disabled, &inactive, &wanted, &later}) c->gameObject().setTag("MainCamera");
    // One camera is switched off as a component, the next through its object; either is enough to
    // rule it out.
    disabled.setEnabled(false);
    inactive.gameObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(engine), &wanted);
    EXPECT_EQ(eng::Camera::main(), &wanted);  // through the current engine
    wanted.setEnabled(false);
    EXPECT_EQ(eng::Camera::main(engine), &later);
    // The tag belongs to the object, so the second camera counts as tagged too. With the first one
    // off, the search must go on within the same object.
    auto& second = later.gameObject().addComponent<eng::Camera>();  // a second camera on one object
    later.setEnabled(false);
    EXPECT_EQ(eng::Camera::main(engine), &second);
}

TEST(Camera, ScreenRefusesEmptySizes) {
    eng::Engine engine(1);
    auto& screen = engine.service<eng::Screen>();
    // One zero side is enough to refuse the call, and the earlier width stays in force.
    screen.setSize(0, 600);
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_TRUE(engine.log().contains("Screen: size 0x600 refused"));
}

TEST(Camera, ContentSetsCameraAndEffectFields) {
    // Must run before the lookups by name below, which depend on these kinds being registered.
    eng::registerCameraKinds();
    const auto& registry = eng::ComponentRegistry::global();
    eng::Engine engine(1);
    auto& cam = engine.createObject("FPSCamera");
    auto* camera = cam.addComponent("Camera");
    auto* tint = cam.addComponent("ColorTint");
    auto* blur = cam.addComponent("FocusBlur");
    auto* trail = engine.createObject("Bullet").addComponent("TrailRenderer");
    // Stops the test here if a kind was not found, since the pointers are dereferenced next.
    ASSERT_TRUE(camera && tint && blur && trail);
    // setField returns an empty string on success and a message on failure. A whole number such as
    // 300 is accepted for a float field.
    EXPECT_EQ(registry.setField(*camera, "farClipPlane", 300), "");
    EXPECT_EQ(registry.setField(*tint, "color", nlohmann::json::parse("[0.2, 1, 0.2, 1]")), "");
    EXPECT_EQ(registry.setField(*blur, "focusDistance", 25), "");
    EXPECT_EQ(registry.setField(*trail, "time", 0.5), "");
    // Text does not fit a number field: the call must report it and leave the value at 60, as
    // checked below.
    EXPECT_NE(registry.setField(*camera, "fieldOfView", "wide"), "");

    EXPECT_FLOAT_EQ(static_cast<eng::Camera*>(camera)->farClipPlane, 300.0f);
    EXPECT_FLOAT_EQ(static_cast<eng::Camera*>(camera)->fieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(static_cast<eng::ColorTint*>(tint)->color.g, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<eng::TrailRenderer*>(trail)->time, 0.5f);
}

}  // namespace
