#pragma once
// A small HTTP server on 127.0.0.1 (ephemeral port) that serves version documents:
//   /doc/NAME      200 with the body set by serve(NAME, body), or the status set by fail()
//   /hop/N         redirect to /hop/N-1; /hop/0 serves the document "hop"
//   /hold          serves the document "hold" once the test opens the gate (or after 10 s)
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace servicestest {

class VersionServer {
public:
    VersionServer() {
        server_.Get(R"(/doc/(\w+))",
                    [this](const httplib::Request& req, httplib::Response& res) { answer(req.matches[1].str(), res); });
        server_.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1].str());
            if (n == 0) {
                answer("hop", res);
            } else {
                res.set_redirect("/hop/" + std::to_string(n - 1));
            }
        });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::unique_lock lock(mutex_);
                ++held_;
                changed_.notify_all();
                changed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
            }
            answer("hold", res);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // One answered request proves the accept loop runs, so stop() cannot come before it.
        if (port_ > 0) httplib::Client("127.0.0.1", port_).Get("/doc/ping");
    }
    ~VersionServer() {
        openGate();
        server_.stop();
        thread_.join();
    }
    VersionServer(const VersionServer&) = delete;
    VersionServer& operator=(const VersionServer&) = delete;

    bool bound() const { return port_ > 0; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void serve(const std::string& name, std::string body) {
        std::lock_guard lock(mutex_);
        bodies_[name] = {200, std::move(body)};
    }
    void fail(const std::string& name, int status) {
        std::lock_guard lock(mutex_);
        bodies_[name] = {status, ""};
    }
    // True once a request waits at /hold.
    bool waitHeld(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return held_ > 0; });
    }
    void openGate() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

private:
    struct Answer {
        int status = 404;
        std::string body;
    };
    void answer(const std::string& name, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const auto it = bodies_.find(name);
        if (it == bodies_.end()) {
            res.status = 404;
            return;
        }
        res.status = it->second.status;
        if (it->second.status == 200) res.set_content(it->second.body, "application/json");
    }

    httplib::Server server_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Answer> bodies_;
    int held_ = 0;
    bool open_ = false;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace servicestest
