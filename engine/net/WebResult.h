#pragma once
// The outcome of one web GET request: the answer's text, or an error text.
#include <string>
#include <utility>

namespace eng {

struct WebResult {
    bool ok = false;
    long status = 0;   // the last HTTP status seen, 0 when no answer came
    std::string text;  // the body of a 2xx answer (bytes as received, usually UTF-8)
    // Empty on success. Otherwise one of, by its leading words:
    //   "bad address: ..."          the address was refused before any network use, the
    //                               network library found it malformed, or a redirect led
    //                               to a scheme other than http or https
    //   "bad answer: ..."           the server answered, but not in HTTP
    //   "HTTP 404" (any status)      the server answered with a status other than 2xx
    //   "timeout: ..."              connect or total time limit passed
    //   "too large: ..."            the body is longer than the size cap
    //   "too many redirects: ..."   more redirects than allowed
    //   "network error: ..."        name lookup, connection, TLS verification and the like
    //   "cancelled"                 the caller cancelled, or the engine shut down
    std::string error;

    static WebResult success(long httpStatus, std::string body) {
        return WebResult{true, httpStatus, std::move(body), {}};
    }
    static WebResult failure(std::string message, long httpStatus = 0) {
        return WebResult{false, httpStatus, {}, std::move(message)};
    }
};

}  // namespace eng
