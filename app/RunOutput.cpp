/*
 * Buffers log text in memory and writes it out on flush; a dump flushes first, so the log lines
 * that led up to a state come out ahead of it, either as plain text or as JSON lines.
 */
#include "app/RunOutput.h"

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/script/StateDump.h"

namespace app {
namespace {

std::string text(const nlohmann::ordered_json& j, int indent = -1) {
    return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void RunOutput::collect(eng::Log& log) { log.echoTo(&pending_); }

void RunOutput::flush(double t) {
    const std::string lines = pending_.str();
    pending_.str({});
    if (!jsonLines_) {
        out_ << lines;
        return;
    }
    std::size_t from = 0;
    while (from < lines.size()) {
        const std::size_t end = lines.find('\n', from);
        // Without a final newline `end` is npos, and npos - from still exceeds what is left, so
        // substr takes the whole rest: "a\nb" gives "a", then "b".
        const std::string line = lines.substr(from, end - from);
        from = end == std::string::npos ? lines.size() : end + 1;
        out_ << text(nlohmann::ordered_json{{"t", eng::StateDump::seconds(t)}, {"log", line}}) << '\n';
    }
}

void RunOutput::dump(double t, const nlohmann::ordered_json& state) {
    flush(t);
    if (jsonLines_) {
        out_ << text(nlohmann::ordered_json{{"t", eng::StateDump::seconds(t)}, {"dump", state}}) << '\n';
    } else {
        out_ << text(state, 2) << '\n';
    }
}

}  // namespace app
