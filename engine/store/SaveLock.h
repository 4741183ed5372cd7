#pragma once
// Keeps two processes from writing one save at the same time (advisory flock locks, Linux).
//
// Two lock files sit beside the save and are never deleted (removing a lock file while
// someone waits on it would let two holders in):
//   "<file>.lock"        held (exclusive) by whoever may write the save: the game for its
//                        whole run, the save command for one load-change-write;
//   "<file>.lock-queue"  held by the save command while it works, so that save commands wait
//                        their turn instead of failing; a starting game takes it for an
//                        instant, to tell "an edit is under way" (it waits) from "another game
//                        runs" (it does not).
// Taking "<file>.lock" never waits; only the queue does, and it is held for short edits only.
// A lock goes when its holder ends, even by kill -9.
//
// `file` is the save's real path (after followLinks), so every way to name it shares the lock.
#include <filesystem>
#include <string>

namespace eng {

class SaveLock {
public:
    enum class Holder {
        Game,  // for a whole run
        Edit,  // one load-change-write of the save command (waits for other edits)
    };
    enum class State {
        Held,         // this process may write the save
        InUse,        // a running game holds the save
        Unavailable,  // the lock files could not be opened (`error` says why); nobody is locked out
    };

    SaveLock(const std::filesystem::path& file, Holder holder);
    ~SaveLock();  // releases the lock
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    State state() const { return state_; }
    const std::string& error() const { return error_; }

    static std::filesystem::path lockPathFor(const std::filesystem::path& file);
    static std::filesystem::path queuePathFor(const std::filesystem::path& file);

private:
    int lockFd_ = -1;
    int queueFd_ = -1;  // kept only by an edit that holds the lock
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace eng
