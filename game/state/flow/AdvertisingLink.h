#pragma once
// The menus' and the scene flow's calls on the advertising service, in one place. Only the
// starter brings the service up; every other call works without it: while advertising is
// absent (not initialised) each call writes one log line naming what was skipped.
namespace eng {
class Engine;
}

struct AdvertisingLink {
    static void initialize(eng::Engine& engine, bool consent);
    static void requestRewardedVideo(eng::Engine& engine, int placement);
    static void showBanner(eng::Engine& engine, int placement);
    static void showInterstitial(eng::Engine& engine, int placement);
};
