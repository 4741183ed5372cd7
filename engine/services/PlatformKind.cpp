/*
 * Maps platform kinds to stable names and picks the build's own kind from predefined compiler
 * macros.
 */
#include "engine/services/PlatformKind.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace eng {

std::string_view platformName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::LinuxDesktop: return "linux desktop";
        case PlatformKind::WindowsDesktop: return "windows desktop";
        case PlatformKind::MacDesktop: return "mac desktop";
        case PlatformKind::Android: return "android";
        case PlatformKind::IOS: return "ios";
        case PlatformKind::Editor: return "editor";
    }
    // Reached for a value outside the enumerators, such as one made by a cast.
    return "unknown";
}

// Android must be tested before the Linux fallback, and the iPhone case before plain Apple, since
// __APPLE__ is defined for both. Editor is not returned here; it has to be set on Platform.
PlatformKind buildPlatform() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return PlatformKind::IOS;
#elif defined(__APPLE__)
    return PlatformKind::MacDesktop;
#elif defined(_WIN32)
    return PlatformKind::WindowsDesktop;
#else
    return PlatformKind::LinuxDesktop;
#endif
}

}  // namespace eng
