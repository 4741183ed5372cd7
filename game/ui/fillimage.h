#pragma once
// A bar that fills from empty to full in 12 s of scaled game time; when full it hides its own
// object, starts over from empty, and hides every object of `ItemsToDisable` (logging "item
// false" for each; an empty entry is skipped and named in the log once).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Image.h"

class fillimage : public eng::Component {
public:
    eng::Ref<eng::Image> image;
    std::vector<eng::Ref<eng::GameObject>> ItemsToDisable;

    void Update() override;

private:
    eng::SkippedRefs skipped_;
};
