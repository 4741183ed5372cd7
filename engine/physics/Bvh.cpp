/*
 * Builds a flat binary tree of boxes over item numbers, refits it in place and measures how loose
 * it has become. The build reorders one scratch list: each step of the recursion owns a contiguous
 * range of it, which either becomes a leaf or is parted in two for its children. Parents lie
 * before their children in the node list, and refit depends on that order.
 */
#include "engine/physics/Bvh.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {
constexpr int kBins = 16;
constexpr std::uint32_t kLeafItems = 2;  // a node this small always becomes a leaf
constexpr std::uint32_t kMaxLeafItems = 8;
constexpr float kTraversalCost = 1.0f;  // relative to one item test
}  // namespace

void Bvh::clear() {
    nodes_.clear();
    items_.clear();
}

// `boxes` is indexed by item number, so it must reach the highest item, not merely match the
// length of `items`.
void Bvh::build(const std::vector<std::uint32_t>& items, const std::vector<Bounds>& boxes) {
    clear();
    if (items.empty()) return;
    std::vector<BuildItem> work;
    work.reserve(items.size());
    for (std::uint32_t item : items) work.push_back({boxes[item], boxes[item].centre(), item});
    // n items give at most n leaves, hence at most 2n - 1 nodes.
    nodes_.reserve(items.size() * 2);
    nodes_.push_back({});
    subdivide(0, work, 0, static_cast<std::uint32_t>(work.size()), 0);
    // Copied only now: leaves store ranges of `work`, whose order is final once the recursion has
    // returned.
    items_.reserve(work.size());
    for (const BuildItem& w : work) items_.push_back(w.item);
}

void Bvh::subdivide(std::uint32_t node, std::vector<BuildItem>& work, std::uint32_t first, std::uint32_t count,
                    int depth) {
    Bounds box, centres;
    for (std::uint32_t k = first; k < first + count; ++k) {
        box.grow(work[k].box);
        centres.grow(work[k].centroid);
    }
    auto makeLeaf = [&] { nodes_[node] = {box.min, first, box.max, count}; };
    if (count <= kLeafItems) return makeLeaf();

    const glm::vec3 extent = centres.size();
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // At least three items get here, so both halves are non-empty: five items part into 2 and 3.
    std::uint32_t mid = first + count / 2;
    bool median = true;
    // A zero extent must not reach the binning, where it would be a divisor.
    if (extent[axis] <= 0.0f || depth >= kMaxDepth) {
        if (count <= kMaxLeafItems) return makeLeaf();
        // All centres coincide (or the tree got deep): split in the middle of the list.
    } else {
        struct Bin {
            Bounds box;
            std::uint32_t count = 0;
        };
        std::array<Bin, kBins> bins{};
        // With an extent of 8 the scale is 2, so a centre 3 past the minimum lands in bin 6.
        const float scale = static_cast<float>(kBins) / extent[axis];
        auto binOf = [&](const BuildItem& w) {
            // Written so that a NaN or infinite bound falls into an end bin instead of
            // converting to an index far outside the bins.
            const float at = (w.centroid[axis] - centres.min[axis]) * scale;
            if (!(at >= 0.0f)) return 0;
            if (!(at < static_cast<float>(kBins - 1))) return kBins - 1;
            return static_cast<int>(at);
        };
        for (std::uint32_t k = first; k < first + count; ++k) {
            Bin& b = bins[static_cast<std::size_t>(binOf(work[k]))];
            b.box.grow(work[k].box);
            ++b.count;
        }
        std::array<float, kBins - 1> leftCost{};
        Bounds acc;
        std::uint32_t n = 0;
        // leftCost[k] prices bins 0 to k as one child: half area times item count.
        for (int k = 0; k < kBins - 1; ++k) {
            acc.grow(bins[k].box);
            n += bins[k].count;
            leftCost[k] = n ? acc.halfArea() * static_cast<float>(n) : 0.0f;
        }
        float bestCost = INFINITY;
        int bestSplit = -1;
        acc = Bounds{};
        n = 0;
        // Split k sends the bins below k left and the rest right. If no cost is below infinity,
        // bestSplit stays -1, nothing goes left and the median takes over.
        for (int k = kBins - 1; k > 0; --k) {
            acc.grow(bins[k].box);
            n += bins[k].count;
            const float cost = leftCost[k - 1] + (n ? acc.halfArea() * static_cast<float>(n) : 0.0f);
            if (cost < bestCost) {
                bestCost = cost;
                bestSplit = k;
            }
        }
        const float area = std::max(box.halfArea(), 1e-12f);
        const float splitCost = kTraversalCost + bestCost / area;
        // Four items in a box of half area 10: a bestCost of 20 gives 1 + 2 = 3, under 4, so they
        // split; 30 gives 4, so they stay a leaf.
        if (count <= kMaxLeafItems && splitCost >= static_cast<float>(count)) return makeLeaf();
        auto split = std::partition(work.begin() + first, work.begin() + first + count,
                                    [&](const BuildItem& w) { return binOf(w) < bestSplit; });
        mid = static_cast<std::uint32_t>(split - work.begin());
        // An empty side would leave the other with the whole range again, so the list is halved
        // instead.
        median = mid == first || mid == first + count;
        if (median) mid = first + count / 2;
    }
    if (median) {
        std::nth_element(
            work.begin() + first, work.begin() + mid, work.begin() + first + count,
            [axis](const BuildItem& a, const BuildItem& b) { return a.centroid[axis] < b.centroid[axis]; });
    }
    // Both slots are taken before recursing, so the children stay adjacent and one index finds the
    // pair.
    const auto left = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({});
    nodes_.push_back({});
    nodes_[node] = {box.min, left, box.max, 0};
    subdivide(left, work, first, mid - first, depth + 1);
    subdivide(left + 1, work, mid, first + count - mid, depth + 1);
}

void Bvh::refit(const std::vector<Bounds>& boxes) {
    // Walking backwards finishes both children before their parent reads their boxes.
    for (std::size_t k = nodes_.size(); k-- > 0;) {
        Node& n = nodes_[k];
        Bounds b;
        if (n.count > 0) {
            for (std::uint32_t i = 0; i < n.count; ++i) b.grow(boxes[items_[n.first + i]]);
        } else {
            const Node& l = nodes_[n.first];
            const Node& r = nodes_[n.first + 1];
            b.grow(Bounds{l.min, l.max});
            b.grow(Bounds{r.min, r.max});
        }
        n.min = b.min;
        n.max = b.max;
    }
}

// The root counts when it is an inner node: a root over two leaves scores 1, a lone leaf 0.
float Bvh::quality() const {
    if (nodes_.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Node& n : nodes_) {
        if (n.count == 0) sum += Bounds{n.min, n.max}.halfArea();
    }
    return sum / std::max(Bounds{nodes_[0].min, nodes_[0].max}.halfArea(), 1e-12f);
}

}  // namespace eng
