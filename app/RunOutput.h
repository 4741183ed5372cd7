#pragma once
// What `sniper run` writes to standard output, in the order it happened: the diagnostic log
// lines and the state dumps.
//
// Plain: each log line as it is, each dump as indented JSON. JSON lines (`--jsonl`): one JSON
// object per line, {"t":T,"log":LINE} for a log line and {"t":T,"dump":{...}} for a dump, T
// the real time of the frame in which it was written. Bytes that are not UTF-8 are replaced.
#include <iosfwd>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eng {
class Log;
}

namespace app {

class RunOutput {
public:
    RunOutput(std::ostream& out, bool jsonLines) : out_(out), jsonLines_(jsonLines) {}
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    // Collects every line `log` writes from now on; the log must stop echoing (or be gone)
    // before this output goes.
    void collect(eng::Log& log);
    // Writes the log lines collected so far, stamped with real time `t`.
    void flush(double t);
    // Writes the log lines collected so far, then the dump.
    void dump(double t, const nlohmann::ordered_json& state);

private:
    std::ostream& out_;
    bool jsonLines_;
    std::ostringstream pending_;
};

}  // namespace app
