#pragma once
// A screenshot read back for the desktop tests: the PNG that `sniper play --screenshot` wrote,
// as RGB pixels with the top row first (as the file stores it).
#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include <stb_image.h>

namespace testing_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    // The PNG at `path`; no pixels when it cannot be read.
    static Picture read(const std::string& path) {
        Picture p;
        int channels = 0;
        p.pixels.reset(stbi_load(path.c_str(), &p.width, &p.height, &channels, 3));
        return p;
    }

    Rgb at(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels (every second one each way) for which `match` holds, within [x0, x1) x [y0, y1)
    // (-1: to the picture's edge).
    template <class Match>
    int count(Match match, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        int n = 0;
        for (int y = y0; y < (y1 < 0 ? height : y1); y += 2) {
            for (int x = x0; x < (x1 < 0 ? width : x1); x += 2) n += match(at(x, y)) ? 1 : 0;
        }
        return n;
    }
    // Distinct colours among every fourth pixel each way.
    std::size_t distinctColours() const {
        std::set<int> seen;
        for (int y = 0; y < height; y += 4) {
            for (int x = 0; x < width; x += 4) {
                const Rgb c = at(x, y);
                seen.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        }
        return seen.size();
    }
};

}  // namespace testing_support
