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
    return std::filesystem::current_path();
}

std::filesystem::path defaultStorePath() {
    std::filesystem::path dataHome = environment("XDG_DATA_HOME");
    if (dataHome.empty() || !dataHome.is_absolute()) dataHome = homeFolder() / ".local" / "share";
    return dataHome / "sniper-hunt" / "save.json";
}

}  // namespace

std::filesystem::path resolveStorePath(const std::optional<std::string>& cliValue) {
    std::filesystem::path path;
    if (cliValue && !cliValue->empty()) {
        path = *cliValue;
    } else if (std::string fromEnv = environment("SNIPER_STORE"); !fromEnv.empty()) {
        path = fromEnv;
    } else {
        path = defaultStorePath();
    }
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    return path;
}

}  // namespace app
