#pragma once
// The remote version document, parsed:
//   {"MPlatform": [{"platformname": "Android", "version": 1.2}, {"platformname": "iOS", ...}]}
// Records come in a fixed order: the first for the phone platform, the second for every other.
//
// The text comes from the web, so it is bounded before it is walked: at most kMaxBytes bytes
// and kMaxDepth levels of nesting, every "version" a finite number in 0..kMaxVersion.
// Keys the reader does not know are ignored; a missing key leaves the field at its default
// (an absent "version" reads 0, a "platformname" that is absent or not a text reads ""). A document that breaks any of this is refused whole: the
// result is empty and `error` says what and where, quoting at most a clipped prefix.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/LogText.h"

struct MPlatform {
    std::string platformname;
    double version = 0.0;
};

struct ParsedRootObject;

struct RootObject {
    std::vector<::MPlatform> MPlatform;

    static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;
    static constexpr int kMaxDepth = 8;
    static constexpr double kMaxVersion = 1e9;

    static ParsedRootObject parse(std::string_view text);
};

struct ParsedRootObject {
    std::optional<RootObject> document;
    std::string error;  // empty when `document` is set
};
