#include "engine/store/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <system_error>

namespace eng {
namespace {

std::string describeErrno(std::string_view what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Closes the descriptor when it goes out of scope (every early return below).
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result (close can report a delayed write error).
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeAndSyncTemp(const std::filesystem::path& temp, std::string_view bytes, std::string& error) {
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.get() < 0) {
        error = describeErrno("cannot create", temp, errno);
        return false;
    }
    if (!writeAll(fd.get(), bytes)) {
        error = describeErrno("cannot write", temp, errno);
        return false;
    }
    if (::fsync(fd.get()) != 0) {
        error = describeErrno("cannot flush", temp, errno);
        return false;
    }
    if (fd.close() != 0) {
        error = describeErrno("cannot close", temp, errno);
        return false;
    }
    return true;
}

bool syncDirectory(const std::filesystem::path& dir, std::string& error) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = describeErrno("cannot open folder", dir, errno);
        return false;
    }
    // Some file systems cannot sync a directory (EINVAL); the rename is then as safe as it gets.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        error = describeErrno("cannot flush folder", dir, errno);
        return false;
    }
    return true;
}

std::filesystem::path directoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::filesystem::path tempPathFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    return temp;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error) {
    const std::filesystem::path temp = tempPathFor(file);
    if (!writeAndSyncTemp(temp, bytes, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = describeErrno("cannot replace", file, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return syncDirectory(directoryOf(file), error);
}

ReadStatus readWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // ENOTDIR: a file where a folder of the path should be; there is no save there either.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = describeErrno("cannot open", file, errno);
        return ReadStatus::Failed;
    }
    bytes.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return ReadStatus::Ok;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describeErrno("cannot read", file, errno);
            return ReadStatus::Failed;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

void removeStaleTempFiles(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".tmp-";
    for (const auto& entry : std::filesystem::directory_iterator(directoryOf(file), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        long pid = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        auto [end, result] = std::from_chars(first, last, pid);
        if (result != std::errc() || end != last || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        if (entry.is_regular_file(ec)) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace eng
