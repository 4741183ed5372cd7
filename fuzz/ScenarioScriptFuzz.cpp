// Scenario scripts (`sniper run --input`): any bytes parse into events and actions or into
// errors that name a line, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::InputScript script = eng::InputScript::parse(text, "fuzz.txt");
    for (const auto& error : script.errors) {
        if (error.rfind("fuzz.txt", 0) != 0) std::abort();  // every error names the file
    }
    return 0;
}
