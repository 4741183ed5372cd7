#pragma once
// Whole-file reads and crash-safe whole-file replacement (POSIX).
//
// writeFileAtomically(file, bytes):
//   1. writes the bytes to tempPathFor(file), a file beside `file` (same directory, so the
//      rename below never crosses a file system);
//   2. fsyncs it, then renames it over `file` (rename is atomic: readers see the old or the new
//      file, never a mix);
//   3. fsyncs the directory so the rename itself survives a power cut.
// A process killed at any moment leaves `file` holding the old or the new bytes; at worst a
// stray temp file stays behind (removeStaleTempFiles clears those of dead processes).
// On failure the temp file is removed, `file` is untouched, and `error` says what failed.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// "<file>.tmp-<this process id>": one temp name per process, so two processes saving the same
// file never write into each other's temp file.
std::filesystem::path tempPathFor(const std::filesystem::path& file);

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error);

enum class ReadStatus { Ok, Missing, Failed };
// Reads the whole file into `bytes`. Missing: no file at that path (nor its folder). Failed:
// `error` says why (permission, a folder in the file's place, an I/O error).
ReadStatus readWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error);

// Removes "<file>.tmp-<pid>" files left by processes that no longer run.
void removeStaleTempFiles(const std::filesystem::path& file);

}  // namespace eng
