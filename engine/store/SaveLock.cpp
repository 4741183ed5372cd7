#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace eng {
namespace {

// Read-only is enough for flock, and works when the lock file exists in a read-only folder.
int openLockFile(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) error = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
    return fd;
}

// 0 or the errno.
int lockFile(int fd, int operation) {
    int rc = 0;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path path = file;
    path += suffix;
    return path;
}

}  // namespace

std::filesystem::path SaveLock::lockPathFor(const std::filesystem::path& file) { return withSuffix(file, ".lock"); }
std::filesystem::path SaveLock::queuePathFor(const std::filesystem::path& file) {
    return withSuffix(file, ".lock-queue");
}

SaveLock::SaveLock(const std::filesystem::path& file, Holder holder) {
    queueFd_ = openLockFile(queuePathFor(file), error_);
    if (queueFd_ >= 0) lockFd_ = openLockFile(lockPathFor(file), error_);
    if (lockFd_ >= 0) {
        // The queue first, always: whoever holds the lock without the queue is a game.
        int err = lockFile(queueFd_, LOCK_EX);
        if (err == 0) err = lockFile(lockFd_, LOCK_EX | LOCK_NB);
        if (err == 0) {
            state_ = State::Held;
        } else if (err == EWOULDBLOCK) {
            state_ = State::InUse;
        } else {
            error_ = "cannot lock " + lockPathFor(file).string() + ": " + std::strerror(err);
        }
    }
    if (state_ != State::Held || holder == Holder::Game) closeFd(queueFd_);
    if (state_ != State::Held) closeFd(lockFd_);
}

SaveLock::~SaveLock() {
    // The lock before the queue: the next edit in the queue must find the lock free.
    closeFd(lockFd_);
    closeFd(queueFd_);
}

}  // namespace eng
