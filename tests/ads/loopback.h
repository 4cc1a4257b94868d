#pragma once

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services.h"
#include "platform/desktop/desktop_platform.h"

namespace ads_test {

// Serves whatever the test puts under a path, on 127.0.0.1 only.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++requests_;
            if (auto moved = moved_.find(req.path); moved != moved_.end()) {
                res.set_redirect(moved->second);
                return;
            }
            auto it = files_.find(req.path);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    void put(const std::string& path, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[path] = std::move(body);
    }
    // A request for `path` is answered with a redirect to `to`.
    void move(const std::string& path, std::string to) {
        std::lock_guard<std::mutex> lock(mutex_);
        moved_[path] = std::move(to);
    }
    // How many requests reached this server.
    int requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> moved_;
    int requests_ = 0;
    int port_ = 0;
    std::thread thread_;
};

// The game's own web client on the loopback server, its answer there before the next frame.
inline std::shared_ptr<engine::HttpRequest> answered_at_once(const std::string& url, engine::HttpOptions options) {
    auto request = platform::desktop::curl_get(url, options);
    while (!request->done()) std::this_thread::yield();
    return request;
}

}  // namespace ads_test
