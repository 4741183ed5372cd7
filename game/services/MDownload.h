#pragma once
// The remote version check, run once when the component first starts:
//   1. GET `url` (http or https only; 10 s for the whole request, answers up to 64 KiB,
//      at most 3 redirects); the frame loop never waits on it;
//   2. a network error or an error status: its text goes to the log; the check ends;
//   3. the answer (clipped) goes to the log, is parsed into `rootObject` (see RootObject),
//      and the number of records and each record's version are logged;
//   4. the app's version text is read as a decimal number v:
//      "Application Version is   =" followed by v;
//   5. the phone platform compares with the first record, every other platform with the
//      second: "Show Ads" when v differs, "Don't Show Ad" when it is equal.
// A document that is refused, too few records, or an app version that is not a decimal
// number end the check without a decision, with one log line. The decision is only logged.
// The answer's callback belongs to this component: once it is removed the answer is dropped
// (and the transfer is cancelled).
// The address is `url`, or `addressGiven` when the program was started with one
// (`--version-url`); with neither there is no check, and one log line says so.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/net/WebOptions.h"
#include "engine/net/WebRequest.h"
#include "game/services/RootObject.h"

class MDownload : public eng::Component {
public:
    std::string url;  // scene-configured address of the version document
    RootObject rootObject;

    static std::string addressGiven;  // set from the command line; wins over `url`

    static eng::WebOptions requestLimits();

    void Start() override;
    void OnDestroy() override;

    // The app version text as a decimal number ("1.5"); nothing for any other text.
    static std::optional<double> parseVersion(std::string_view text);
    // A number as the log shows it: the shortest text that reads back the same ("1", "1.25").
    static std::string numberText(double value);

    // The request under way or answered; empty before the first start.
    const std::shared_ptr<eng::WebRequest>& request() const { return request_; }

private:
    void onAnswer(const eng::WebRequest& answer);
    void decide();

    std::shared_ptr<eng::WebRequest> request_;
};
