// `sniper save import`'s checker: a store that is not backed by a file takes any document or
// refuses it with a reason, and a refused import leaves the store as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::KeyValueStore store;
    store.setInt("Coins", 250);
    const std::string before = store.exportJson();
    std::string problem;
    const auto result = store.importJson(text, problem);
    if (result == eng::KeyValueStore::ImportResult::Imported) return 0;
    if (problem.empty() || store.exportJson() != before) std::abort();
    return 0;
}
