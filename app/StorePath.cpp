/*
 * Chooses the path of the save and prepares its folder. resolveStorePath() passes a path named by
 * the user, on the command line or in the environment, through faultOf(); without one it takes
 * defaultStorePath(), which builds on homeFolder() when XDG_DATA_HOME is no use. Only a path named
 * by the user can be refused.
 */
#include "app/StorePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace app {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    // Last resort, when the password database gives no folder either.
    return std::filesystem::current_path();
}

std::filesystem::path defaultStorePath() {
    std::filesystem::path dataHome = environment("XDG_DATA_HOME");
    if (dataHome.empty() || !dataHome.is_absolute()) dataHome = homeFolder() / ".local" / "share";
    return dataHome / "sniper-hunt" / "save.json";
}

// The fault of a save path named by the user, or "".
std::string faultOf(const std::string& value) {
    if (value.empty()) return "is empty";
    const std::filesystem::path path = value;
    const std::filesystem::path last = path.filename();
    if (last.empty() || last == "." || last == "..") return "ends in a folder, not a file name";
    std::error_code ec;
    // With an error code, a path that does not exist yet gives false instead of throwing, so a new
    // save file is accepted.
    if (std::filesystem::is_directory(path, ec)) {
        return "is a folder, not a file (name a file in it, such as save.json)";
    }
    return "";
}

}  // namespace

std::optional<std::filesystem::path> resolveStorePath(const std::optional<std::string>& cliValue,
                                                      std::string& problem) {
    std::filesystem::path path;
    const std::string fromEnv = environment("SNIPER_STORE");
    // Testing whether the option was given, not what it holds, makes an empty --store win over
    // SNIPER_STORE and be refused.
    if (cliValue || !fromEnv.empty()) {
        const std::string& value = cliValue ? *cliValue : fromEnv;
        if (std::string fault = faultOf(value); !fault.empty()) {
            problem = std::string(cliValue ? "--store" : "SNIPER_STORE") + " '" + value + "' " + fault;
            return std::nullopt;
        }
        path = value;
    } else {
        path = defaultStorePath();
    }
    // A bare "save.json" has no parent, so there is nothing to create.
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    return path;
}

}  // namespace app
