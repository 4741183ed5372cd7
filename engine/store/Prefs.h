#pragma once
// The game's way to its saved progress: static calls on the store the program installed.
//
//   eng::Prefs::setInt("Coins", eng::Prefs::getInt("Coins") + 100);
//
// The seven operations behave as KeyValueStore's (see KeyValueStore.h). They reach the store
// installed with use(), which StoreService::open does for the running game. With no store
// installed they work on a private in-memory store of the process (reads give the defaults
// until something is written; nothing reaches a disk and nothing is logged but a refused key
// or text that is not UTF-8, on stderr), so game code never needs to test for a store.
//
// Tests that call game code install their own store for the test's lifetime:
//   eng::KeyValueStore store;                 // in memory
//   eng::Prefs::Scope scope(store);
#include <string>
#include <string_view>

namespace eng {

class KeyValueStore;

class Prefs {
public:
    static int getInt(std::string_view key);
    static int getInt(std::string_view key, int defaultValue);
    static void setInt(std::string_view key, int value);
    static bool hasKey(std::string_view key);
    static std::string getString(std::string_view key);
    static void setString(std::string_view key, std::string_view value);
    static bool flush();

    // The store the calls reach (the in-memory fallback when none is installed).
    static KeyValueStore& store();
    // Installs `store` (nullptr: back to the fallback); returns what was installed before.
    // The store must stay alive while installed.
    static KeyValueStore* use(KeyValueStore* store);
    static KeyValueStore* installed() { return installed_; }

    // Installs a store for a scope and puts the previous one back at its end.
    class Scope {
    public:
        explicit Scope(KeyValueStore& store) : previous_(use(&store)) {}
        ~Scope() { use(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        KeyValueStore* previous_;
    };

private:
    static inline KeyValueStore* installed_ = nullptr;
};

}  // namespace eng
