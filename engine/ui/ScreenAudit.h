#pragma once
// Presentation faults of the screen layout (ScreenLayout.h), found on the list a frame draws:
//   "text below the contrast floor"     ratio, floor, text and background colours;
//   "text below 12 px"                  its size;
//   "text drawn nowhere"                an active text with words but no rectangle;
//   "text does not fit its box"         at text size 1.0 or 2.0: the size it needs, the box;
//   "stand-in label"                    a text that says its object's name ("ScopeButton");
//   "no readable label"                 a button or slider a press can reach with no legible
//                                       text on or under it (a slider: nor beside it) and no
//                                       drawn icon;
//   "target below 44 x 44 px"           a button or slider smaller than that;
//   "partly outside the window"         a button or slider;
//   "cannot be pressed at its middle"   a shown button or slider (not behind a modal panel nor
//                                       a dimmer) whose middle another item catches (an
//                                       invisible veil with raycastTarget on);
//   "overlaps"                          two buttons or sliders a press can reach whose
//                                       rectangles cross where neither holds the other;
//   "modal panel without a backdrop"    a modal group, or a panel that covers buttons drawn
//                                       before it, with no full-screen item of alpha 0.3 or
//                                       more between them that dims what lies behind.
// Each fault is reported once, when it has shown with the same figures for `kSettleFrames`
// frames in a row (so a panel fading or sliding is judged where it comes to rest), as one line
//   "screen audit: SCENE: OBJECT PATH: WHAT (FIGURES)"
// (the same scene, object and fault later with other figures is not reported again).
//
// `installScreenAudit` starts it on an engine: after the late frame handlers of every frame
// it lays the screen out at the text-size option and at 2.0 and checks both.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/ScreenLayout.h"

namespace eng {

struct ScreenFault {
    std::string path;
    std::string what;
    std::string figures;
};

// The faults of one list; `wide` is the same screen laid out at text size 2.0 (may be null).
std::vector<ScreenFault> findScreenFaults(const DrawList& list, const DrawList* wide);

class ScreenAudit final : public EngineService {
public:
    using Sink = std::function<void(const std::string& line)>;
    static constexpr int kSettleFrames = 30;  // half a second at 60 fps

    explicit ScreenAudit(Engine& engine) : engine_(engine) {}

    void start(Sink sink);
    bool running() const { return static_cast<bool>(sink_); }
    // Checks the current frame now (the hook does it each frame once started).
    void check();
    void afterLateUpdate() override {
        if (sink_) check();
    }
    std::size_t faultCount() const { return reported_.size(); }

private:
    Engine& engine_;
    Sink sink_;
    std::unordered_set<std::string> reported_;
    struct Streak {
        std::string figures;
        int frames = 0;
    };
    std::unordered_map<std::string, Streak> streaks_;  // faults not yet reported: frames in a row
};

// Starts the audit on the engine with `sink` for its lines; the engine's ScreenAudit service
// then counts the faults (exit 1 when any).
ScreenAudit& installScreenAudit(Engine& engine, ScreenAudit::Sink sink);

}  // namespace eng
