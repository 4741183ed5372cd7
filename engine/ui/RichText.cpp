/*
 * Turns tagged text into runs of one style. The scan in parseRichText cuts the text at each
 * bracket pair and feeds the pieces to the parser, which keeps a stack of styles: an opening tag
 * pushes a changed copy of the top style, a closing tag removes one, and plain text takes the top
 * style. Brackets that are not a valid tag go through as text.
 */
#include "engine/ui/RichText.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace eng {

namespace {

struct Named {
    std::string_view name;
    glm::vec4 color;
};
// Names are matched exactly, in lower case. The components run from 0 to 1.
constexpr Named kNamed[] = {
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the value with or without double quotes. Each pair of hex digits fills one component, so
// "#FF8000" gives 255, 128 and 0 over 255, and alpha stays 1 unless a fourth pair sets it.
std::optional<glm::vec4> parseColour(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
        glm::vec4 c{1.0f};
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            const int hi = hexDigit(v[i + 1]), lo = i + 2 < v.size() ? hexDigit(v[i + 2]) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            c[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return c;
    }
    for (const Named& n : kNamed) {
        if (n.name == v) return n.color;
    }
    return std::nullopt;
}

// The number must use up the whole value, so "20px" is refused, as are zero, negatives, non-finite
// numbers and sizes above 1000. The copy gives strtof the terminating zero a string_view need not
// have.
std::optional<float> parseSize(std::string_view v) {
    const std::string s(v);
    char* end = nullptr;
    const float n = std::strtof(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(n) || n <= 0.0f || n > 1000.0f) return std::nullopt;
    return n;
}

class Parser {
public:
    Parser(float size, glm::vec4 color) { styles_.push_back({{}, size, color, false}); }

    // Applies the tag between the brackets; false when it is not one of ours.
    bool tag(std::string_view body) {
        if (body == "b") return push('b', [](TextRun& s) { s.bold = true; });
        if (body == "/b") return pop('b');
        if (body == "/size") return pop('s');
        if (body == "/color") return pop('c');
        if (body.substr(0, 5) == "size=") {
            const auto n = parseSize(body.substr(5));
            // A bad value makes this false before anything is pushed, so the caller keeps the tag
            // as text.
            return n && push('s', [&](TextRun& s) { s.size = *n; });
        }
        if (body.substr(0, 6) == "color=") {
            const auto c = parseColour(body.substr(6));
            return c && push('c', [&](TextRun& s) { s.color = *c; });
        }
        return false;
    }

    // Joins text to the last run when the style is equal, so a tag pair with nothing inside splits
    // nothing.
    void text(std::string_view t) {
        if (t.empty()) return;
        const TextRun& style = styles_.back();
        if (!runs_.empty() && runs_.back().size == style.size && runs_.back().color == style.color &&
            runs_.back().bold == style.bold) {
            runs_.back().text += t;
            return;
        }
        runs_.push_back({std::string(t), style.size, style.color, style.bold});
    }

    std::vector<TextRun> take() { return std::move(runs_); }

private:
    template <class F>
    bool push(char kind, F&& change) {
        TextRun next = styles_.back();
        change(next);
        styles_.push_back(next);
        kinds_.push_back(kind);
        return true;
    }
    bool pop(char kind) {
        // Searches from the innermost open tag outwards for one of this kind.
        for (std::size_t i = kinds_.size(); i-- > 0;) {
            if (kinds_[i] != kind) continue;
            kinds_.erase(kinds_.begin() + static_cast<std::ptrdiff_t>(i));
            styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return true;
        }
        return false;
    }

    // The base style sits at index 0 and has no tag, so this is one longer than `kinds_`: the tag
    // at kinds_[i] pushed styles_[i + 1]. push and pop must change both together.
    std::vector<TextRun> styles_;
    std::string kinds_;
    std::vector<TextRun> runs_;
};

}  // namespace

RichText parseRichText(std::string_view text, float size, glm::vec4 color) {
    RichText out;
    Parser parser(size, color);
    // Start of the text not yet handed to the parser. In "a<b>c</b>" the first tag flushes "a" and
    // moves this to 4, the second flushes "c" in bold and moves it to 9, the end.
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '<') continue;
        const std::size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) break;
        const std::string_view body = text.substr(at + 1, close - at - 1);
        // Text before the tag must go in first, while the old style is still on top.
        parser.text(text.substr(plain, at - plain));
        if (parser.tag(body)) {
            plain = close + 1;
        } else {
            if (out.problem.empty()) out.problem = "unknown tag <" + std::string(body) + ">";
            plain = at;  // kept as plain text
            parser.text(text.substr(plain, close + 1 - plain));
            plain = close + 1;
        }
        at = close;
    }
    parser.text(text.substr(plain));
    out.runs = parser.take();
    return out;
}

}  // namespace eng
