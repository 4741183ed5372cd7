#pragma once
// The rate dialog. `RateUs` (its button): "RateUs" = 6676, the game's own page opens in the
// app store ("market://details?id=" and the app's identifier), the dialog's object hides.
#include <string>

#include "engine/core/Component.h"

class RateUsDialog : public eng::Component {
public:
    static constexpr int kRated = 6676;
    static constexpr const char* kStoreLinkForm = "market://details?id=";

    void RateUs();
};
