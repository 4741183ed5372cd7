#include "engine/physics/WaypointMover.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace eng {

void WaypointMover::setPath(std::vector<glm::vec3> points) {
    waypoints = std::move(points);
    path.reset();
}

void WaypointMover::setPath(GameObject& container) { path = &container; }

void WaypointMover::readPath() {
    points_.clear();
    if (GameObject* p = path.get()) {
        for (Transform* child : p->transform().children()) points_.push_back(child->position());
    } else {
        points_ = waypoints;
    }
}

void WaypointMover::Start() {
    if (onStart) startMove();
}

void WaypointMover::startMove() {
    readPath();
    paused_ = false;
    resumeAt_ = -1.0;
    step_ = 1;
    if (points_.empty()) {
        log().error("WaypointMover on '" + gameObject().name() + "': the path has no points; not moving");
        moving_ = false;
        return;
    }
    moving_ = true;
    if (moveToPath) {
        target_ = -1;
        return;
    }
    transform().setPosition(points_[0]);
    engine().service<Physics>().markMoved();
    target_ = 0;
    reached(0);
}

void WaypointMover::stop() {
    moving_ = false;
    paused_ = false;
    resumeAt_ = -1.0;
}

void WaypointMover::pauseFor(float seconds) {
    if (!moving_) return;
    paused_ = true;
    resumeAt_ = seconds > 0.0f ? time().time() + static_cast<double>(seconds) : -1.0;
}

void WaypointMover::resume() {
    paused_ = false;
    resumeAt_ = -1.0;
}

glm::vec3 WaypointMover::targetPoint() const { return points_[static_cast<std::size_t>(target_ < 0 ? 0 : target_)]; }

// Picks the next waypoint after reaching the current one.
void WaypointMover::advance() {
    const int last = static_cast<int>(points_.size()) - 1;
    if (target_ < 0) {
        target_ = 0;
        return;
    }
    const int next = target_ + step_;
    if (next >= 0 && next <= last) {
        target_ = next;
        return;
    }
    switch (loopType) {
        case PathLoop::Once:
            moving_ = false;
            break;
        case PathLoop::Loop:
            target_ = 0;
            break;
        case PathLoop::PingPong:
            step_ = -step_;
            target_ = last > 0 ? target_ + step_ : 0;
            break;
    }
}

void WaypointMover::reached(int index) {
    const Ref<Component> self(this);
    for (std::size_t k = 0; k < events.size() && self && moving_ && !paused_; ++k) {
        if (events[k].waypoint != index) continue;
        const WaypointEvent e = events[k];  // a receiver may change the list
        gameObject().sendMessage(e.operation, e.argument);
    }
    if (self && moving_) advance();
}

void WaypointMover::Update() {
    if (!moving_ || points_.empty()) return;
    if (paused_) {
        if (resumeAt_ < 0.0 || time().time() < resumeAt_) return;
        resume();
    }
    float budget = std::max(0.0f, speed) * time().deltaTime();
    glm::vec3 position = transform().position();
    glm::vec3 heading(0.0f);
    const Ref<Component> self(this);
    for (int guard = 0; budget > 0.0f && moving_ && !paused_ && guard < 10000; ++guard) {
        const glm::vec3 to = targetPoint() - position;
        const float d = glm::length(to);
        if (d > budget) {
            heading = to / d;
            position += heading * budget;
            break;
        }
        if (d > 0.0f) heading = to / d;
        position = targetPoint();
        budget -= d;
        transform().setPosition(position);
        const int arrived = target_ < 0 ? -1 : target_;
        if (arrived < 0) {
            advance();  // reached the start of the path
            reached(0);
        } else {
            reached(arrived);
        }
        if (!self) return;
        if (d == 0.0f && budget > 0.0f && points_.size() == 1) break;
    }
    transform().setPosition(position);
    if (orientToPath && glm::length(heading) > 0.0f) transform().setRotation(lookRotation(heading));
    engine().service<Physics>().markMoved();
}

}  // namespace eng
