/*
 * Measures whether and how fast a numeric address accepts a TCP connection, without blocking the
 * game. The address is split and parsed, a non-blocking connect is started, and the returned ping
 * owns the socket until a poll finds the attempt finished. Whatever fails before that point yields
 * an already failed ping instead.
 */
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "engine/log.h"
#include "platform/desktop/desktop_platform.h"

namespace platform::desktop {

namespace {

using Clock = std::chrono::steady_clock;

class TcpPing : public engine::Ping {
public:
    explicit TcpPing(int fd) : fd_(fd), started_(Clock::now()) {}
    ~TcpPing() override {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    TcpPing(const TcpPing&) = delete;
    TcpPing& operator=(const TcpPing&) = delete;

    bool is_done() override {
        if (done_) return true;
        pollfd p{fd_, POLLOUT, 0};
        // A zero time-out makes this a mere look. A pending connect and a failed poll both count
        // as not done yet.
        if (::poll(&p, 1, 0) <= 0) return false;
        // The socket also turns writable when the connect fails; only SO_ERROR tells the two
        // apart.
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        // On failure the time stays -1. On success it runs up to the poll that noticed: a connect
        // ready after 20 ms but polled at 33 ms counts as 33.
        if (error == 0)
            ms_ = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_).count());
        done_ = true;
        ::close(fd_);
        // Keeps the destructor from closing a number the system may have given to another file
        // since.
        fd_ = -1;
        return true;
    }
    int time_ms() const override { return ms_; }

private:
    int fd_;
    Clock::time_point started_;
    bool done_ = false;
    int ms_ = -1;
};

// "host:port" or "[host]:port" into its two halves; false when it is not of that form.
bool split_address(const std::string& address, std::string& host, std::string& port) {
    // The last colon separates the port, so those inside a bracketed host stay with it: "[v6]:443"
    // gives "v6" and "443".
    std::size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size()) return false;
    host = address.substr(0, colon);
    port = address.substr(colon + 1);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    }
    for (char c : port)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::unique_ptr<engine::Ping> tcp_ping(const std::string& address) {
    if (address.empty()) return std::make_unique<engine::FailedPing>();
    std::string host, port;
    if (!split_address(address, host, port)) {
        engine::log_warning("connectivity check: '" + address + "' is not an address:port; counting as offline");
        return std::make_unique<engine::FailedPing>();
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // Numeric only, so getaddrinfo never starts a name lookup, which could block.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        engine::log_warning("connectivity check: '" + address + "' is not a numeric address; counting as offline");
        return std::make_unique<engine::FailedPing>();
    }
    // Close-on-exec keeps programs the game launches from inheriting the socket.
    int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (fd < 0) {
        ::freeaddrinfo(found);
        return std::make_unique<engine::FailedPing>();
    }
    int rc = ::connect(fd, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    if (rc != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return std::make_unique<engine::FailedPing>();
    }
    return std::make_unique<TcpPing>(fd);
}

}  // namespace platform::desktop
