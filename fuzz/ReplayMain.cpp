// Replays files through a fuzz target's entry point without libFuzzer, so the seed corpus and
// every past finding run as ordinary tests in every build:
//   replay_TARGET FILE_OR_FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so a target that needs no set-up can leave it out; its address is then null and main skips
// the call.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// Returns 1 for the caller's count. A failing target ends the process by crashing or aborting, so
// there is no result to pass on.
int replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Runs before the arguments are read because it may change them.
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> entries;
            for (const auto& e : std::filesystem::directory_iterator(path)) {
                if (e.is_regular_file()) entries.push_back(e.path());
            }
            // The order of a folder listing is unspecified; sorting makes runs repeatable.
            std::sort(entries.begin(), entries.end());
            for (const auto& e : entries) files += replay(e);
        } else if (std::filesystem::is_regular_file(path)) {
            files += replay(path);
        }
    }
    std::cout << "replayed " << files << " inputs\n";
    // Replaying nothing counts as failure, so a wrong path or an empty folder does not pass as a
    // test.
    return files > 0 ? 0 : 1;
}
