#pragma once
// Where `sniper play` finds a display in the desktop tests: SDL's offscreen video driver (no X
// server) first; when it gives no OpenGL 3.3 core context (exit 3), the same run under Xvfb
// (`xvfb-run`, SDL's x11 driver) if Xvfb is installed. Tests skip, naming both reasons, only
// when neither works.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/SniperProgram.h"

namespace testing_support {

// The xvfb-run program on PATH, or empty.
inline std::string findXvfbRun() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / "xvfb-run";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

class DesktopProgram : public SniperProgram {
protected:
    // `sniper ARGS...` on the first display that works. Empty when none does; `whyNot` then
    // says what each one answered.
    std::optional<Result> play(const std::vector<std::string>& args, std::string& whyNot) {
        if (xvfbOnly_) return underXvfb(args, whyNot);
        env["SDL_VIDEODRIVER"] = "offscreen";
        Result r = sniper(args);
        if (r.exitCode != 3) return r;
        whyNot = "SDL's offscreen video driver: " + r.err;
        return underXvfb(args, whyNot);
    }

    // Runs every later play() under Xvfb only (the fallback's own test).
    void forceXvfb() { xvfbOnly_ = true; }

private:
    std::optional<Result> underXvfb(const std::vector<std::string>& args, std::string& whyNot) {
        const std::string xvfbRun = findXvfbRun();
        if (xvfbRun.empty()) {
            whyNot += (whyNot.empty() ? "" : "; ") + std::string("Xvfb: xvfb-run is not installed");
            return std::nullopt;
        }
        env["SDL_VIDEODRIVER"] = "x11";
        std::vector<std::string> argv = {xvfbRun, "-a", "-s", "-screen 0 1280x720x24", SNIPER_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        Result r = run(argv);
        env["SDL_VIDEODRIVER"] = "offscreen";
        if (r.exitCode != 3 && !(r.exitCode != 0 && r.err.find("xvfb-run") != std::string::npos)) return r;
        whyNot += (whyNot.empty() ? "" : "; ") + std::string("Xvfb: ") + r.err;
        return std::nullopt;
    }

    Result run(std::vector<std::string> argv) {
        std::vector<std::string> envTexts = childEnvironment(env);
        const std::filesystem::path out = dir / "xvfb.stdout", err = dir / "xvfb.stderr";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            std::vector<char*> a = pointers(argv);
            std::vector<char*> e = pointers(envTexts);
            ::execve(a[0], a.data(), e.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        Result r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }

    bool xvfbOnly_ = false;
};

}  // namespace testing_support
