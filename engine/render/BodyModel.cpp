/*
 * Turns JSON descriptions of animals into meshes of simple shapes hung on a small skeleton, then
 * works out where each bone goes for a given state and time. loadBodies parses a file and hands
 * the entries to buildBody, which runs build and turns a thrown Fault or JSON exception into an
 * error string. Either way the species ends up in the library, as its built body or as a plain
 * box. build pushes the bones in a fixed order, head 0, legs 1 to 4, tail 5, and its later steps
 * attach parts by those numbers. pose finds bones by name instead, and relies on the pivots and on
 * the bounds that updateBounds left in the mesh.
 */
#include "engine/render/BodyModel.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

// Thrown by the readers below to abandon a whole description; buildBody catches it and passes the
// text on.
struct Fault {
    std::string what;
};

// Only a missing key gives the default; a key of the wrong type or a negative value throws. Zero
// passes, so callers must cope with zero lengths and widths.
float number(const json& object, const char* key, float otherwise, const std::string& part) {
    if (!object.contains(key)) return otherwise;
    const json& v = object.at(key);
    if (!v.is_number()) throw Fault{part + "." + key + " is not a number"};
    const auto f = v.get<float>();
    if (f < 0.0f) throw Fault{part + "." + key + " is below zero"};
    return f;
}

// With positive set, a component below zero throws but zero is accepted, so a region may be flat.
// Centres pass false because they may lie on either side of the origin.
glm::vec3 vec(const json& object, const char* key, const std::string& part, bool positive) {
    if (!object.contains(key)) throw Fault{part + " has no " + key};
    const json& v = object.at(key);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw Fault{part + "." + key + " is not three numbers"};
    const glm::vec3 out(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    if (positive && (out.x < 0.0f || out.y < 0.0f || out.z < 0.0f)) throw Fault{part + "." + key + " is below zero"};
    return out;
}

// Alpha is fixed at 1, and components above 1 are kept as given.
glm::vec4 colour(const json& d, const char* key, glm::vec4 otherwise) {
    if (!d.contains(key)) return otherwise;
    return {vec(d, key, key, true), 1.0f};
}

// Returns a reference into d, so the result lasts no longer than the description it came from.
const json& part(const json& d, const char* key) {
    if (!d.contains(key)) throw Fault{std::string("no ") + key};
    const json& p = d.at(key);
    if (!p.is_object()) throw Fault{std::string(key) + " is not an object"};
    return p;
}

struct Box {
    glm::vec3 center, size;
    glm::vec3 low() const { return center - 0.5f * size; }
    glm::vec3 high() const { return center + 0.5f * size; }
};

Box box(const json& d, const char* key) {
    const json& p = part(d, key);
    return {vec(p, "center", key, false), vec(p, "size", key, true)};
}

// The box shape spans -0.5 to 0.5 on each axis, so size is the full edge length. Scaling acts
// first, which keeps center unscaled.
glm::mat4 cube(glm::vec3 center, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), center), size); }

// The same matrix as cube, but the sphere shape has radius 1, so the second argument is half the
// extent on each axis.
glm::mat4 ball(glm::vec3 center, glm::vec3 radii) { return glm::scale(glm::translate(glm::mat4(1.0f), center), radii); }

