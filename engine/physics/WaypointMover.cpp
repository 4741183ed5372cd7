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
    ++starts_;
    startEventsDue_ = false;
    if (moveToPath) {
        target_ = -1;
        return;
    }
    transform().setPosition(points_[0]);
    target_ = 0;
    // Started by a waypoint event: the start point's events wait for the next Update, or an
    // event at waypoint 0 that starts the mover would call itself without end.
    if (inEvents_ > 0)
        startEventsDue_ = true;
    else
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
        case PathLoop::Once: moving_ = false; break;
        case PathLoop::Loop: target_ = 0; break;
        case PathLoop::PingPong:
            step_ = -step_;
            target_ = last > 0 ? target_ + step_ : 0;
            break;
    }
}

// Sends the events of waypoint `index`, then heads for the next one. Returns false when the
// mover is gone or an event started the movement afresh (the caller's state is stale then).
bool WaypointMover::reached(int index) {
    const Ref<Component> self(this);
    const std::uint64_t start = starts_;
    ++inEvents_;
    for (std::size_t k = 0; k < events.size() && self && starts_ == start && moving_ && !paused_; ++k) {
        if (events[k].waypoint != index) continue;
        const WaypointEvent e = events[k];  // a receiver may change the list
        gameObject().sendMessage(e.operation, e.argument);
    }
    if (!self) return false;
    --inEvents_;
    if (starts_ != start) return false;
    if (moving_) advance();
    return true;
}

void WaypointMover::Update() {
    if (!moving_ || points_.empty()) return;
    if (paused_) {
        if (resumeAt_ < 0.0 || time().time() < resumeAt_) return;
        resume();
    }
    if (startEventsDue_) {
        startEventsDue_ = false;
        if (!reached(0) || !moving_ || paused_) return;
    }
    float budget = std::max(0.0f, speed) * time().deltaTime();
    glm::vec3 position = transform().position();
    glm::vec3 heading(0.0f);
    // Points in one place are passed in zero-length hops; a whole lap of them (every point of
    // the path in one place) ends the frame's walk, so each arrival fires its events once.
    const std::size_t n = points_.size();
    const std::size_t lap = loopType == PathLoop::PingPong && n > 1 ? 2 * (n - 1) : n;
    const Ref<Component> self(this);
    std::size_t idleHops = 0;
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
        if (arrived < 0) advance();                 // reached the start of the path
        if (!reached(arrived < 0 ? 0 : arrived)) {  // gone, or started afresh by an event
            return;
        }
        idleHops = d > 0.0f ? 0 : idleHops + 1;
        if (idleHops >= lap) break;
    }
    transform().setPosition(position);
    if (orientToPath && glm::length(heading) > 0.0f) transform().setRotation(lookRotation(heading));
}

}  // namespace eng
