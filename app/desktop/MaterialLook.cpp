/*
 * Picks a colour for a skin from two names, trying the most specific source first: a thermal
 * material, then a material named exactly after a species, then a species found anywhere in the
 * animal's object name. Both names are put in lower case before they are compared with the table,
 * whose entries must therefore be lower case.
 */
#include "app/desktop/MaterialLook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace app {
namespace {

struct Named {
    std::string_view name;
    glm::vec4 color;
};

const std::array kCoats = {
    Named{"rhinoceros", {0.46f, 0.45f, 0.43f, 1.0f}}, Named{"elephant", {0.52f, 0.51f, 0.52f, 1.0f}},
    Named{"dinosaur", {0.34f, 0.47f, 0.24f, 1.0f}},   Named{"hippo", {0.50f, 0.42f, 0.46f, 1.0f}},
    Named{"zebra", {0.86f, 0.86f, 0.82f, 1.0f}},      Named{"tiger", {0.88f, 0.52f, 0.14f, 1.0f}},
    Named{"stag", {0.52f, 0.34f, 0.19f, 1.0f}},       Named{"deer", {0.64f, 0.45f, 0.27f, 1.0f}},
    Named{"bear", {0.29f, 0.20f, 0.13f, 1.0f}},       Named{"boar", {0.33f, 0.26f, 0.20f, 1.0f}},
    Named{"lion", {0.78f, 0.62f, 0.36f, 1.0f}},       Named{"wolf", {0.47f, 0.47f, 0.48f, 1.0f}},
    Named{"fox", {0.80f, 0.40f, 0.14f, 1.0f}},        Named{"pig", {0.90f, 0.66f, 0.62f, 1.0f}},
};

const glm::vec4 kThermal{1.0f, 0.96f, 0.72f, 0.6f};

std::string lower(std::string_view text) {
    std::string out(text);
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

const Named* coatIn(const std::string& text, bool whole) {
    // The first match in table order wins when a name contains several species.
    for (const Named& coat : kCoats) {
        if (whole ? text == coat.name : text.find(coat.name) != std::string::npos) return &coat;
    }
    return nullptr;
}

}  // namespace

MaterialLook materialLook(std::string_view material, std::string_view animalName) {
    const std::string name = lower(material);
    if (name.find("thermal") != std::string::npos) return {kThermal, true};
    const Named* coat = coatIn(name, true);
    // "Zebra(Clone)" becomes "zebra(clone)", which contains "zebra" and takes that coat.
    if (!coat) coat = coatIn(lower(animalName), false);
    return coat ? MaterialLook{coat->color, false} : MaterialLook{};
}

}  // namespace app
