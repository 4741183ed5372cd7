/*
 * Writes a finished draw list out as a JSON array in the same order, asking the list itself what a
 * press would reach and readLegibility how each text reads.
 */
#include "engine/ui/ScreenListing.h"

#include <cmath>
#include <string>

#include "engine/ui/Legibility.h"

namespace eng {

nlohmann::json screenListing(const DrawList& list) {
    nlohmann::json out = nlohmann::json::array();
    auto round = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        // Y is flipped to count from the top: on a 1080 high screen a max.y of 1000 becomes 80.
        // "tappable" compares addresses, so the label of a button's own object is interactable but
        // not tappable, since the object's first item takes the press. It does not consult
        // `pressable`.
        nlohmann::json entry{{"path", objectPath(*item.object)},
                             {"kind", drawKindName(item.kind)},
                             {"rect",
                              {round(item.rect.min.x), round(list.screen.y - item.rect.max.y), round(item.rect.max.x),
                               round(list.screen.y - item.rect.min.y)}},
                             {"alpha", round(item.color.a * 100.0f) / 100.0f},
                             {"interactable", item.interactable()},
                             {"tappable", item.interactable() && list.interactableAt(item.rect.center()) == &item}};
        if (item.kind == DrawKind::Text) {
            std::string words;
            for (const TextLine& line : item.text.lines) {
                // The break is added only once some words exist, so leading empty lines leave no
                // trace.
                if (!words.empty()) words += '\n';
                for (const LaidRun& run : line.runs) words += run.text;
            }
            const TextLegibility read = readLegibility(list, i);
            entry["text"] = words;
            entry["px"] = round(read.px);
            entry["contrast"] = std::round(read.contrast * 100.0f) / 100.0f;
            entry["legible"] = item.visible() && read.legible();
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace eng
