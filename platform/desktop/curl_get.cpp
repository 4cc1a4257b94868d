// libcurl is opened when the first web request is made, not when the game starts: with the
// libraries it brings (TLS, Kerberos, LDAP...) it costs some megabytes and milliseconds that a
// game playing offline, or not fetching yet, never needs.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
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
        c.ok = c.global_init && c.easy_init && c.easy_setopt && c.easy_perform && c.easy_getinfo && c.easy_cleanup &&
               c.easy_strerror;
        if (c.ok) c.global_init(CURL_GLOBAL_DEFAULT);
    });
    return c;
}

struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool too_big = false;
};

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

engine::HttpResponse fetch(const std::string& url, engine::HttpOptions options) {
    engine::HttpResponse response;
    const Curl& lib = curl_library();
    if (!lib.ok) {
        response.error = "could not start a web request (libcurl is missing)";
        return response;
    }
    auto curl_easy_setopt = lib.easy_setopt;
    CURL* curl = lib.easy_init();
    if (!curl) {
        response.error = "could not start a web request";
        return response;
    }
    Transfer transfer;
    transfer.limit = options.max_bytes;
    long timeout_ms = static_cast<long>(options.timeout_seconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Plain web addresses only, on the first request and after every redirect.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    // A worker thread must not take signals for curl's time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_bytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "PastaKitchen");
    CURLcode rc = lib.easy_perform(curl);
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    lib.easy_cleanup(curl);
    if (transfer.too_big || rc == CURLE_FILESIZE_EXCEEDED) {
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
