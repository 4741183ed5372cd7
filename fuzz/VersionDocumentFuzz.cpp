// The remote version document, as the web answers it: any bytes give a document or an error
// text, never both and never neither.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/services/RootObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedRootObject parsed = RootObject::parse(text);
    if (parsed.document.has_value() == !parsed.error.empty()) std::abort();
    return 0;
}
