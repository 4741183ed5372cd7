#pragma once
// A waypoint mover: walks its object along a path of points at a steady speed.
//
// The path is `waypoints` (world positions), or, when `path` names an object, the positions of
// that object's children in order (read each time movement starts). Movement advances with
// game time in Update, `speed` metres per second along the path; the object faces the way it
// walks when `orientToPath` is set.
//
//   startMove()   begins at waypoint 0 (jumping there, or walking there from where the object
//                 stands when `moveToPath` is set);
//   stop()        ends the movement; the next start begins afresh;
//   pause()       holds the movement where it is until resume();
//   pauseFor(s)   holds it for s seconds of game time (s <= 0: until resume());
//   resume()      carries on from where it was held;
//   enabled       a disabled mover stands still and carries on where it was when enabled again.
// At the end of the path it stops (Once), starts over from waypoint 0 (Loop, walking from the
// last point back to the first) or walks back (PingPong).
//
// Reaching waypoint i (also the start point) sends each event registered for i to the object:
// `gameObject().sendMessage(operation, argument)`, in list order; an event that pauses or stops
// the mover takes effect at once. An event that calls startMove() restarts at once, but the
// start point's events then fire at the next Update (not from inside the event). Points that
// lie in one place are each reached once per frame at most: a lap of zero-length hops ends
// the frame's walk.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace eng {

class GameObject;

struct WaypointEvent {
    int waypoint = 0;
    std::string operation;
    Value argument;
};

enum class PathLoop { Once, Loop, PingPong };

class WaypointMover : public Component {
public:
    std::vector<glm::vec3> waypoints;
    Ref<GameObject> path;
    float speed = 5.0f;
    PathLoop loopType = PathLoop::Loop;
    bool onStart = false;
    bool moveToPath = false;
    bool orientToPath = true;
    std::vector<WaypointEvent> events;

    void startMove();
    void stop();
    void pause() { pauseFor(0.0f); }
    void pauseFor(float seconds);
    void resume();
    void changeSpeed(float metresPerSecond) { speed = metresPerSecond; }
    void setPath(std::vector<glm::vec3> points);
    void setPath(GameObject& container);

    bool isMoving() const { return moving_; }
    bool isPaused() const { return paused_; }
    // The waypoint walked toward (or -1 while walking to the path's start).
    int targetWaypoint() const { return target_; }

    void Start() override;
    void Update() override;

private:
    void readPath();
    bool reached(int index);
    void advance();
    glm::vec3 targetPoint() const;

    std::vector<glm::vec3> points_;
    int target_ = 0;
    int step_ = 1;
    bool moving_ = false;
    bool paused_ = false;
    double resumeAt_ = -1.0;
    std::uint64_t starts_ = 0;     // counts startMove calls
    int inEvents_ = 0;             // > 0 while waypoint events are being sent
    bool startEventsDue_ = false;  // started from an event: waypoint 0's events wait for Update
};

}  // namespace eng
