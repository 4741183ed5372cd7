#include "engine/net/WebTransfer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Limits this long (about 31 years) or infinite mean none.
constexpr double kNoLimitFrom = 1e9;

long milliseconds(double seconds) {
    // curl reads 0 as "no limit"; a set limit stays at least 1 ms.
    if (std::isnan(seconds) || seconds >= kNoLimitFrom) return 0L;
    return std::max(1L, std::lround(seconds * 1000.0));
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request, const WebOptions& options)
    : request_(std::move(request)), options_(options), handle_(curl_easy_init()) {
    if (handle_ == nullptr) {
        setupError_ = "network error: could not start a transfer";
        return;
    }
    configure();
}

WebTransfer::~WebTransfer() {
    if (handle_ != nullptr) curl_easy_cleanup(handle_);
}

void WebTransfer::configure() {
    const auto set = [this](CURLoption option, auto value) {
        if (curl_easy_setopt(handle_, option, value) != CURLE_OK && setupError_.empty()) {
            setupError_ = "network error: transfer set-up refused option " + std::to_string(static_cast<int>(option));
        }
    };
    set(CURLOPT_URL, request_->url().c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, curlError_);
    set(CURLOPT_NOSIGNAL, 1L);  // worker thread: no signals for timeouts
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options_.maxRedirects)));
    set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options_.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, milliseconds(options_.totalTimeoutSeconds));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);      // an error status ends the transfer before its body
    set(CURLOPT_ACCEPT_ENCODING, "");  // the size cap applies to the decoded body
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    set(CURLOPT_WRITEFUNCTION, &WebTransfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &WebTransfer::onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
}

std::size_t WebTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<WebTransfer*>(self);
    const std::size_t bytes = size * count;
    if (bytes > t.options_.maxBodyBytes - std::min(t.body_.size(), t.options_.maxBodyBytes)) {
        t.tooLarge_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    t.body_.append(data, bytes);
    return bytes;
}

// Called often while data flows and about once a second while waiting: the way a cancelled
// request stops its transfer.
int WebTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebTransfer*>(self)->request_->cancelled() ? 1 : 0;
}

std::string WebTransfer::detail(CURLcode code) const {
    return curlError_[0] != '\0' ? std::string(curlError_) : std::string(curl_easy_strerror(code));
}

// A finished exchange: 2xx carries the body, anything else (an error status, or a redirect
// without a place to go) is reported by its status.
WebResult WebTransfer::statusResult(long status) const {
    if (status >= 200 && status < 300) return WebResult::success(status, body_);
    return WebResult::failure("HTTP " + std::to_string(status), status);
}

WebResult WebTransfer::result(CURLcode code) const {
    if (!setupError_.empty()) return WebResult::failure(setupError_);
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const std::string tooLarge = "too large: the answer is over " + std::to_string(options_.maxBodyBytes) + " bytes";
    switch (code) {
        case CURLE_OK:
        case CURLE_HTTP_RETURNED_ERROR: return statusResult(status);
        case CURLE_OPERATION_TIMEDOUT: return WebResult::failure("timeout: " + detail(code), status);
        case CURLE_FILESIZE_EXCEEDED:  // known from the announced length
            return WebResult::failure(tooLarge, status);
        case CURLE_WRITE_ERROR:  // found while the body arrived
            if (tooLarge_) return WebResult::failure(tooLarge, status);
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            return WebResult::failure("too many redirects: more than " + std::to_string(options_.maxRedirects), status);
        case CURLE_URL_MALFORMAT: return WebResult::failure("bad address: " + detail(code), status);
        case CURLE_UNSUPPORTED_PROTOCOL:
            // A redirect to another scheme, or an answer in no HTTP version curl speaks.
            if (status >= 300 && status < 400) return WebResult::failure("bad address: " + detail(code), status);
            return WebResult::failure("bad answer: " + detail(code), status);
        case CURLE_WEIRD_SERVER_REPLY: return WebResult::failure("bad answer: " + detail(code), status);
        case CURLE_ABORTED_BY_CALLBACK: return WebResult::failure("cancelled", status);
        default: break;
    }
    return WebResult::failure("network error: " + detail(code), status);
}

}  // namespace eng