Mesh build(const json& d) {
    if (!d.is_object()) throw Fault{"the description is not an object"};
    Mesh m;
    const glm::vec4 coat = colour(d, "coat", {0.6f, 0.45f, 0.3f, 1.0f});
    // The defaults chain: a missing belly takes the coat's colour, and a missing mark takes
    // dark's.
    const glm::vec4 belly = colour(d, "belly", coat);
    const glm::vec4 dark = colour(d, "dark", {0.12f, 0.10f, 0.09f, 1.0f});
    const glm::vec4 horn = colour(d, "horn", {0.85f, 0.80f, 0.70f, 1.0f});
    const glm::vec4 mark = colour(d, "mark", dark);
    // A value that cannot convert throws a JSON exception here, not a Fault; buildBody catches
    // both.
    const int feet = d.contains("feet") ? d.at("feet").get<int>() : 4;
    if (feet != 2 && feet != 4) throw Fault{"feet is neither 2 nor 4"};

    const Box torso = box(d, "torso");
    const Box head = box(d, "head");
    const json& legs = part(d, "legs");
    const Box legBox{vec(legs, "center", "legs", false), vec(legs, "size", "legs", true)};

    // Index of the first bone pushed below; it must stay the first push for head parts to follow
    // the right bone.
    const int headBone = 0;
    m.bones.push_back({"head", -1, {0, torso.high().y - 0.2f * torso.size.y, torso.high().z - 0.1f * torso.size.z}});
    const std::array<const char*, 4> legNames = {"leg.fl", "leg.fr", "leg.bl", "leg.br"};
    const float legWidth = number(legs, "width", 0.2f * legBox.size.x, "legs");
    // The barrel fills the torso box from 30% of its height up to 85%; the thighs hang from its
    // middle down to the knees at the leg box's top, so the box below the barrel is legs.
    const float barrelLow = torso.low().y + 0.3f * torso.size.y;
    const float barrelHeight = 0.55f * torso.size.y;
    // Height of the hips, inside the barrel so that the tops of the legs are buried in it. For a
    // torso from y = 1 to y = 2 the barrel runs from 1.3 to 1.85 and the hips sit at 1.4925.
    const float top = barrelLow + 0.35f * barrelHeight;
    for (int i = 0; i < 4; ++i) {
        // Even indices stand on the -x side, odd ones on +x. The half width taken off keeps the
        // leg's outer side on the box's edge: a box 0.6 wide with legs 0.12 wide puts them 0.24
        // either side of its centre.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (0.5f * legBox.size.x - 0.5f * legWidth) + legBox.center.x;
        const float front = feet == 2 ? 0.6f * legWidth : legWidth;  // a two-legged body's arms are thinner
        const float z = i < 2 ? legBox.high().z - 0.5f * front : legBox.low().z + 0.5f * legWidth;
        // The pivot is the hip, read back by the leg loop further down, which expects leg i at
        // bone 1 + i.
        m.bones.push_back({legNames[static_cast<std::size_t>(i)], -1, {x, top, z}});
    }
    // Pushed even when no tail is described, so the bone count is the same for all built bodies. A
    // described tail replaces this pivot.
    m.bones.push_back({"tail", -1, {0, torso.high().y - 0.25f * torso.size.y, torso.low().z}});

    // The barrel, its belly and the neck.
    const glm::vec3 barrelCentre(torso.center.x, barrelLow + 0.5f * barrelHeight, torso.center.z);
    // Bone -1 means the part belongs to no bone. The last argument is the region, which is chosen
    // separately from the bone.
    m.add(Primitive::Box, cube(barrelCentre, {torso.size.x, barrelHeight, torso.size.z}), coat, -1, "torso");
    // The slab reaches from 0.52 to 0.32 of the barrel's height below its centre. It therefore
    // shows 2% beneath the barrel's underside instead of sharing a face with it.
    m.add(Primitive::Box,
          cube(barrelCentre - glm::vec3(0, 0.42f * barrelHeight, 0),
               {0.85f * torso.size.x, 0.2f * barrelHeight, 0.8f * torso.size.z}),
          belly, -1, "torso");
    // Rounds off the rump: the ball rises 8% of the barrel's height above the back and 3% of the
    // torso's length out behind.
    m.add(Primitive::Sphere,
          ball(barrelCentre + glm::vec3(0, 0.3f * barrelHeight, -0.28f * torso.size.z),
               {0.5f * torso.size.x, 0.28f * barrelHeight, 0.25f * torso.size.z}),
          coat, -1, "torso");
    if (d.contains("hump")) {
        const float h = number(part(d, "hump"), "size", 0.3f, "hump");
        // The ball is centred on the barrel's top, so h is how far the hump stands above the back.
        m.add(Primitive::Sphere,
              ball({torso.center.x, barrelLow + barrelHeight, torso.center.z + 0.28f * torso.size.z},
                   {0.4f * torso.size.x, h, 0.22f * torso.size.z}),
              coat, -1, "torso");
    }
    const float neckWidth =
        d.contains("neck") ? number(part(d, "neck"), "width", 0.35f * head.size.x, "neck") : 0.35f * head.size.x;
    // Half a neck width inside the barrel's top and front, so the neck's open end stays hidden.
    const glm::vec3 neckFoot(torso.center.x, barrelLow + barrelHeight - 0.5f * neckWidth,
                             torso.high().z - 0.5f * neckWidth);
    // The max keeps the neck rising even when the head is held low. With a torso from y = 1 to y =
    // 2, a neck 0.2 wide and a head centred at 1.5, the foot is at 1.75 and the top at 1.9, not
    // 1.5.
    const glm::vec3 neckTop(head.center.x, std::max(head.center.y, torso.high().y - 0.5f * neckWidth),
                            head.center.z - 0.25f * head.size.z);
    // The neck turns with the head bone yet counts towards the torso region.
    m.add(Primitive::Cylinder, between(neckFoot, neckTop, neckWidth), coat, headBone, "torso");
    m.add(Primitive::Sphere, ball(neckTop, glm::vec3(0.5f * neckWidth)), coat, headBone, "torso");

    // The head, the snout, eyes, ears.
    m.add(Primitive::Box, cube(head.center, head.size), coat, headBone, "head");
    if (d.contains("snout")) {
        const json& s = part(d, "snout");
        const float len = number(s, "length", 0.4f * head.size.z, "snout");
        const float w = number(s, "width", 0.6f * head.size.x, "snout");
        const float h = number(s, "height", 0.5f * head.size.y, "snout");
        // The snout's underside is level with the head's, and its back face starts 5% of the
        // head's depth inside the head so that no gap shows.
        const glm::vec3 c(head.center.x, head.low().y + 0.5f * h, head.high().z + 0.5f * len - 0.05f * head.size.z);
        m.add(Primitive::Box, cube(c, {w, h, len}), belly, headBone, "head");
        // Centred on the snout's front face, so half its thickness stands out. It has no region
        // and leaves the head's region bounds alone.
        m.add(Primitive::Box, cube(c + glm::vec3(0, 0.2f * h, 0.5f * len), {0.7f * w, 0.5f * h, 0.06f * len + 0.02f}),
              dark, headBone);
    }
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 eye(head.center.x + side * 0.5f * head.size.x, head.center.y + 0.15f * head.size.y,
                            head.center.z + 0.2f * head.size.z);
        // The cube is centred on the head's side face, so half of it is sunk in. The constant 0.02
        // keeps eyes visible on very small heads.
        m.add(Primitive::Box, cube(eye, glm::vec3(0.02f + 0.12f * head.size.y)), dark, headBone);
    }
    if (d.contains("ears")) {
        const json& e = part(d, "ears");
        const float len = number(e, "length", 0.3f * head.size.y, "ears");
        const float w = number(e, "width", 0.5f * len, "ears");
        // A flap that is not a boolean counts as false; unlike the numbers, it does not fail the
        // description.
        const bool flaps = e.contains("flap") && e.at("flap").is_boolean() && e.at("flap").get<bool>();
        for (float side : {-1.0f, 1.0f}) {
            if (flaps) {
                // broad flat ears hanging at the sides of the head
                const glm::vec3 at(head.center.x + side * (0.5f * head.size.x + 0.04f), head.center.y - 0.05f * len,
                                   head.low().z + 0.15f * head.size.z);
                // The ball is 0.06 thick each way and centred 0.04 outside the head, so its inner
                // side reaches 0.02 into it.
                m.add(Primitive::Sphere, ball(at, {0.06f, 0.5f * len, 0.5f * w}),
                      coat * glm::vec4(0.92f, 0.9f, 0.92f, 1.0f), headBone);
                continue;
            }
            const glm::vec3 foot(head.center.x + side * 0.35f * head.size.x, head.high().y - 0.05f * head.size.y,
                                 head.low().z + 0.25f * head.size.z);
            m.add(Primitive::Cone, between(foot, foot + glm::vec3(side * 0.5f * len, 0.85f * len, -0.2f * len), w),
                  coat, headBone);
        }
    }
    if (d.contains("antlers")) {
        const json& a = part(d, "antlers");
        const float len = number(a, "length", 0.7f, "antlers");
        const float spread = number(a, "spread", 0.6f * len, "antlers");
        // The fraction is dropped: 3.9 gives 3 tines.
        const int tines = static_cast<int>(number(a, "tines", 3.0f, "antlers"));
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 foot(head.center.x + side * 0.25f * head.size.x, head.high().y,
                                 head.low().z + 0.3f * head.size.z);
            // Each tip moves out by half the spread from its own foot, so tip to tip is the spread
            // plus half the head's width.
            const glm::vec3 tip = foot + glm::vec3(side * 0.5f * spread, len, -0.25f * len);
            m.add(Primitive::Cylinder, between(foot, tip, 0.045f + 0.03f * len), horn, headBone);
            // At most six tines are drawn per antler, but they are spaced by the requested number.
            // Three sit at 0.3, 0.5 and 0.7 of the beam; eight would draw six, ending at 0.675.
            for (int t = 0; t < std::min(tines, 6); ++t) {
                const float f = 0.3f + 0.6f * static_cast<float>(t) / static_cast<float>(std::max(tines, 1));
                const glm::vec3 from = glm::mix(foot, tip, f);
                m.add(Primitive::Cone, between(from, from + glm::vec3(side * 0.05f, 0.3f * len, 0.22f * len), 0.06f),
                      horn, headBone);
            }
        }
    }
    // Each list entry makes one cone, with both ends in body space. Nothing is mirrored, so a pair
    // needs two entries.
    for (const char* key : {"horns", "tusks"}) {
        if (!d.contains(key)) continue;
        const json& list = d.at(key);
        if (!list.is_array()) throw Fault{std::string(key) + " is not a list"};
        for (const json& h : list) {
            if (!h.is_object()) throw Fault{std::string(key) + " holds a value that is not an object"};
            const glm::vec3 from = vec(h, "from", key, false), to = vec(h, "to", key, false);
            const float w = number(h, "width", 0.1f, key);
            m.add(Primitive::Cone, between(from, to, w), horn, headBone);
        }
    }
    if (d.contains("trunk")) {
        const json& t = part(d, "trunk");
        const float len = number(t, "length", 1.5f, "trunk");
        const float w = number(t, "width", 0.3f, "trunk");
        glm::vec3 at(head.center.x, head.center.y - 0.1f * head.size.y, head.high().z - 0.1f * head.size.z);
        // Offsets as fractions of the length. The y parts add up to -1, so the trunk's end hangs a
        // full length below its start, while the z parts carry it 0.23 of the length forward.
        const std::array<glm::vec3, 3> steps = {glm::vec3(0, -0.25f, 0.2f), glm::vec3(0, -0.4f, 0.05f),
                                                glm::vec3(0, -0.35f, -0.02f)};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const glm::vec3 next = at + steps[i] * len;
            // Each piece starts where the last ended and is thinner: 1, 0.78 and 0.56 of the
            // width.
            m.add(Primitive::Cylinder, between(at, next, w * (1.0f - 0.22f * static_cast<float>(i))), coat, headBone);
            at = next;
        }
    }
    if (d.contains("mane")) {
        const float s = number(part(d, "mane"), "size", 1.0f, "mane");
        // Centred on the back of the head, with radii larger than the head's half width and half
        // height at size 1, so it shows as a ring around the face.
        m.add(Primitive::Sphere,
              ball({head.center.x, head.center.y - 0.1f * head.size.y, head.low().z},
                   glm::vec3(0.75f * s * head.size.x, 0.8f * s * head.size.y, 0.45f * s * head.size.z)),
              mark, headBone);
    }
    if (d.contains("stripes")) {
        const json& s = part(d, "stripes");
        const int count = std::min(static_cast<int>(number(s, "count", 6.0f, "stripes")), 24);
        const float w = number(s, "width", 0.06f, "stripes");
        for (int i = 0; i < count; ++i) {
            // Stripes sit in the middle of equal slots along the torso: six on a length of 1.2
            // have slots of 0.2 and start 0.1 from the back.
            const float z = torso.low().z + torso.size.z * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            // The stripe is scaled first, then tilted by 0.25 radians, then moved; tilting before
            // the uneven scale would skew it. At 1.02 times the torso's width it stands just clear
            // of the flanks.
            m.add(Primitive::Box,
                  glm::rotate(cube({barrelCentre.x, barrelCentre.y + 0.02f, z}, glm::vec3(1.0f)), 0.25f, {1, 0, 0}) *
                      glm::scale(glm::mat4(1.0f), {1.02f * torso.size.x, 1.0f * barrelHeight, w}),
                  mark, -1);
        }
        // the neck and the legs carry a few too
        m.add(Primitive::Cylinder,
              between(glm::mix(neckFoot, neckTop, 0.3f), glm::mix(neckFoot, neckTop, 0.38f), neckWidth * 1.04f), mark,
              headBone);
        // The band is 4% wider than the neck so that it shows, and shares the head bone so that it
        // turns with the neck.
        m.add(Primitive::Cylinder,
              between(glm::mix(neckFoot, neckTop, 0.62f), glm::mix(neckFoot, neckTop, 0.7f), neckWidth * 1.04f), mark,
              headBone);
    }

    // Legs: an upper and a lower part and a hoof or paw, in the corners of the leg box; a
    // two-legged body has heavy hind legs with long feet and short arms in front.
    for (int i = 0; i < 4; ++i) {
        const int bone = 1 + i;
        const glm::vec3 hip = m.bones[static_cast<std::size_t>(bone)].pivot;
        const bool arm = feet == 2 && i < 2;
        const float w = arm ? 0.6f * legWidth : legWidth;
        // Arms end halfway up the leg box. With a box from y = 0 to 0.8 and a hip at 1.0, an arm's
        // bottom is at 0.4, its elbow at 0.7 and its hand at 0.44.
        const float bottom = arm ? legBox.low().y + 0.5f * legBox.size.y : legBox.low().y;
        const float kneeHeight = arm ? glm::mix(bottom, hip.y, 0.5f) : legBox.high().y;
        const glm::vec3 knee(hip.x, kneeHeight, hip.z + (i < 2 ? 0.0f : -0.04f));
        const glm::vec3 foot(hip.x, bottom + 0.05f * legBox.size.y, hip.z);
        // A standing leg's thigh counts as torso, while an arm is in the legs region over its
        // whole length.
        m.add(Primitive::Cylinder, between(knee, hip, 1.25f * w), coat, bone, arm ? "legs" : "torso");
        m.add(Primitive::Sphere, ball(knee, glm::vec3(0.5f * w)), coat, bone, "legs");
        m.add(Primitive::Cylinder, between(foot, knee, 0.72f * w), i < 2 || feet == 2 ? coat : belly, bone, "legs");
        if (feet == 2 && !arm) {
            // The long foot is centred in the box's depth and covers the middle half of it, not
            // the spot right below the hip.
            const float longFoot = 0.5f * legBox.size.z;
            m.add(Primitive::Box,
                  cube({hip.x, bottom + 0.05f * legBox.size.y, legBox.center.z}, {w, 0.1f * legBox.size.y, longFoot}),
                  dark, bone, "legs");
        } else {
            m.add(Primitive::Box,
                  cube({foot.x, bottom + 0.05f * legBox.size.y, foot.z}, {0.8f * w, 0.1f * legBox.size.y, w}), dark,
                  bone, "legs");
        }
    }
    if (feet == 2) {
        // the leg region reaches as far as the arms and the feet; the box's front corners are the arms'
        m.add(Primitive::Box,
              cube({legBox.center.x, legBox.low().y + 0.05f * legBox.size.y, legBox.low().z + 0.1f * legBox.size.z},
                   {0.2f * legBox.size.x, 0.1f * legBox.size.y, 0.2f * legBox.size.z}),
              dark, -1, "legs");
    }

    // The tail: a root filling its box, an end hanging on.
    if (d.contains("tail")) {
        const json& t = part(d, "tail");
        const Box tail{vec(t, "center", "tail", false), vec(t, "size", "tail", true)};
        const float more = number(t, "length", 0.0f, "tail");
        // Starts 0.1 ahead of the tail box's front so that the root is sunk into the body.
        const glm::vec3 root(tail.center.x, tail.center.y, tail.high().z + 0.1f);
        const glm::vec3 end(tail.center.x, tail.center.y, tail.low().z);
        // The cylinder is round, so the larger of the box's width and height sets its thickness.
        // Bone 5 is the tail pushed above.
        m.add(Primitive::Cylinder, between(root, end, std::max(tail.size.x, tail.size.y) * 1.05f), coat, 5, "tail");
        if (more > 0.0f) {
            const glm::vec3 tip = end + glm::vec3(0, -0.8f * more, -0.45f * more);
            m.add(Primitive::Cylinder, between(end, tip, 0.45f * std::max(tail.size.x, tail.size.y)), coat, 5);
            m.add(Primitive::Sphere, ball(tip, glm::vec3(0.3f * std::max(tail.size.x, tail.size.y))), mark, 5);
        }
        // Moves the pivot to where this tail begins, so swaying does not pull it off the body.
        // Parts are stored in body space and do not shift with it.
        m.bones[5].pivot = root;
    }
    // Must follow the last add, since pose derives the bob and the fall from these bounds.
    m.updateBounds();
    return m;
}

