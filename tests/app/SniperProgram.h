#pragma once
// Runs the real `sniper` program in a child process, with HOME pointed into a temp folder so
// the user's own data is never touched, and captures its exit code and output.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/store/TempFolder.h"

extern char** environ;

namespace testing_support {

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::vector<std::string> childEnvironment(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (name != "SNIPER_STORE" && name != "XDG_DATA_HOME" && name != "HOME") env.push_back(entry);
    }
    for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
    return env;
}

inline std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

class SniperProgram : public testing::Test {
protected:
    TempFolder dir;
    std::filesystem::path store = dir / "save.json";
    std::map<std::string, std::string> env{{"HOME", (dir / "home").string()}};

    // A `sniper` process started and not yet waited for.
    struct Child {
        pid_t pid = -1;
        std::filesystem::path out;
        std::filesystem::path err;
    };

    // `sniper ARGS...` with the test's environment, run to its end.
    Result sniper(std::vector<std::string> args) { return finish(start(std::move(args))); }

    // Starts `sniper ARGS...` without waiting; each child running at once needs its own `name`
    // for its output files.
    Child start(std::vector<std::string> args, const std::string& name = "sniper") {
        args.insert(args.begin(), SNIPER_EXE);
        std::vector<std::string> envTexts = childEnvironment(env);
        Child child{-1, dir / (name + ".stdout"), dir / (name + ".stderr")};
        child.pid = ::fork();
        if (child.pid == 0) {
            ::dup2(::open(child.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            ::dup2(::open(child.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            std::vector<char*> argv = pointers(args);
            std::vector<char*> envp = pointers(envTexts);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        return child;
    }

    Result finish(const Child& child) {
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        Result r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = readFile(child.out);
        r.err = readFile(child.err);
        std::filesystem::remove(child.out);
        std::filesystem::remove(child.err);
        return r;
    }
};

}  // namespace testing_support
