// libcurl is opened when the first web request is made, not when the game starts: with the
// libraries it brings (TLS, Kerberos, LDAP...) it costs some megabytes and milliseconds that a
// game playing offline, or not fetching yet, never needs.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#include "platform/desktop/desktop_platform.h"

namespace platform::desktop {

namespace {

struct Curl {
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    CURLU* (*url)() = nullptr;
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int) = nullptr;
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int) = nullptr;
    void (*url_cleanup)(CURLU*) = nullptr;
    void (*free)(void*) = nullptr;
    bool ok = false;
};

// The library, opened once; `ok` is false when it is not installed.
const Curl& curl_library() {
    static Curl c;
    static std::once_flag opened;
    std::call_once(opened, [] {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return;
        auto get = [lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
        };
        get(c.global_init, "curl_global_init");
        get(c.easy_init, "curl_easy_init");
        get(c.easy_setopt, "curl_easy_setopt");
        get(c.easy_perform, "curl_easy_perform");
        get(c.easy_getinfo, "curl_easy_getinfo");
        get(c.easy_cleanup, "curl_easy_cleanup");
        get(c.easy_strerror, "curl_easy_strerror");
        get(c.url, "curl_url");
        get(c.url_set, "curl_url_set");
        get(c.url_get, "curl_url_get");
        get(c.url_cleanup, "curl_url_cleanup");
        get(c.free, "curl_free");
        c.ok = c.global_init && c.easy_init && c.easy_setopt && c.easy_perform && c.easy_getinfo && c.easy_cleanup &&
               c.easy_strerror && c.url && c.url_set && c.url_get && c.url_cleanup && c.free;
        if (c.ok) c.global_init(CURL_GLOBAL_DEFAULT);
    });
    return c;
}

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool too_big = false;
};

// Curl hands over the body in chunks. With a limit of 1000 and 900 bytes held, a chunk of 100
// still fits, while one of 200 is refused whole.
std::size_t take_bytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->limit) {
        t->too_big = true;
        // Anything but n ends the transfer.
        return 0;
    }
    t->body.append(data, n);
    return n;
}

// The scheme, host and port curl itself reads from an address, lower case with the scheme's
// own port when none is named; empty when it reads no host.
std::string origin_of(const Curl& lib, const std::string& url) {
    std::string origin;
    CURLU* parts = lib.url();
    if (!parts) return origin;
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (lib.url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        lib.url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        lib.url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        lib.url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + host + ":" + port;
        for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    lib.free(scheme);
    lib.free(host);
    lib.free(port);
    lib.url_cleanup(parts);
    return origin;
}

// A few hops are enough for a server that moved a file; more is a loop.
constexpr int kMaxRedirects = 3;

engine::HttpResponse fetch(const std::string& url, engine::HttpOptions options) {
    engine::HttpResponse response;
    const Curl& lib = curl_library();
    if (!lib.ok) {
        response.error = "could not start a web request (libcurl is missing)";
        return response;
    }
    // Only the server of the setting is ever asked: the first address and every redirect must
    // name its scheme, host and port.
    std::string allowed = origin_of(lib, options.host_of.empty() ? url : options.host_of);
    if (allowed.empty() || origin_of(lib, url) != allowed) {
        response.error = "not fetched: the address is not on the host of its setting";
        return response;
    }
    CURL* curl = lib.easy_init();
    if (!curl) {
        response.error = "could not start a web request";
        return response;
    }
    Transfer transfer;
    transfer.limit = options.max_bytes;
    long timeout_ms = static_cast<long>(options.timeout_seconds * 1000);
    // Plain web addresses only, on the first request and after every redirect.
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one hop at a time, so that each is checked before it is asked.
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    // A worker thread must not take signals for curl's time-outs.
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_bytes);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    lib.easy_setopt(curl, CURLOPT_USERAGENT, "PastaKitchen");
    std::string target = url;
    CURLcode rc = CURLE_OK;
    for (int hop = 0;; ++hop) {
        transfer.body.clear();
        lib.easy_setopt(curl, CURLOPT_URL, target.c_str());
        rc = lib.easy_perform(curl);
        response.status = 0;
        lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        if (rc != CURLE_OK || response.status < 300 || response.status > 399 ||
            lib.easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            break;
        std::string next = location;
        if (hop == kMaxRedirects) {
            response.error = "more than " + std::to_string(kMaxRedirects) + " redirects; not followed";
            break;
        }
        if (origin_of(lib, next) != allowed) {
            response.error = "redirected to another host; not followed";
            break;
        }
        target = std::move(next);
    }
    lib.easy_cleanup(curl);
    if (!response.error.empty()) {
        // Said above.
    } else if (transfer.too_big || rc == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(options.max_bytes) + " bytes";
    } else if (rc != CURLE_OK) {
        response.error = lib.easy_strerror(rc);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

std::shared_ptr<engine::HttpRequest> curl_get(const std::string& url, engine::HttpOptions options) {
    std::string why;
    if (!engine::is_openable_url(url, &why)) return engine::HttpRequest::failed("not fetched: " + why);
    auto request = std::make_shared<engine::HttpRequest>();
    // The worker owns its share of the request: a game that stops waiting loses nothing.
    std::thread([request, url, options] { request->finish(fetch(url, options)); }).detach();
    return request;
}

}  // namespace platform::desktop
