/*
 * Forwards the static calls to whichever store is current at the moment of the call, so a change
 * made with use() takes effect from the next call on.
 */
#include "engine/store/Prefs.h"

#include "engine/store/KeyValueStore.h"

namespace eng {

KeyValueStore& Prefs::store() {
    if (installed_) return *installed_;
    // Built on the first call that finds no store installed, then kept, so values written here are
    // seen again after use(nullptr).
    static KeyValueStore fallback;
    return fallback;
}

KeyValueStore* Prefs::use(KeyValueStore* store) {
    KeyValueStore* previous = installed_;
    installed_ = store;
    return previous;
}

int Prefs::getInt(std::string_view key) { return store().getInt(key); }
int Prefs::getInt(std::string_view key, int defaultValue) { return store().getInt(key, defaultValue); }
void Prefs::setInt(std::string_view key, int value) { store().setInt(key, value); }
bool Prefs::hasKey(std::string_view key) { return store().hasKey(key); }
std::string Prefs::getString(std::string_view key) { return store().getString(key); }
void Prefs::setString(std::string_view key, std::string_view value) { store().setString(key, value); }
bool Prefs::flush() { return store().flush(); }

}  // namespace eng
