/*
 * Turns the text of a scenario script into time-sorted lists of input events and actions, plus the
 * messages for lines it cannot use. InputScript::parse hands the text line by line to a Parser,
 * which splits each into words, reads the time and passes the words to the reader chosen by the
 * second word. Readers touch no shared state: they return a result or the reason for failing, and
 * the Parser alone writes to the script. Its finish must run after the last line, because it adds
 * the closing error count and does the sorting.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

#include "engine/input/KeyName.h"

namespace eng {

namespace {

using Words = std::vector<std::string_view>;

// The words are views into the line, so they last only as long as the script text; readers copy
// what they keep. Counting '\r' as a blank is what makes CRLF files read like LF ones.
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

// The whole word must be a number: "1.5x" stops before the end and is refused. from_chars takes no
// leading '+', and it does read "inf" and "nan", which the finite test turns away. Line times pass
// through here as well.
std::optional<double> number(std::string_view word) {
    double v = 0.0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // Event values become floats: a number too large for one is as bad as no number.
    if (ec != std::errc() || ptr != end || !std::isfinite(static_cast<float>(v))) return std::nullopt;
    return v;
}

// Rebuilds a name that splitWords cut at its blanks, from `from` up to but not including `to`. One
// space goes between words however many the script had, and an empty range gives an empty string.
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
    InputEvent event;
    // Empty means success; otherwise the event is only a default one and must not be used.
    std::string error;
};

Outcome fail(std::string why) { return {{}, std::move(why)}; }

std::optional<bool> downOrUp(std::string_view word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

Outcome readKey(const Words& w) {
    // The readers get the whole line: w[0] is the time, w[1] the kind, and their own words start
    // at w[2]. In "0.5 key down Left Shift" the name is w[3] and w[4], so it needs at least four
    // words.
    if (w.size() < 4) return fail("expected 'key down|up <key name>'");
    const auto down = downOrUp(w[2]);
    if (!down) return fail("expected 'down' or 'up', got '" + std::string(w[2]) + "'");
    const std::string name = join(w, 3, w.size());
    const auto key = canonicalKeyName(name);
    // The start of this message matters: readLine looks for "unknown key" to tell this failure
    // from a malformed line.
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
        // The count is tested before w[3] and w[4] are touched, so a short line ends in the error
        // and not in a read past the words.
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
        // normalised form, so canonicalKeyName is not needed.
        return {InputEvent::key("mouse" + std::string(which), *down), {}};
    }
    return fail("expected 'mouse move', 'mouse wheel', 'mouse down' or 'mouse up'");
}

Outcome readAxis(const Words& w) {
    // The value is the last word and everything between is the name: "0.7 axis Mouse X 0.5" gives
    // "Mouse X" and 0.5. Four words at least leave one for the name.
    const auto value = w.size() >= 4 ? number(w.back()) : std::nullopt;
    if (!value) return fail("expected 'axis <name> <value>'");
    return {InputEvent::axis(join(w, 2, w.size() - 1), static_cast<float>(*value)), {}};
}

// A gamepad stick axis and where it stands, -1..1.
Outcome readStick(const Words& w) {
    static constexpr std::string_view kSticks[] = {"leftx", "lefty", "rightx", "righty"};
    const auto value = w.size() == 4 ? number(w[3]) : std::nullopt;
    // The missing value is tested first: without it there may be no w[2] to compare and no number
    // to check against the range.
    if (!value || std::find(std::begin(kSticks), std::end(kSticks), w[2]) == std::end(kSticks) || *value < -1.0 ||
        *value > 1.0) {
        return fail("expected 'stick leftx|lefty|rightx|righty <value -1..1>'");
    }
    return {InputEvent::stick(std::string(w[2]), static_cast<float>(*value)), {}};
}

// "3.5" is refused because parsing stops at the dot. The wide type lets readStore see numbers
// beyond 32 bits and answer them with a message of their own.
std::optional<long long> wholeNumber(std::string_view word) {
    long long v = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Each action reader fills the action from the words after the verb, or gives the reason it
// cannot.
using Verb = ScriptAction::Verb;

// The cast to unsigned char is needed because the character tests are undefined for negative
// values, which bytes of non-ASCII text can be.
bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// "Kind.Operation": two identifiers around one dot.
bool isOperationName(std::string_view word) {
    const auto dot = word.find('.');
    return dot != std::string_view::npos && isIdentifier(word.substr(0, dot)) && isIdentifier(word.substr(dot + 1));
}

std::string readPathOnly(const Words& w, ScriptAction& a, const char* form) {
    if (w.size() < 3) return std::string("expected '") + form + "'";
    a.path = join(w, 2, w.size());
    return {};
}

std::string readCall(const Words& w, ScriptAction& a) {
    // The first word shaped like an operation ends the path. "1.0 call Canvas/Main Menu
    // Button.Press 3" stops at w[4]: the path is "Canvas/Main Menu", the name "Button.Press" and
    // the argument "3". If it is w[2] already, the path stays empty.
    std::size_t op = 2;
    while (op < w.size() && !isOperationName(w[op])) ++op;
    if (op == w.size()) return "expected 'call [PATH] KIND.OPERATION [ARG]'";
    a.path = join(w, 2, op);
    a.name = std::string(w[op]);
    a.hasArgument = op + 1 < w.size();
    a.text = join(w, op + 1, w.size());
    return {};
}

std::string readStatic(const Words& w, ScriptAction& a) {
    if (w.size() < 4) return "expected 'static NAME VALUE'";
    a.name = std::string(w[2]);
    a.text = join(w, 3, w.size());
    return {};
}

std::string readStore(const Words& w, ScriptAction& a) {
    const std::string_view what = w.size() > 2 ? w[2] : std::string_view{};
    if (what == "set") {
        const auto value = w.size() == 5 ? wholeNumber(w[4]) : std::nullopt;
        if (!value) return "expected 'store set KEY INTEGER'";
        // 3000000000 parses as a whole number but exceeds 2147483647, so it is refused here before
        // the cast to int could change it.
        if (*value < INT32_MIN || *value > INT32_MAX) return "store values are 32-bit whole numbers";
        // One script word covers two verbs, so this reader replaces the verb that readLine set
        // from the table.
        a.verb = Verb::StoreSet;
        a.name = std::string(w[3]);
        a.integer = static_cast<int>(*value);
        return {};
    }
    if (what == "text") {
        if (w.size() < 5) return "expected 'store text KEY TEXT...'";
        a.verb = Verb::StoreText;
        a.name = std::string(w[3]);
        a.text = join(w, 4, w.size());
        return {};
    }
    return "expected 'store set KEY INTEGER' or 'store text KEY TEXT...'";
}

std::string readActivate(const Words& w, ScriptAction& a) {
    // The flag is taken from the end because the path may hold spaces; four words at least keep
    // the path from being empty.
    const std::string_view flag = w.size() >= 4 ? w.back() : std::string_view{};
    if (flag != "true" && flag != "false") return "expected 'activate PATH true|false'";
    a.path = join(w, 2, w.size() - 1);
    a.flag = flag == "true";
    return {};
}

std::string readTimeScale(const Words& w, ScriptAction& a) {
    const auto scale = w.size() == 3 ? number(w[2]) : std::nullopt;
    if (!scale || *scale < 0.0) return "expected 'timescale X' with X a number, 0 or more";
    a.number = *scale;
    return {};
}

std::string readWallClock(const Words& w, ScriptAction& a) {
    const bool plus = w.size() == 3 && w[2].size() > 1 && w[2][0] == '+';
    // The '+' is cut off since number does not accept one: "+3600" is read as "3600". "+-5" gets
    // through as -5 and is then refused by the sign test.
    const auto seconds = plus ? number(w[2].substr(1)) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > 1e12) return "expected 'wallclock +SECONDS'";
    a.number = *seconds;
    return {};
}

struct ActionForm {
    std::string_view word;
    Verb verb;
    // Returns an empty string on success, else the reason; the action may be partly filled after a
    // failure.
    std::string (*read)(const Words&, ScriptAction&);
};

// A new action needs its row here, and its word also belongs in the list that readLine's
// unknown-word message gives.
const ActionForm kActions[] = {
    {"click", Verb::Click, [](const Words& w, ScriptAction& a) { return readPathOnly(w, a, "click PATH"); }},
    {"call", Verb::Call, readCall},
    {"static", Verb::Static, readStatic},
    {"store", Verb::StoreSet, readStore},
    {"aim", Verb::Aim, [](const Words& w, ScriptAction& a) { return readPathOnly(w, a, "aim PATH"); }},
    {"activate", Verb::Activate, readActivate},
    {"load", Verb::Load,
     [](const Words& w, ScriptAction& a) -> std::string {
         if (w.size() < 3) return "expected 'load SCENE'";
         a.name = join(w, 2, w.size());
         return {};
     }},
    {"timescale", Verb::TimeScale, readTimeScale},
    {"wallclock", Verb::WallClock, readWallClock},
    {"dump", Verb::Dump,
     [](const Words& w, ScriptAction& a) -> std::string {
         for (std::size_t i = 2; i < w.size(); ++i) a.kinds.emplace_back(w[i]);
         return {};
     }},
};

const ActionForm* actionForm(std::string_view word) {
    for (const auto& form : kActions) {
        if (form.word == word) return &form;
    }
    return nullptr;
}

// What one line holds: an event, an action, or the reason it is bad.
struct Line {
    std::optional<InputEvent> event;
    std::optional<ScriptAction> action;
    std::string error;
    std::string unknownKey;  // set when the error is an unknown key name
};

Line readLine(const Words& w) {
    Line out;
    if (w.size() < 2) {
        out.error = "expected an event or an action after the time";
        return out;
    }
    if (const ActionForm* form = actionForm(w[1])) {
        ScriptAction action;
        // Set before the reader runs, so that readStore can still change it.
        action.verb = form->verb;
        out.error = form->read(w, action);
        if (out.error.empty()) out.action = std::move(action);
        return out;
    }
    if (w[1] != "key" && w[1] != "button" && w[1] != "mouse" && w[1] != "axis" && w[1] != "stick") {
        out.error = "unknown event or action '" + std::string(w[1]) +
                    "' (key, button, mouse, axis, stick, click, call, static, store, aim, activate, load, timescale, "
                    "wallclock, dump)";
        return out;
    }
    // The test above let only five words through, so the last branch can only be "axis"; a new
    // event word has to be added in both places.
    Outcome o = w[1] == "key"      ? readKey(w)
                : w[1] == "button" ? readButton(w)
                : w[1] == "mouse"  ? readMouse(w)
                : w[1] == "stick"  ? readStick(w)
                                   : readAxis(w);
    if (!o.error.empty()) {
        // Keeps the name as the script spells it, so that Parser::bad can describe repeats of it
        // once.
        if (w[1] == "key" && o.error.rfind("unknown key", 0) == 0) out.unknownKey = join(w, 3, w.size());
        out.error = std::move(o.error);
        return out;
    }
    out.event = std::move(o.event);
    return out;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An error line quotes the script; a line of megabytes is quoted by its start only.
constexpr std::size_t kMaxMessageBytes = 300;

std::string clipped(const std::string& message) {
    if (message.size() <= kMaxMessageBytes) return message;
    // If a three-byte letter fills bytes 299 to 301, byte 300 is a continuation byte, so the cut
    // moves back to 299 and the letter is left out whole.
    std::size_t cut = kMaxMessageBytes;
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0U) == 0x80U) --cut;  // whole UTF-8 letters
    return message.substr(0, cut) + "... (" + std::to_string(message.size()) + " bytes in all)";
}

class Parser {
public:
    Parser(InputScript& script, std::string_view source) : script_(script), source_(source) {}

    void take(std::size_t lineNumber, std::string_view text) {
        // The comment is cut before splitting, so a '#' ends the line even in the middle of a
        // name.
        const Words words = splitWords(text.substr(0, text.find('#')));
        if (words.empty()) return;
        const auto at = number(words[0]);
        if (!at || *at < 0.0) {
            bad(lineNumber, "expected a time in seconds (0 or more), got '" + std::string(words[0]) + "'", {});
            return;
        }
        Line line = readLine(words);
        if (!line.error.empty()) {
            bad(lineNumber, line.error, line.unknownKey);
            return;
        }
        // Reached only by lines that were accepted, so the time of a bad line has no effect on the
        // order warning.
        noteOrder(lineNumber, *at);
        if (line.event) script_.events.push_back({*at, std::move(*line.event)});
        if (line.action) {
            line.action->at = *at;
            // Kept with the action because sorting loses its place in the file.
            line.action->line = lineNumber;
            script_.actions.push_back(std::move(*line.action));
        }
    }

    void finish() {
        // The count includes repeats of an unknown key: three lines with the same one give one
        // description and "2 more".
        if (script_.badLines > described_) {
            script_.errors.push_back(std::string(source_) + ": " + std::to_string(script_.badLines - described_) +
                                     " more bad lines not described");
        }
        const auto byTime = [](const auto& a, const auto& b) { return a.at < b.at; };
        // The sort must be stable, or lines of equal time could lose their file order.
        std::stable_sort(script_.events.begin(), script_.events.end(), byTime);
        std::stable_sort(script_.actions.begin(), script_.actions.end(), byTime);
    }

private:
    void bad(std::size_t lineNumber, const std::string& what, const std::string& unknownKey) {
        // Counted before either early return, so badLines covers silent lines too.
        ++script_.badLines;
        if (!unknownKey.empty() && !unknownKeys_.insert(unknownKey).second) return;  // said once
        if (described_ >= InputScript::kMaxReported) return;
        ++described_;
        script_.errors.push_back(where(lineNumber) + clipped(what));
    }

    void noteOrder(std::size_t lineNumber, double at) {
        // lastTime_ is the latest time so far, not just the previous one: times 1, 3, 2 warn at 2.
        if (at < lastTime_ && !warnedOrder_) {
            warnedOrder_ = true;
            script_.warnings.push_back(where(lineNumber) + "time " + formatTime(at) +
                                       " is earlier than the line before; lines run sorted by time");
        }
        lastTime_ = std::max(lastTime_, at);
    }

    std::string where(std::size_t lineNumber) const {
        return std::string(source_) + " line " + std::to_string(lineNumber) + ": ";
    }
    static std::string formatTime(double at) {
        // to_string writes six decimals: "1.500000" becomes "1.5", and "2.000000" becomes "2." and
        // then "2".
        std::string s = std::to_string(at);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }

    InputScript& script_;
    std::string_view source_;
    std::set<std::string> unknownKeys_;
    std::size_t described_ = 0;
    double lastTime_ = 0.0;
    bool warnedOrder_ = false;
};

}  // namespace

InputScript InputScript::parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    Parser parser(script, sourceName);
    // Left in place, the mark would stick to the first word and its time would not parse.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the numbers match those of a text editor.
        ++lineNumber;
        const auto newline = text.find('\n');
        parser.take(lineNumber, text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    }
    parser.finish();
    return script;
}

}  // namespace eng
