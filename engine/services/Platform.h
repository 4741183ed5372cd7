#pragma once
// What the game asks of the system it runs on: who it is (identifier, version), where it runs,
// opening an address outside the game, quitting, and the graphics quality level.
// Reached as `engine.service<eng::Platform>()`; all calls are main-thread calls.
//
// The app sets identifier and version at start-up; tests may set the platform to try the
// branches of another one. The desktop front end installs the address handler (hand the
// address to the system) and ends its loop once quitRequested() reads true.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/PlatformKind.h"

namespace eng {

class Platform final : public EngineService {
public:
    using AddressHandler = std::function<void(const std::string& address)>;

    explicit Platform(Engine& engine);
    int order() const override { return kServiceOrderPlatform; }

    // ---- identity ----
    // Reverse-domain application identifier; default "org.example.game".
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    // Version text as shown to players and compared by content; default "1.0".
    const std::string& version() const { return version_; }
    void setVersion(std::string version) { version_ = std::move(version); }

    // ---- where we run ----
    // Default: the platform of this build (buildPlatform()).
    PlatformKind platform() const { return platform_; }
    std::string_view platformName() const { return eng::platformName(platform_); }
    void setPlatform(PlatformKind kind) { platform_ = kind; }

    // ---- leaving the game ----
    // Logs "open address: <address>" and passes it to the handler (when one is set); true.
    // Accepted schemes: http and https (web pages), market and itms-apps (the store link
    // forms of the phone platforms). Any other scheme, or a malformed address, is refused:
    // logged as an error, false, the handler is not called.
    bool openAddress(std::string_view address);
    void setAddressHandler(AddressHandler handler) { addressHandler_ = std::move(handler); }
    // Logs "quit requested" and raises the flag the app loop reads; the loop decides when.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // ---- graphics quality ----
    // Levels are indices into qualityNames(), lowest first. Defaults: "Low", "Medium",
    // "High", "Ultra", level 2 ("High").
    int qualityLevel() const { return qualityLevel_; }
    const std::string& qualityName() const { return qualityNames_[qualityIndex()]; }
    const std::vector<std::string>& qualityNames() const { return qualityNames_; }
    int qualityLevelCount() const { return static_cast<int>(qualityNames_.size()); }
    // Out-of-range levels are clamped to the nearest one and logged as an error.
    void setQualityLevel(int level);
    // Replaces the level names (an empty list is refused and logged) and sets the level to
    // `level` (clamped like setQualityLevel).
    void setQualityNames(std::vector<std::string> names, int level);

private:
    std::size_t qualityIndex() const { return static_cast<std::size_t>(qualityLevel_); }

    Engine& engine_;
    std::string identifier_ = "org.example.game";
    std::string version_ = "1.0";
    PlatformKind platform_;
    AddressHandler addressHandler_;
    bool quitRequested_ = false;
    std::vector<std::string> qualityNames_ = {"Low", "Medium", "High", "Ultra"};
    int qualityLevel_ = 2;
};

}  // namespace eng
