// The desktop's web client asks only the server of the setting an address comes from: its
// first request and every redirect stay on that scheme, host and port. Two loopback servers on
// two ports stand for the game's server and another one.
#include <gtest/gtest.h>

#include <string>

#include "ads/loopback.h"
#include "engine/services.h"

namespace {

using ads_test::answered_at_once;
using ads_test::LoopbackServer;

TEST(WebClient, RedirectsAreFollowedOnlyOnTheSameServer) {
    LoopbackServer ours, other;
    ours.put("/file.json", "ours");
    other.put("/file.json", "theirs");
    ours.move("/moved", ours.url("/file.json"));
    ours.move("/relative", "/file.json");
    ours.move("/away", other.url("/file.json"));
    ours.move("/loop", ours.url("/loop"));
    // The host is the setting's name as written: the same server under another name is refused.
    ours.move("/by_name", "http://localhost:" + ours.url("").substr(ours.url("").rfind(':') + 1) + "/file.json");

    struct Case {
        const char* path;
        bool ok;
        const char* error;
    };
    for (Case c : {Case{"/moved", true, ""}, Case{"/relative", true, ""},
                   Case{"/away", false, "redirected to another host; not followed"},
                   Case{"/by_name", false, "redirected to another host; not followed"},
                   Case{"/loop", false, "more than 3 redirects; not followed"}}) {
        SCOPED_TRACE(c.path);
        engine::HttpResponse r = answered_at_once(ours.url(c.path), {})->response();
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.error, c.error);
        if (c.ok) {
            EXPECT_EQ(r.body, "ours");
        }
    }
    EXPECT_EQ(other.requests(), 0);
}

TEST(WebClient, AnAddressOffTheHostOfItsSettingIsNeverAsked) {
    LoopbackServer ours, other;
    other.put("/icon.png", "theirs");
    ours.put("/icon.png", "ours");
    engine::HttpOptions options;
    options.host_of = ours.url("/promo.json");
    engine::HttpResponse refused = answered_at_once(other.url("/icon.png"), options)->response();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "not fetched: the address is not on the host of its setting");
    EXPECT_EQ(other.requests(), 0);
    EXPECT_EQ(answered_at_once(ours.url("/icon.png"), options)->response().body, "ours");
}

TEST(WebClient, TheOriginOfAnAddressIsItsSchemeHostAndPort) {
    struct Case {
        const char* url;
        const char* origin;
    };
    for (Case c : {Case{"http://127.0.0.1:8080/a?b#c", "http://127.0.0.1:8080"},
                   Case{"HTTP://Example.TEST/path", "http://example.test:80"},
                   Case{"https://example.test", "https://example.test:443"},
                   Case{"https://example.test:0443/", "https://example.test:443"},
                   // Whatever stands before an @ is a user name, not the host.
                   Case{"http://example.test@other.test/", "http://other.test:80"},
                   Case{"http://[::1]:9000/x", "http://[::1]:9000"}, Case{"http://example.test:80x/", ""},
                   Case{"ftp://example.test/", ""}, Case{"", ""}, Case{"http://[::1/", ""}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::url_origin(c.url), c.origin);
    }
}

}  // namespace