// Rotates about the pivot, which itself stays where it is. Points are rolled first, then pitched,
// then yawed. A positive pitch dips whatever faces +z, so it lowers the head.
glm::mat4 turn(glm::vec3 pivot, float pitch, float yaw, float roll = 0.0f) {
    glm::mat4 r = glm::translate(glm::mat4(1.0f), pivot);
    if (yaw != 0.0f) r = glm::rotate(r, yaw, {0, 1, 0});
    if (pitch != 0.0f) r = glm::rotate(r, pitch, {1, 0, 0});
    if (roll != 0.0f) r = glm::rotate(r, roll, {0, 0, 1});
    return glm::translate(r, -pivot);
}

}  // namespace

// On failure the half-built mesh is dropped and error holds the reason; on success error is empty.
// Exceptions of other types pass through.
BodyBuild buildBody(const json& description) {
    try {
        return {build(description), {}};
    } catch (const Fault& f) {
        return {std::nullopt, f.what};
    } catch (const json::exception& e) {
        return {std::nullopt, e.what()};
    }
}

int loadBodies(const std::string& path, MeshLibrary& library, std::vector<std::string>& faults) {
    std::ifstream in(path);
    if (!in) {
        faults.push_back(path + ": cannot be read");
        return 0;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // lands in the same branch as a wrong top level.
    json all = json::parse(in, nullptr, false);
    if (!all.is_object()) {
        faults.push_back(path + ": not a JSON object of bodies");
        return 0;
    }
    int built = 0;
    for (const auto& [name, description] : all.items()) {
        // This key is reserved for notes in the file, so no species can have that name.
        if (name == "comment") continue;
        BodyBuild b = buildBody(description);
        if (b.mesh) {
            // A name already in the library is replaced, the built-in shapes included.
            library.add(name, std::move(*b.mesh));
            ++built;
            continue;
        }
        std::string fault = path;
        fault += ": body '" + name + "': ";
        fault += b.error;
        fault += "; drawn as a box";
        faults.push_back(std::move(fault));
        Mesh box;
        // Raised by 0.5 so that the unit box stands on y = 0. It has no bones, and it is not
        // counted in the result.
        box.add(Primitive::Box, glm::translate(glm::mat4(1.0f), {0, 0.5f, 0}), {0.72f, 0.58f, 0.40f, 1.0f});
        library.add(name, std::move(box));
    }
    return built;
}

PosedBody pose(const Mesh& body, const BodyPose& p) {
    PosedBody out;
    // Bones start at identity, so one whose name matches nothing below leaves its parts where they
    // were built.
    out.bones.assign(body.bones.size(), glm::mat4(1.0f));
    const float t = p.time + p.seed;
    float gait = 0.0f, rate = 0.0f, headPitch = 0.0f, headYaw = 0.0f, bob = 0.0f;
    switch (p.state) {
        case BodyState::Idle:
            // The clipped second sine gates the first: the head looks around for about half of
            // each 37 units of time and faces straight ahead for the rest.
            headYaw = 0.35f * std::sin(0.45f * t) * std::max(0.0f, std::sin(0.17f * t + 1.0f));
            headPitch = -0.05f * std::sin(0.3f * t);
            break;
        // The head goes down over half a second, 0.45 radians at 0.25 s, and then nibbles by 0.05
        // around 0.9.
        case BodyState::Eat: headPitch = 0.9f * std::min(1.0f, p.stateTime / 0.5f) + 0.05f * std::sin(5.0f * t); break;
        case BodyState::Walk:
            gait = 0.35f;
            rate = 6.0f;
            headPitch = 0.1f;
            bob = 0.01f;
            break;
        case BodyState::Run:
            gait = 0.7f;
            rate = 13.0f;
            headPitch = 0.15f;
            bob = 0.05f;
            break;
        case BodyState::Attack:
            // One half sine: the head dips to 0.5 radians at 0.3 s, is back by 0.6 s, and the
            // clamp keeps it there.
            headPitch = 0.5f * std::sin(std::min(p.stateTime, 0.6f) / 0.6f * 3.14159f);
            gait = 0.2f;
            rate = 8.0f;
            break;
        // Gait and rate stay at zero here; both states are posed after the switch.
        case BodyState::Hit:
        case BodyState::Dead: break;
    }
    const float bodyHeight = body.high.y - body.low.y;
    for (std::size_t i = 0; i < body.bones.size(); ++i) {
        const Bone& b = body.bones[i];
        if (b.name == "head") {
            out.bones[i] = turn(b.pivot, headPitch, headYaw);
        } else if (b.name.rfind("leg.", 0) == 0) {
            // diagonal pairs step together: front left with back right
            const bool pairA = b.name == "leg.fl" || b.name == "leg.br";
            float swing = gait * std::sin(rate * t + (pairA ? 0.0f : 3.14159f));
            // Dead legs stretch apart within a second: a negative pitch swings the front pair
            // forwards, a positive one the hind pair backwards.
            if (p.state == BodyState::Dead) swing = (b.name[4] == 'f' ? -0.3f : 0.3f) * std::min(1.0f, p.stateTime);
            out.bones[i] = turn(b.pivot, swing, 0.0f);
        } else if (b.name == "tail") {
            out.bones[i] =
                turn(b.pivot, 0.0f, 0.25f * std::sin(1.3f * t) + (rate > 0.0f ? 0.3f * std::sin(rate * t) : 0.0f));
        }
    }
    // The absolute value gives two rises per stride and never sinks the body below the ground. A
    // running body 1.0 high rises by up to 0.05.
    if (rate > 0.0f)
        out.root = glm::translate(glm::mat4(1.0f), {0, bob * bodyHeight * std::abs(std::sin(rate * t)), 0});
    if (p.state == BodyState::Hit) {
        // The flinch is a rocking roll that fades out over 0.4 s: at 0.05 s, k is 0.875 and the
        // roll about 0.157 radians.
        const float k = std::max(0.0f, 1.0f - p.stateTime / 0.4f);
        out.root = turn({0, 0, 0}, 0.0f, 0.0f, 0.18f * k * std::sin(p.stateTime * 30.0f));
    }
    if (p.state == BodyState::Dead) {
        // falls onto its side over 0.8 s and stays
        const float f = std::min(1.0f, p.stateTime / 0.8f);
        // Squaring makes the fall speed up: halfway through the time, at 0.4 s, the body has
        // turned only a quarter of the way, about 0.39 radians.
        const float fall = 1.5708f * f * f;
        const float halfWidth = 0.5f * (body.high.x - body.low.x);
        out.root = glm::translate(glm::mat4(1.0f), {0, 0.0f, 0}) * turn({halfWidth * 0.6f, 0, 0}, 0.0f, 0.0f, -fall) *
                   glm::translate(glm::mat4(1.0f), {0, -0.25f * halfWidth * f, 0});
        // Boxes drawn for failed descriptions have no head, so -1 has to be handled. The droop
        // replaces the matrix set in the loop and grows with the fall.
        const int head = body.boneIndex("head");
        if (head >= 0)
            out.bones[static_cast<std::size_t>(head)] =
                turn(body.bones[static_cast<std::size_t>(head)].pivot, 0.5f * f, 0.0f);
    }
    return out;
}

}  // namespace eng
