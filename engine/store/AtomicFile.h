#pragma once
// Whole-file reads, crash-safe whole-file replacement, and keeping damaged files aside (POSIX).
//
// writeFileAtomically(file, bytes):
//   1. writes the bytes to tempPathFor(file), a file beside `file` (same directory, so the
//      rename below never crosses a file system);
//   2. fsyncs it, then renames it over `file` (rename is atomic: readers see the old or the new
//      file, never a mix);
//   3. fsyncs the directory so the rename itself survives a power cut.
// A process killed at any moment leaves `file` holding the old or the new bytes; at worst a
// stray temp file stays behind (removeStaleTempFiles clears those of dead processes).
// `file` must not be a symbolic link (the rename would replace the link): pass the path
// through followLinks first.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace eng {

// "<file>.tmp-<this process id>": one temp name per process, so two processes saving the same
// file never write into each other's temp file.
std::filesystem::path tempPathFor(const std::filesystem::path& file);

// What a replacement did. `replaced` is true once the rename worked: readers now see the new
// bytes. `error` says what went wrong: with `replaced` false the write failed, the temp file is
// removed and `file` is untouched; with `replaced` true only the final folder flush failed
// (the new file is in place but may not survive a power cut).
struct AtomicWrite {
    bool replaced = false;
    std::string error;
};
AtomicWrite writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

enum class ReadStatus { Ok, Missing, NotAFile, TooLarge, Failed };
// Reads the whole file into `bytes`. Missing: nothing at that path (nor its folder). NotAFile:
// something other than a regular file is there (a folder, a named pipe, a device, a socket);
// it is not read (a named pipe never blocks the caller) and `error` says what it is. TooLarge:
// the file holds more than `maxBytes` bytes (or grows past them while it is read); it is not
// read past the limit (one 16 KiB buffer at most) and `error` names the file, its size and the
// limit. Failed:
// `error` says why (permission, an I/O error).
ReadStatus readWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// "<file> is <size> bytes, more than the limit of <maxBytes> bytes": the TooLarge text.
std::string tooLargeText(const std::filesystem::path& file, std::size_t size, std::size_t maxBytes);

// The path a symbolic link at `file` finally points to (links to links are followed; a
// relative target is taken from the link's folder); `file` itself when it is not a link. The
// target need not exist. Links in the folders of the path are left as they are.
std::filesystem::path followLinks(const std::filesystem::path& file);

// "<file>.damaged-<n>": the copies of damaged saves kept for inspection, n = 1, 2, ...
// Both calls pick the first n with no file and never replace an existing copy, even when two
// processes keep copies at once; they return the name used, or an empty path and `error`.
// Renames `file` there; refused unless `file` is a regular file.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);
// Writes `bytes` (the file as it was read) to a new copy there and flushes it to the disk;
// when an earlier copy holds exactly these bytes, that one is the copy (a save read again and
// again before its next write keeps one copy, not one per read).
std::filesystem::path copyAside(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Removes "<file>.tmp-<pid>" files left by processes that no longer run.
void removeStaleTempFiles(const std::filesystem::path& file);

}  // namespace eng
