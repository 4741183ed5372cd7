#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <charconv>
#include <system_error>

#include "engine/store/FileOps.h"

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
        if (fd_ >= 0) FileOps::current().close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result (close can report a delayed write error).
    int close() {
        int rc = FileOps::current().close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = FileOps::current().write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeAndSyncTemp(const std::filesystem::path& temp, std::string_view bytes, std::string& error) {
    FileDescriptor fd(
        FileOps::current().open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.get() < 0) {
        error = describeErrno("cannot create", temp, errno);
        return false;
    }
    if (!writeAll(fd.get(), bytes)) {
        error = describeErrno("cannot write", temp, errno);
        return false;
    }
    if (FileOps::current().fsync(fd.get()) != 0) {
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
    FileDescriptor fd(FileOps::current().open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (fd.get() < 0) {
        error = describeErrno("cannot open folder", dir, errno);
        return false;
    }
    // Some file systems cannot sync a directory (EINVAL); the rename is then as safe as it gets.
    if (FileOps::current().fsync(fd.get()) != 0 && errno != EINVAL) {
        error = describeErrno("cannot flush folder", dir, errno);
        return false;
    }
    return true;
}

std::filesystem::path directoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// "a folder", "a named pipe"...: what a path that is not a regular file holds, for messages.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

std::string notAFile(const std::filesystem::path& path, mode_t mode) {
    return path.string() + " is " + kindOf(mode) + ", not a save file";
}

std::filesystem::path damagedName(const std::filesystem::path& file, int n) {
    std::filesystem::path name = file;
    name += ".damaged-" + std::to_string(n);
    return name;
}

// Far more copies than any player makes; only a folder full of them ends the search.
constexpr int kMaxDamagedCopies = 10000;

// Renames `from` to `to` unless `to` exists; 0 or the errno. File systems without
// RENAME_NOREPLACE get a hard link and an unlink, which cannot replace either.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::filesystem::path tempPathFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    return temp;
}

AtomicWrite writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    AtomicWrite result;
    const std::filesystem::path temp = tempPathFor(file);
    if (!writeAndSyncTemp(temp, bytes, result.error)) {
        FileOps::current().unlink(temp.c_str());
        return result;
    }
    if (FileOps::current().rename(temp.c_str(), file.c_str()) != 0) {
        result.error = describeErrno("cannot replace", file, errno);
        FileOps::current().unlink(temp.c_str());
        return result;
    }
    result.replaced = true;
    syncDirectory(directoryOf(file), result.error);
    return result;
}

std::string tooLargeText(const std::filesystem::path& file, std::size_t size, std::size_t maxBytes) {
    std::string text = file.string() + " is " + std::to_string(size) + " bytes, more than the limit of " +
                       std::to_string(maxBytes) + " bytes";
    constexpr std::size_t kMiB = std::size_t{1024} * 1024;
    if (maxBytes % kMiB == 0) text += " (" + std::to_string(maxBytes / kMiB) + " MiB)";
    return text;
}

ReadStatus readWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error,
                         std::size_t maxBytes) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer (it is refused below).
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0) {
        const int err = errno;
        // ENOTDIR: a file where a folder of the path should be; there is no save there either.
        if (err == ENOENT || err == ENOTDIR) return ReadStatus::Missing;
        if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {  // a socket cannot be opened
            error = notAFile(file, st.st_mode);
            return ReadStatus::NotAFile;
        }
        error = describeErrno("cannot open", file, err);
        return ReadStatus::Failed;
    }
    if (::fstat(fd.get(), &st) != 0) {
        error = describeErrno("cannot inspect", file, errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notAFile(file, st.st_mode);
        return ReadStatus::NotAFile;
    }
    // Refused before a byte is read: a huge file costs neither the time nor the memory.
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > maxBytes) {
        error = tooLargeText(file, size, maxBytes);
        return ReadStatus::TooLarge;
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
        if (bytes.size() > maxBytes) {  // it grew while being read
            error = tooLargeText(file, bytes.size(), maxBytes) + " (and growing)";
            bytes.clear();
            return ReadStatus::TooLarge;
        }
    }
}

std::filesystem::path followLinks(const std::filesystem::path& file) {
    std::filesystem::path current = file;
    for (int hop = 0; hop < 40; ++hop) {  // 40: the kernel's own limit
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) return current;
        const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;  // a loop of links: opening it fails and says so
}

std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        error = describeErrno("cannot inspect", file, errno);
        return {};
    }
    if (!S_ISREG(st.st_mode)) {
        error = notAFile(file, st.st_mode) + " (only regular files are moved aside)";
        return {};
    }
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::filesystem::path aside = damagedName(file, n);
        const int err = renameNoReplace(file, aside);
        if (err == EEXIST) continue;
        if (err != 0) {
            error = describeErrno("cannot rename", file, err);
            return {};
        }
        std::string ignored;  // the move is done; a lost folder flush only risks the old name
        syncDirectory(directoryOf(file), ignored);
        return aside;
    }
    error = "too many damaged copies beside " + file.string();
    return {};
}

std::filesystem::path copyAside(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::filesystem::path aside = damagedName(file, n);
        FileDescriptor fd(
            FileOps::current().open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (fd.get() < 0) {
            if (errno != EEXIST) {
                error = describeErrno("cannot create", aside, errno);
                return {};
            }
            std::string kept;
            std::string ignored;
            // Bounded by the bytes compared: a larger copy cannot be this one and is not read whole.
            if (readWholeFile(aside, kept, ignored, bytes.size()) == ReadStatus::Ok && kept == bytes) return aside;
            continue;
        }
        if (!writeAll(fd.get(), bytes) || FileOps::current().fsync(fd.get()) != 0 || fd.close() != 0) {
            error = describeErrno("cannot write", aside, errno);
            FileOps::current().unlink(aside.c_str());  // our own unfinished copy; the file itself is untouched
            return {};
        }
        std::string ignored;
        syncDirectory(directoryOf(file), ignored);
        return aside;
    }
    error = "too many damaged copies beside " + file.string();
    return {};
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
