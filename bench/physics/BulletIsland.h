#pragma once
// The island scene built in Bullet, the way a Bullet user would: a collision world with the
// dynamic bounding volume tree broadphase, a height field terrain (with its ray accelerator and
// our diagonal), one static object per rock or tree, and one kinematic compound per animal.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "tests/engine/physics/IslandScene.h"

class BulletIsland {
public:
    explicit BulletIsland(const island::Scene& scene);
    ~BulletIsland();
    BulletIsland(const BulletIsland&) = delete;
    BulletIsland& operator=(const BulletIsland&) = delete;

    btCollisionWorld& world() { return *world_; }
    // Writes animal poses and updates their broadphase boxes.
    void moveAnimals(const std::vector<island::Animal>& animals);

private:
    void add(std::unique_ptr<btCollisionShape> shape, const btTransform& where, int layer, bool kinematic);

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<float> samples_;  // the terrain reads its heights from here
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btCollisionObject*> animals_;
};

inline btVector3 bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
