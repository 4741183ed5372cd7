#pragma once
// A small HTTP server on 127.0.0.1 with an ephemeral port, for the web request tests.
//
//   /hello            200 "hello world"
//   /status/N         status N, empty body
//   /bytes/N          N bytes with a Content-Length (not compressed)
//   /chunked/N        N bytes sent in chunks, no length up front
//   /hop/N            redirect to /hop/N-1; /hop/0 answers "arrived"
//   /loop             redirect to itself
//   /elsewhere        redirect to an ftp address
//   /hold             answers "held answer" once the test opens the gate (or after 10 s)
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A gate the /hold handler waits at; the test decides when it opens.
class Gate {
public:
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Handler side: counts the arrival, waits for the gate (at most `limit`), counts the exit.
    void pass(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        changed_.wait_for(lock, limit, [this] { return open_; });
        ++left_;
    }
    // Test side: true once `count` handlers are waiting or have passed.
    bool waitArrivals(int count, std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return arrived_ >= count; });
    }
    int left() {
        std::lock_guard lock(mutex_);
        return left_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int arrived_ = 0;
    int left_ = 0;
};

class LocalServer {
public:
    LocalServer() {
        addRoutes();
        // Bound and listening from here on: requests queue until the accept loop runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // One answered request proves the accept loop runs, so stop() in the destructor
        // cannot come before it.
        if (port_ > 0) httplib::Client("127.0.0.1", port_).Get("/hello");
    }
    ~LocalServer() {
        gate_.open();
        server_.stop();
        thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool bound() const { return port_ > 0; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    Gate& gate() { return gate_; }

private:
    static std::size_t number(const httplib::Request& req) {
        return static_cast<std::size_t>(std::stoul(req.matches[1].str()));
    }

    void addRoutes() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = static_cast<int>(number(req));
        });
        server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(number(req), 'b'), "application/octet-stream");
        });
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t n = number(req);
            const auto provide = [n](std::size_t, httplib::DataSink& sink) {
                const std::string piece(512, 'c');
                for (std::size_t sent = 0; sent < n; sent += piece.size()) {
                    sink.write(piece.data(), std::min(piece.size(), n - sent));
                }
                sink.done();
                return true;
            };
            res.set_chunked_content_provider("application/octet-stream", provide);
        });
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t n = number(req);
            if (n == 0) {
                res.set_content("arrived", "text/plain");
            } else {
                res.set_redirect("/hop/" + std::to_string(n - 1));
            }
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/elsewhere",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/file"); });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            gate_.pass(std::chrono::seconds(10));
            res.set_content("held answer", "text/plain");
        });
    }

    httplib::Server server_;
    Gate gate_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace testing_support
