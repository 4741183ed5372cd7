#pragma once
// The system calls the save's writers go through. Production code uses the real ones; a test
// installs its own (to record the order of calls, or to make one fail as a full disk would)
// for as long as a ScopedFileOps lives.
#include <sys/types.h>

#include <cstddef>

namespace eng {

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);

    // The calls in force (the real ones unless a test installed others).
    static FileOps& current();
};

// Installs `ops` until destroyed; restores what was in force before. Not thread-safe: tests
// install it before any store works.
class ScopedFileOps {
public:
    explicit ScopedFileOps(FileOps& ops);
    ~ScopedFileOps();
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

private:
    FileOps* previous_;
};

}  // namespace eng
