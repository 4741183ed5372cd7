/*
 * Turns a timed input script into events plus error lines. The parser takes the text one line at a
 * time, cuts off the comment, splits the rest into words and checks the time in word 0; word 1
 * then picks the reader that builds the event. The readers share one indexing, with the time at 0,
 * and pass failures back as text, so one bad line never stops the lines after it. Words are views
 * into the script text, which must stay alive while they are used; names are copied when an event
 * is built.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/input/KeyName.h"

namespace eng {

namespace {

using Words = std::vector<std::string_view>;

Words splitWords(std::string_view line) {
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The whole word must be a number: "0.5s" is refused because parsing stops before its end, and
// "+1" because from_chars takes no leading plus. The words "inf" and "nan" do parse, and are
// turned away by the finite test.
std::optional<double> number(std::string_view word) {
    double v = 0.0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // Event values become floats: a number too large for one is as bad as no number.
    if (ec != std::errc() || ptr != end || !std::isfinite(static_cast<float>(v))) return std::nullopt;
    return v;
}

// Joins words [from, to) with single spaces, so a name typed with several spaces or tabs between
// its words comes out with one.
std::string join(const Words& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

// Each reader turns the words after the time into an event, or gives the reason it cannot.
struct Outcome {
    // An empty error means the event is valid. On failure the event is only a default KeyDown
    // without a name, so the error has to be tested first.
    InputEvent event;
    std::string error;
};

Outcome fail(std::string why) { return {{}, std::move(why)}; }

std::optional<bool> downOrUp(std::string_view word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

Outcome readKey(const Words& w) {
    if (w.size() < 4) return fail("expected 'key down|up <key name>'");
    const auto down = downOrUp(w[2]);
    if (!down) return fail("expected 'down' or 'up', got '" + std::string(w[2]) + "'");
    const std::string name = join(w, 3, w.size());
    // Key names are normalised here, so a misspelt key is reported with its line number instead of
    // being queued as an event.
    const auto key = canonicalKeyName(name);
    if (!key) return fail("unknown key '" + name + "'");
    return {InputEvent::key(*key, *down), {}};
}

Outcome readButton(const Words& w) {
    if (w.size() < 4) return fail("expected 'button down|up <button name>'");
    const auto down = downOrUp(w[2]);
    if (!down) return fail("expected 'down' or 'up', got '" + std::string(w[2]) + "'");
    return {InputEvent::button(join(w, 3, w.size()), *down), {}};
}

Outcome readMouse(const Words& w) {
    const std::string_view what = w.size() > 2 ? w[2] : std::string_view{};
    if (what == "move") {
        // The word count is tested before w[3] and w[4] are touched, and it must match exactly: a
        // third number makes the line an error.
        const auto dx = w.size() == 5 ? number(w[3]) : std::nullopt;
        const auto dy = w.size() == 5 ? number(w[4]) : std::nullopt;
        if (!dx || !dy) return fail("expected 'mouse move <dx> <dy>'");
        return {InputEvent::mouseMove(static_cast<float>(*dx), static_cast<float>(*dy)), {}};
    }
    if (what == "wheel") {
        const auto notches = w.size() == 4 ? number(w[3]) : std::nullopt;
        if (!notches) return fail("expected 'mouse wheel <notches>'");
        return {InputEvent::wheel(static_cast<float>(*notches)), {}};
    }
    if (const auto down = downOrUp(what)) {
        const std::string_view which = w.size() == 4 ? w[3] : std::string_view{};
        if (which != "left" && which != "right" && which != "middle") {
            return fail("expected 'mouse down|up left|right|middle'");
        }
        // The three accepted words give "mouseleft", "mouseright" and "mousemiddle", already in
        // normalised form, so no lookup is needed.
        return {InputEvent::key("mouse" + std::string(which), *down), {}};
    }
    return fail("expected 'mouse move', 'mouse wheel', 'mouse down' or 'mouse up'");
}

Outcome readAxis(const Words& w) {
    // The value is the last word, since the name may have spaces. In "0.7 axis Look Pad 0.5" the
    // name is words 2 and 3, "Look Pad". Requiring four words keeps the name from being empty.
    const auto value = w.size() >= 4 ? number(w.back()) : std::nullopt;
    if (!value) return fail("expected 'axis <name> <value>'");
    return {InputEvent::axis(join(w, 2, w.size() - 1), static_cast<float>(*value)), {}};
}

Outcome readEvent(const Words& w) {
    if (w.size() < 2) return fail("expected an event after the time");
    if (w[1] == "key") return readKey(w);
    if (w[1] == "button") return readButton(w);
    if (w[1] == "mouse") return readMouse(w);
    if (w[1] == "axis") return readAxis(w);
    return fail("unknown event '" + std::string(w[1]) + "' (key, button, mouse or axis)");
}

}  // namespace

InputScript InputScript::parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so reported numbers match the script
        // as an editor shows it.
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        line = line.substr(0, line.find('#'));
        const Words words = splitWords(line);
        if (words.empty()) continue;

        const auto at = number(words[0]);
        Outcome out = at && *at >= 0.0 ? readEvent(words)
                                       : fail("expected a time in seconds (0 or more), got '" +
                                              std::string(words[0]) + "'");
        if (!out.error.empty()) {
            script.errors.push_back(std::string(sourceName) + " line " + std::to_string(lineNumber) + ": " +
                                    out.error);
            continue;
        }
        // The time is known to be present here, because a missing one produced an error above.
        // Events are kept in script order, not sorted by time.
        script.events.push_back({*at, std::move(out.event)});
    }
    return script;
}

}  // namespace eng
