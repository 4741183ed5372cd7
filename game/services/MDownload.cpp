/*
 * Fetches a version document and logs whether the app's version differs from the record for its
 * platform. Start sends the request, onAnswer checks and stores the document, and decide makes the
 * comparison. Each step runs only if the one before succeeded, so a failure ends the check with a
 * log line.
 */
#include "game/services/MDownload.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebService.h"
#include "engine/services/Platform.h"

eng::WebOptions MDownload::requestLimits() {
    eng::WebOptions limits;
    limits.connectTimeoutSeconds = 10.0;
    limits.totalTimeoutSeconds = 10.0;
    limits.maxBodyBytes = RootObject::kMaxBytes;
    limits.maxRedirects = 3;
    return limits;
}

std::optional<double> MDownload::parseVersion(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "1.5" gives 1.5, while "1.5.2" stops at the second dot and
    // is refused. The fixed format takes no exponent, and the finite test rejects "inf" and "nan",
    // which from_chars accepts.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string MDownload::numberText(double value) {
    // to_chars writes no terminator, so the string is built from the range up to the returned
    // pointer.
    char out[64];
    const auto result = std::to_chars(out, out + sizeof out, value);
    return {out, result.ptr};
}

std::string MDownload::addressGiven;

void MDownload::Start() {
    const std::string& address = addressGiven.empty() ? url : addressGiven;
    if (address.empty()) {
        log().write("MDownload: no address for the version document; no check");
        return;
    }
    request_ = engine().service<eng::WebService>().get(address, requestLimits(), *this,
                                                       [this](const eng::WebRequest& answer) { onAnswer(answer); });
}

void MDownload::OnDestroy() {
    // Only a transfer still under way is cancelled; a finished one is left alone.
    if (request_ && !request_->isDone()) request_->cancel();
}

void MDownload::onAnswer(const eng::WebRequest& answer) {
    if (!answer.succeeded()) {
        log().write(answer.error());
        return;
    }
    // Outside text: shown clipped and escaped, never as it came.
    log().write(clippedForLog(answer.text(), 200));
    ParsedRootObject parsed = RootObject::parse(answer.text());
    if (!parsed.document) {
        log().error("MDownload: the version document from '" +
                    clippedForLog(addressGiven.empty() ? url : addressGiven) + "' is refused: " + parsed.error +
                    "; no decision");
        return;
    }
    // Replaced only after a successful parse, so a refused document leaves the earlier contents in
    // place.
    rootObject = std::move(*parsed.document);
    log().write(std::to_string(rootObject.MPlatform.size()));
    for (const ::MPlatform& record : rootObject.MPlatform) log().write(numberText(record.version));
    decide();
}

void MDownload::decide() {
    const auto& platform = engine().service<eng::Platform>();
    const std::optional<double> v = parseVersion(platform.version());
    if (!v) {
        log().error("MDownload: the app version '" + clippedForLog(platform.version()) +
                    "' is not a decimal number; no decision");
        return;
    }
    log().write("Application Version is   =" + numberText(*v));
    // Record order matters: Android needs at least one record, any other platform two.
    const std::size_t index = platform.platform() == eng::PlatformKind::Android ? 0 : 1;
    if (index >= rootObject.MPlatform.size()) {
        log().error("MDownload: the version document has " + std::to_string(rootObject.MPlatform.size()) +
                    " records, none for " + std::string(platform.platformName()) + "; no decision");
        return;
    }
    // Any difference counts, older or newer: 1.5 against 1.25 logs "Show Ads", as does 1.25
    // against 1.5.
    log().write(*v != rootObject.MPlatform[index].version ? "Show Ads" : "Don't Show Ad");
}
