#pragma once
// Which platform the game runs on. Game logic that behaves differently per platform compares
// these; tests set any of them on Platform to try the other branches on a desktop.
#include <string_view>

namespace eng {

enum class PlatformKind {
    LinuxDesktop,
    WindowsDesktop,
    MacDesktop,
    Android,
    IOS,
    Editor,  // running inside the content tools rather than as a shipped build
};

// A stable lower-case name for logs and content: "linux desktop", "android", "ios", ...
std::string_view platformName(PlatformKind kind);

// The platform this build was compiled for.
PlatformKind buildPlatform();

}  // namespace eng
