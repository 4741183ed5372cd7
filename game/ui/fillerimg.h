#pragma once
// A bar that fills from empty to full in 12 s of scaled game time and stays full.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Image.h"

class fillerimg : public eng::Component {
public:
    eng::Ref<eng::Image> img;

    void Update() override;

private:
    eng::SkippedRefs skipped_;
};
