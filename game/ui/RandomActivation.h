#pragma once
// Shows one child at a time, picked at random, switching on the interface passes.
//
// On each interface pass (OnGUI): the first pass that finds a child switches at once; after
// that every pass adds the real (unscaled) frame time to `counter`, and once it exceeds
// `waitTime` the counter starts over and the shown child is switched (hidden, then a uniformly
// random child, possibly the same, shown). Since the counter grows once per pass, the wait in
// real seconds is `waitTime` divided by the passes per frame: the engine runs two (layout, then
// drawing; FrameLoop.h), so the default 15 switches every 7.5 s. No children: nothing happens.
#include "engine/core/Component.h"
#include "engine/core/SkippedRefs.h"

class RandomActivation : public eng::Component {
public:
    float waitTime = 15.0f;  // real seconds summed over interface passes

    void OnGUI() override;

    int LastObject() const { return lastObject; }

private:
    void Switch();

    int lastObject = 0;  // index of the shown child
    float counter = 0.0f;
    bool isShowFirstTime = false;
    eng::SkippedRefs skipped_;
};
