#pragma once
// The blood flash on the screen after a bite.
//
// Each activation pulses the image's alpha toward 0.5 and back (0.75 s each way, on game time)
// and hides the object 3 s of scaled game time later, cancelling the pulse. A bite while the
// flash shows finds the object already active, so the 3 s are not restarted.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/RectTransform.h"

class MBloodImage : public eng::Component {
public:
    eng::Ref<eng::RectTransform> bloodImage;  // the blood image's rectangle; its Image is faded

    void OnEnable() override;
    void DisableAfterTime();

private:
    eng::SkippedRefs skipped_;
};
