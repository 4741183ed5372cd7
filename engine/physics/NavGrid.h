#pragma once
// The walkable ground for navigation agents: `engine.service<NavGrid>()`.
//
// A grid of square cells (kCell metres) over the ground (x, z), kept per agent body (radius,
// height) and built lazily, tile by tile (kTileCells × kTileCells cells), from the static
// colliders the physics service holds. The agent's body is an upright capsule of `radius` from
// kStepHeight to `height` over the ground (lower obstacles are stepped over, higher ones walked
// under). A cell is blocked when an obstacle comes within kMargin of that body standing at the
// cell's centre (over no ground: a body as tall as the obstacle). kMargin is half a cell's
// diagonal, so the body anywhere in a free cell touches no obstacle: an agent that walks only
// through free cells never touches one.
//
// Obstacles are the colliders that stay put: enabled, solid (not triggers), not ground, not
// seen moving, without a Rigidbody and not on (or under) an object that walks itself (a
// navigation agent, a character mover, a waypoint mover). Animals and the player are not
// obstacles; rocks, trees and buildings are. A tile is checked again when the still world
// changed (PhysicsWorld::staticVersion) and rebuilt only when its own obstacles changed.
//
// findPath first checks the straight line over the grid when `to` lies within a window's reach
// (the open field needs no search), else
// runs A* (8 neighbours, no corner cutting, the distance estimate weighted ×2 for speed among
// rocks and trees) from the cell under `from` toward `to` within a window of kWindowCells cells a
// side around them and `nodeBudget` expanded cells, then pulls the cell chain tight with straight
// checks over the grid at its turns. The result says how far it got:
//   Complete  the corners end at `to`;
//   Nearest   `to` cannot be reached: the corners end at the reachable cell nearest to it (the
//             search ran out of cells, or a flood from the goal ended without reaching the
//             window's edge: a pen; when `to` lies in a blocked cell, the free cell nearest to
//             it within kGoalCells is the goal instead);
//   Partial   the node budget or the window cut the search short: the corners end at the
//             searched cell nearest to `to`; a search from there may get further;
//   Stuck     no free cell within kEscapeCells of `from`: no corners.
// A `from` in a blocked cell (an agent placed against a rock) first steps straight to the
// nearest free cell. Deterministic: the same world and request give the same corners.
// The physics world is brought up to date at the first use in each pass of the frame (the still
// world does not move within a pass).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/EngineService.h"
#include "engine/physics/ColliderId.h"

namespace eng {

class Engine;
class Physics;

class NavGrid final : public EngineService {
public:
    static constexpr float kCell = 0.5f;        // metres
    static constexpr int kTileCells = 16;       // cells a tile side
    static constexpr float kMargin = 0.3536f;   // half a cell's diagonal, metres
    static constexpr float kStepHeight = 0.3f;  // lower obstacles are stepped over, metres
    static constexpr int kWindowCells = 256;    // largest search window side, cells
    static constexpr int kEscapeCells = 8;      // how far a blocked start looks for a free cell
    static constexpr int kGoalCells = 32;       // how far a blocked goal looks for a free cell

    struct Body {
        float radius = 0.5f;  // metres
        float height = 2.0f;  // metres
    };
    enum class Status { Complete, Nearest, Partial, Stuck };
    struct Path {
        Status status = Status::Stuck;
        std::vector<glm::vec3> corners;  // the points to walk through, in order (y: as given)
        int expanded = 0;                // cells the search expanded
    };

    explicit NavGrid(Engine& engine);

    // Cells A* may expand per search (default 1024); searches that need more end Partial.
    int nodeBudget = 1024;

    // Fills `out` (its vector reused) with the way from `from` toward `to` for `body`.
    void findPath(glm::vec3 from, glm::vec3 to, const Body& body, Path& out);
    // Whether the cell under `p` is blocked for `body`.
    bool blocked(glm::vec3 p, const Body& body);
    // Whether the straight way from `a` to `b` crosses only free cells.
    bool clearLine(glm::vec3 a, glm::vec3 b, const Body& body);

