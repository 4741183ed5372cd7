#pragma once
// One libcurl transfer for one WebRequest: sets up the easy handle with the request's limits
// and turns curl's outcome into a WebResult. Lives on the worker thread (see WebWorker).
#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/WebOptions.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"

namespace eng {

class WebTransfer {
public:
    WebTransfer(std::shared_ptr<WebRequest> request, const WebOptions& options);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // False when curl refused the set-up (result() then says why).
    bool ready() const { return handle_ != nullptr && setupError_.empty(); }
    CURL* handle() const { return handle_; }
    WebRequest& request() const { return *request_; }

    // The outcome once curl reports the transfer finished with `code`.
    WebResult result(CURLcode code) const;

private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    void configure();
    std::string detail(CURLcode code) const;
    WebResult statusResult(long status) const;

    std::shared_ptr<WebRequest> request_;
    WebOptions options_;
    CURL* handle_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
    std::string setupError_;
    char curlError_[CURL_ERROR_SIZE] = {};
};

}  // namespace eng
