// The save file as the store reads it at start: any bytes decode without a crash, and what
// decodes is written back to a text that decodes to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::DecodedSave decoded = eng::decodeSave(text);
    if (!decoded.fatal.empty()) return 0;
    const eng::DecodedSave again = eng::decodeSave(eng::encodeSave(decoded.values));
    if (!again.fatal.empty() || !again.skipped.empty() || again.values != decoded.values) std::abort();
    return 0;
}