    // Forgets every tile: they are built again where searches next need them.
    void clear() { layers_.clear(); }
    int order() const override { return kServiceOrderPhysics + 1; }
    void frameStart() override { passBegan_ = true; }
    void fixedStep() override { passBegan_ = true; }
    void afterUpdate() override { passBegan_ = true; }
    void afterLateUpdate() override { passBegan_ = true; }

    // Tiles built or rebuilt so far (a cache check for tests and the benchmark).
    std::uint64_t tilesBuilt() const { return tilesBuilt_; }

private:
    struct Tile {
        std::uint64_t bits[kTileCells * kTileCells / 64] = {};
        std::uint64_t signature = 0;    // of the obstacles it was built from
        std::uint64_t ground = 0;       // of the ground samples it was built over
        std::uint64_t version = 0;      // the still world's version it was last checked at
        float low = 0.0f, high = 0.0f;  // the heights an obstacle must reach into to matter
        bool built = false;
    };
    struct Layer {
        Body body;
        std::unordered_map<std::uint64_t, Tile> tiles;
        // The tiles used last, by their x and z modulo 8: a search window (16 tiles a side) finds
        // most of its tiles here without the map, and neighbours never share a slot.
        std::uint64_t recentKey[64];
        Tile* recent[64] = {};
    };
    struct Cell {
        int x, z;
    };

    Layer& layerFor(const Body& body);
    Tile& tileAt(Layer& layer, int tx, int tz);
    void refresh(Layer& layer, Tile& tile, int tx, int tz);
    void build(Layer& layer, Tile& tile, int tx, int tz);
    void readGround(Layer& layer, Tile& tile, int x0, int z0);
    std::uint64_t groundSignature(int x0, int z0) const;
    bool isObstacle(ColliderId id) const;
    bool blockedCell(Layer& layer, int cx, int cz);
    bool clearCells(Layer& layer, glm::vec3 a, glm::vec3 b);
    bool freeNear(Layer& layer, glm::vec3 p, int rings, Cell& out);
    bool goalEnclosed(Layer& layer, Cell goal, int wx, int wz);
    Status search(Layer& layer, Cell start, Cell goal, glm::vec3 to, Cell& reached, int& expanded);
    void smooth(Layer& layer, glm::vec3 from, glm::vec3 end, std::vector<glm::vec3>& corners);

    Engine& engine_;
    Physics* physics_ = nullptr;
    std::vector<std::unique_ptr<Layer>> layers_;  // held apart: each keeps pointers into its own tiles
    std::uint64_t tilesBuilt_ = 0;
    // Search scratch, kept between searches.
    struct Node {  // one window cell; what a search reads of a cell lies together
        float g;
        std::uint32_t parent;
        std::uint32_t stamp = 0;  // searchStamp_ when g, parent and closed were set
        std::uint32_t known = 0;  // searchStamp_ when wall was read from the tiles
        std::uint8_t closed, wall;
    };
    std::vector<Node> nodes_;
    std::uint32_t searchStamp_ = 0;
    // Open cells by estimated cost: each bucket's top entry, each entry the one filed before it.
    struct OpenEntry {
        std::uint32_t cell, next;
    };
    static constexpr std::uint32_t kNoEntry = 0xffffffffu;
    std::vector<std::uint32_t> bucketTop_;
    std::vector<OpenEntry> open_;
    std::vector<Cell> chain_, flood_;
    std::vector<ColliderId> ids_;
    float ground_[kTileCells * kTileCells] = {};  // the tile being checked: ground under each cell
    bool groundKnown_[kTileCells * kTileCells] = {};
    std::uint64_t version_ = 0;
    bool passBegan_ =
        true;  // the physics world is brought up to date at the first use in a pass  // the still world's version for the call under way
};

}  // namespace eng
