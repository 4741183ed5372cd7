/*
 * Forwards file system calls to the platform through virtual methods that a substitute can
 * override. ScopedFileOps objects nest through the shared pointer `installed`: each one remembers
 * the previous value and puts it back, so they must be destroyed in reverse order of creation.
 */
#include "engine/store/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng {
namespace {

FileOps& realOps() {
    static FileOps ops;
    return ops;
}

// Null means that current() falls back to realOps().
FileOps* installed = nullptr;

}  // namespace

int FileOps::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::rename(const char* from, const char* to) { return std::rename(from, to); }
int FileOps::unlink(const char* path) { return ::unlink(path); }

FileOps& FileOps::current() { return installed ? *installed : realOps(); }

ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(installed) { installed = &ops; }
ScopedFileOps::~ScopedFileOps() { installed = previous_; }

}  // namespace eng
