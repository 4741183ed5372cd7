/*
 * Builds a Bullet collision world that mirrors an island scene: the ground as one height field,
 * each static shape as its own object, and each animal as a compound of the shared part layout.
 * Shapes and objects are kept by the class, since Bullet holds only raw pointers to them. The
 * constructor fills the world once; after that, moveAnimals changes only the animals' poses and
 * their broadphase boxes.
 */
#include "bench/physics/BulletIsland.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

btQuaternion btQuat(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// Bullet capsules run along their local y axis; turn y onto the segment.
btTransform capsuleFrame(const eng::Shape& s) {
    // The half axis must not be zero, or the normalised direction is undefined.
    const glm::vec3 axis = glm::normalize(s.halfAxis);
    const glm::vec3 y(0, 1, 0);
    const float c = glm::dot(y, axis);
    glm::quat q(1, 0, 0, 0);
    // Parallel directions have no cross product to turn about, so they are handled apart: same way
    // keeps the identity, opposite takes a half turn about x. Otherwise, with half axis (2, 0, 0),
    // c is 0 and the quarter turn about -z brings y onto x.
    if (c < 0.99999f) {
        q = c < -0.99999f ? glm::angleAxis(3.14159265f, glm::vec3(1, 0, 0))
                          : glm::angleAxis(std::acos(c), glm::normalize(glm::cross(y, axis)));
    }
    return btTransform(btQuat(q), bt(s.centre));
}

std::unique_ptr<btCollisionShape> shapeOf(const eng::Shape& s, btTransform& frame) {
    switch (s.type) {
        case eng::ShapeType::Sphere:
            frame = btTransform(btQuaternion::getIdentity(), bt(s.centre));
            return std::make_unique<btSphereShape>(s.radius);
        case eng::ShapeType::Box:
            frame = btTransform(btQuat(glm::quat_cast(s.axes)), bt(s.centre));
            return std::make_unique<btBoxShape>(bt(s.halfExtents));
        case eng::ShapeType::Capsule:
            frame = capsuleFrame(s);
            // Bullet's height leaves out the round caps: a half axis of length 2 gives 4, whatever
            // the radius.
            return std::make_unique<btCapsuleShape>(s.radius, 2.0f * glm::length(s.halfAxis));
        default: return nullptr;
    }
}

}  // namespace

BulletIsland::BulletIsland(const island::Scene& scene) {
    world_ = std::make_unique<btCollisionWorld>(&dispatcher_, &broadphase_, &config_);
    const eng::HeightField& field = *scene.ground;
    const eng::Bounds local = field.localBounds();
    // Bullet reads the samples in place: x along the width, rows along z, as ours.
    std::vector<float>& samples = samples_;
    samples.assign(static_cast<std::size_t>(field.samplesX()) * field.samplesZ(), 0.0f);
    for (int j = 0; j < field.samplesZ(); ++j) {
        for (int i = 0; i < field.samplesX(); ++i)
            samples[static_cast<std::size_t>(j) * field.samplesX() + i] = field.sample(i, j);
    }
    // The shape keeps a pointer to the samples, so they live in a member and must not be resized
    // while it is in use.
    auto terrain = std::make_unique<btHeightfieldTerrainShape>(field.samplesX(), field.samplesZ(), samples.data(),
                                                               local.min.y, local.max.y, 1, true);
    terrain->setLocalScaling(btVector3(field.spacing(), 1.0f, field.spacing()));
    terrain->buildAccelerator();
    // Bullet centres a height field on the middle of its bounds, height included, so the object
    // goes there and not at the ground's corner.
    const glm::vec3 middle = scene.groundOrigin + local.centre();
    add(std::move(terrain), btTransform(btQuaternion::getIdentity(), bt(middle)), island::kGroundLayer, false);

    for (const eng::Shape& s : scene.statics) {
        btTransform frame;
        auto shape = shapeOf(s, frame);
        add(std::move(shape), frame, 0, false);
    }
    const std::vector<eng::Shape> parts = island::localAnimalParts();
    for (const island::Animal& a : scene.animals) {
        auto compound = std::make_unique<btCompoundShape>();
        for (const eng::Shape& p : parts) {
            btTransform frame;
            auto child = shapeOf(p, frame);
            compound->addChildShape(frame, child.get());
            // The compound does not own its children.
            shapes_.push_back(std::move(child));
        }
        add(std::move(compound), btTransform(btQuat(glm::angleAxis(a.heading, glm::vec3(0, 1, 0))), bt(a.position)),
            island::kAnimalLayer, true);
        // Same order as the scene's animals; moveAnimals pairs them by index.
        animals_.push_back(objects_.back().get());
    }
}

BulletIsland::~BulletIsland() {
    for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

void BulletIsland::add(std::unique_ptr<btCollisionShape> shape, const btTransform& where, int layer, bool kinematic) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(where);
    object->setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    // Layer n becomes bit n, so layer 0 is group 1; the mask -1 accepts every group.
    const int group = 1 << layer;
    world_->addCollisionObject(object.get(), group, -1);
    shapes_.push_back(std::move(shape));
    objects_.push_back(std::move(object));
}

void BulletIsland::moveAnimals(const std::vector<island::Animal>& animals) {
    // Needs at least as many entries as there were animals at construction.
    for (std::size_t k = 0; k < animals_.size(); ++k) {
        const island::Animal& a = animals[k];
        animals_[k]->setWorldTransform(
            btTransform(btQuat(glm::angleAxis(a.heading, glm::vec3(0, 1, 0))), bt(a.position)));
        // A new transform alone leaves the old box in the broadphase, and queries would miss the
        // moved animal.
        world_->updateSingleAabb(animals_[k]);
    }
}
