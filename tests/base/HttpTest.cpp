#include "base/http/HttpStream.h"
#include "base/http/Url.h"
#include "base/text/Strings.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using namespace Base;
using namespace Testing;

TEST(Url, JoinsEscapesFindsTheOriginAndDropsTheQuery) {
    EXPECT_EQ(JoinUrl("http://h", "a/"), "http://h/a/");
    EXPECT_EQ(JoinUrl("http://h//", "//a"), "http://h/a");
    EXPECT_EQ(EscapeUrlPath("a b/c#?%é"), "a%20b/c%23%3F%25%C3%A9");
    EXPECT_EQ(UnescapeUrl("a%20b%zz%2"), "a b%zz%2");
    EXPECT_EQ(UrlOrigin("https://me:secret@cdn.test:8443/res/?a=/"), "https://cdn.test:8443");
    for (const char* url : {"https://h/p?token", "https://h/p#token", "https://h/p?a#token", "https://h/p"})
        EXPECT_EQ(UrlWithoutQuery(url), "https://h/p") << url;
    for (const char* text : {"", "cdn.test/res", "/a?b=http://c", "http://", "http://:80/"})
        EXPECT_FALSE(UrlOrigin(text)) << text;
}

TEST(Http, AcceptsOnlyAContentRangeThatContinuesTheFile) {
    for (const char* value : {"bytes 100-199/200", "BYTES  100 - 150 / +200"})
        EXPECT_TRUE(IsContentRangeFrom(value, 100, 200)) << value;
    for (const char* value : {"", "bytes", "bytes 100-200/200", "bytes 99-199/200", "bytes 100-199/*",
                              "bytes 100-99/200", "bytes 100-199/201", "items 100-199/200"})
        EXPECT_FALSE(IsContentRangeFrom(value, 100, 200)) << value;
}

TEST(Http, SendsEachMethodAndFollowsRedirects) {
    HttpPeer peer;
    peer.Serve("/a b", "hello");
    peer.Next("/old", {HttpPeer::RedirectTo("/a%20b")});
    EXPECT_EQ(HttpFetch({.url = peer.Url("/old")}).body, "hello");

    const HttpResponse head = HttpFetch({.url = peer.Url("/a b"), .method = HttpMethod::Head});
    EXPECT_EQ(head.contentLength, 5);
    EXPECT_EQ(head.Header("content-length"), "5");
    EXPECT_EQ(head.body, "");

    const std::string form("a=\0b", 4);
    HttpFetch({.url = peer.Url("/form"), .method = HttpMethod::Post, .headers = {{"X", "y"}}, .body = form});
    EXPECT_EQ(peer.Requests("/form").at(0).body, form);
    EXPECT_EQ(peer.Requests("/form").at(0).Header("X"), "y");
}

TEST(Http, CookiesGoOnlyToTheHostTheyWereGivenFor) {
    HttpPeer peer;
    peer.Serve("/echo", "echoed");
    // Both names reach the same peer; "localhost" is another host to the client.
    const std::string elsewhere = ReplaceAll(peer.Url("/echo"), "127.0.0.1", "localhost");
    for (const auto& [target, carried] : {std::pair(elsewhere, false), {peer.Url("/echo"), true}}) {
        peer.ForgetRequests();
        peer.Next("/to", {HttpPeer::RedirectTo(target)});
        const HttpResponse response = HttpFetch({.url = peer.Url("/to"), .cookies = "session=S3cretCookie"});
        EXPECT_EQ(response.body, "echoed") << target;
        const auto requests = peer.Requests();
        ASSERT_EQ(requests.size(), 2u) << target;
        EXPECT_EQ(requests[0].Header("Cookie"), "session=S3cretCookie");
        EXPECT_EQ(requests[1].Header("Cookie"), carried ? "session=S3cretCookie" : "") << target;
    }
}

TEST(Http, TellsFailuresApartAndKeepsLocalFilesFromRemoteAddresses) {
    const TempFolder folder;
    const std::string file = FileUrl(folder.Write("secret #1", "secret"));
    HttpPeer peer;
    peer.Serve("/cut", "0123456789");
    peer.Serve("/large", "0123456789");
    peer.Next("/cut", {HttpPeer::CutAfter(3)});
    peer.Next("/mute", {HttpPeer::Silence(), HttpPeer::Silence()});
    peer.Next("/sly", {HttpPeer::RedirectTo(file)});

    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{.url = peer.Url("/missing")}, HttpFailure::Status},
        {{.url = peer.Url("/cut")}, HttpFailure::Network},
        {{.url = HttpPeer::DeadUrl()}, HttpFailure::Network},
        {{.url = peer.Url("/mute"), .timeout = 0.05}, HttpFailure::TimedOut},
        {{.url = peer.Url("/mute"), .idleTimeout = 0.05}, HttpFailure::TimedOut},
        {{.url = peer.Url("/large"), .mostBodyBytes = 5}, HttpFailure::Refused},
        {{.url = peer.Url("/sly"), .allowFile = true}, HttpFailure::Network},
        {{.url = peer.Url(), .headers = {{"X", "a\r\nY: b"}}}, HttpFailure::BadRequest},
        {{.url = "nonsense"}, HttpFailure::BadRequest},
        {{.url = file}, HttpFailure::BadRequest},
    };
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = HttpFetch(request);
        EXPECT_EQ(response.failure, failure) << request.url << ": " << response.error;
        EXPECT_NE(response.error, "");
        EXPECT_NE(response.body, "secret");
    }
    EXPECT_EQ(HttpFetch({.url = file, .allowFile = true}).body, "secret");
}

TEST(Http, RefusesAnswersThatAreNotWhatTheyClaim) {
    struct Case {
        std::string answer;
        HttpFailure failure;
        std::string body = {};
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\nContent-Length: 10\r\n\r\nhello world",
         HttpFailure::Network},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 11\r\n\r\nhello world",
         HttpFailure::Network},
        {"HTTP/1.1 200 OK\r\nContent-Length: 11, 5\r\n\r\nhello world", HttpFailure::Network},
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\ncontent-length: 11\r\n\r\nhello world", HttpFailure::None,
         "hello world"},
        // Nothing that is not HTTP says that the request was never sent.
        {"SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n", HttpFailure::Network},
        {"HTTP/1.1 099 Weird\r\nContent-Length: 2\r\n\r\nok", HttpFailure::Network},
        {"HTTP/1.1 200 OK\r\n continues: nothing\r\nContent-Length: 2\r\n\r\nok", HttpFailure::Network},
        {"HTTP/1.1 404 Gone\r\nContent-Length: 0\r\n\r\n", HttpFailure::Status},
    };
    HttpPeer peer;
    for (const auto& [answer, failure, body] : cases) {
        peer.Next("/raw", {HttpPeer::Raw(answer)});
        const HttpResponse response = HttpFetch({.url = peer.Url("/raw"), .timeout = 30});
        EXPECT_EQ(response.failure, failure) << answer << ": " << response.error;
        EXPECT_EQ(response.body, body) << answer;
    }

    peer.Next("/raw", {HttpPeer::Raw("HTTP/1.1 200 OK\r\nX-Fold: first\r\n second: part\r\n\tthird\r\n \r\n"
                                     "Content-Length: 2\r\n\r\nok")});
    const HttpResponse folded = HttpFetch({.url = peer.Url("/raw"), .timeout = 30});
    EXPECT_EQ(folded.body, "ok") << folded.error;
    EXPECT_EQ(folded.Header("X-Fold"), "first second: part third");
    EXPECT_EQ(folded.Header("second"), std::nullopt);
}

TEST(Http, NeverSendsAPostAgainWhenAKeptAliveConnectionCloses) {
    HttpPeer peer;
    peer.Serve("/arm", "armed");
    peer.Serve("/echo", "echoed");
    peer.Always(HttpPeer::KeepAlive());
    // The connection closes when a request arrives on it after another.
    const auto closeIfReused = [](const HttpPeer::Request& request, HttpPeer::Reply& reply) {
        reply.keepsAlive = request.earlier == 0;
        reply.silent = request.earlier > 0;
    };
    peer.Next("/echo", {closeIfReused, closeIfReused});

    EXPECT_EQ(HttpFetch({.url = peer.Url("/arm"), .timeout = 30}).body, "armed");
    const HttpResponse posted =
        HttpFetch({.url = peer.Url("/echo"), .method = HttpMethod::Post, .body = "once", .timeout = 30});
    EXPECT_EQ(peer.Requests("/echo").size(), 1u);
    EXPECT_TRUE(posted.Succeeded() ? posted.body == "echoed" : posted.failure == HttpFailure::Network)
        << posted.error;
    // A GET may be asked again: it changes nothing.
    EXPECT_EQ(HttpFetch({.url = peer.Url("/arm"), .timeout = 30}).body, "armed");
}

TEST(Http, LimitsTheHeadersOfEachAnswerOfARedirectChain) {
    // 90 KB of headers an answer: three of them are more than 256 KiB together.
    const auto padded = [](std::string location, int pads) {
        return [=](const HttpPeer::Request&, HttpPeer::Reply& reply) {
            if (!location.empty())
                reply = {.status = 302, .headers = {{"Location", location}}};
            for (int pad = 0; pad < pads; ++pad)
                reply.headers["X-Pad-" + std::to_string(pad)] = std::string(10'000, 'p');
        };
    };
    HttpPeer peer;
    peer.Serve("/done", "done");
    peer.Next("/1", {padded("/2", 9)});
    peer.Next("/2", {padded("/done", 9)});
    peer.Next("/done", {padded("", 9), padded("", 27)});
    const HttpResponse chained = HttpFetch({.url = peer.Url("/1"), .timeout = 30});
    EXPECT_EQ(chained.body, "done") << chained.error;

    const HttpResponse large = HttpFetch({.url = peer.Url("/done"), .timeout = 30});
    EXPECT_EQ(large.failure, HttpFailure::Refused);
    EXPECT_THAT(large.error, testing::HasSubstr("headers"));
}

TEST(Http, NeverFollowsARedirectFromHttpsToAnotherScheme) {
    const TempFolder folder;
    Process server({Python(), SourcePath("tests/base/redirecting_peer.py"), folder.Path()});
    const std::string port = server.WaitForLine("listening on ");
    HttpPeer plain;
    plain.Serve("/hello", "hello");
    const std::string plainPort = plain.Url().substr(plain.Url().rfind(':') + 1);
    const auto fetch = [&](const std::string& target) {
        return HttpFetch({.url = "https://127.0.0.1:" + port + "/to/" + EscapeUrlComponent(target),
                          .timeout = 30,
                          .certificateAuthorities = folder / "authority.pem"});
    };

    for (const std::string& target :
         {"https://127.0.0.1:" + port + "/hello", "HTTPS://127.0.0.1:" + port + "/hello",
          "//127.0.0.1:" + port + "/hello", std::string("/hello")})
        EXPECT_EQ(fetch(target).body, "hello") << target;
    for (const std::string& target :
         {"http://127.0.0.1:" + plainPort + "/hello", "HTTP://127.0.0.1:" + plainPort + "/hello",
          "ftp://127.0.0.1:" + plainPort + "/hello"}) {
        const HttpResponse response = fetch(target);
        EXPECT_EQ(response.failure, HttpFailure::Refused) << target << ": " << response.error;
        EXPECT_NE(response.body, "hello");
    }
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());
}

TEST(HttpTransfer, StreamsToItsReceiverWhichMayRefuseOrThrow) {
    HttpPeer peer;
    const std::string bytes = Noise(500'000);
    peer.Serve("/a", bytes);

    std::string received;
    HttpTransfer whole({.url = peer.Url("/a")}, [&](std::string_view piece) {
        received += piece;
        return whole.Response().status == 200;
    });
    ASSERT_TRUE(WaitUntil([&] { return !whole.Pump(); }));
    EXPECT_TRUE(received == bytes);

    HttpTransfer broken({.url = peer.Url("/a")}, [](std::string_view) -> bool { throw StateError("no"); });
    EXPECT_THROW((void)WaitUntil([&] { return !broken.Pump(); }), StateError);
    EXPECT_EQ(broken.Response().failure, HttpFailure::Refused);
}

TEST(HttpStreamThreaded, HandsOutWhatArrivedAndStopsInAStallOrAPause) {
    HttpPeer peer;
    peer.Serve("/a", Noise(100'000));
    peer.Always(HttpPeer::StallAfter(50'000));
    for (const int limit : {0, 1}) {
        std::atomic<std::size_t> read = 0;
        std::atomic<bool> opened = false;
        std::jthread worker([&](std::stop_token stop) {
            HttpStream stream({.url = peer.Url("/a")}, stop);
            stream.SetSpeedLimit(limit);
            opened = true;
            EXPECT_THROW(for (;;) read += stream.Read(8192).size(), HttpError);
        });
        EXPECT_TRUE(WaitUntil([&] { return opened && read == (limit ? 0 : 50'000); }));
    }
}

TEST(Throttle, KeepsTheAverageAndSavesLittleCredit) {
    Throttle throttle;
    throttle.SetLimit(1000);
    EXPECT_DOUBLE_EQ(throttle.Admit(500, 10), 0.5);
    EXPECT_DOUBLE_EQ(throttle.Admit(500, 10.75), 0.25);
    EXPECT_DOUBLE_EQ(throttle.Admit(2000, 60), 1.5);
    EXPECT_THROW(throttle.SetLimit(-1), ArgumentError);
}

TEST(ResourceServer, ServesRangesFromItsFolderOnly) {
    const TempFolder folder;
    folder.Write("served/a b", "0123456789");
    folder.Write("outside", "secret");
    Process server({Python(), SourcePath("sample/servers/resource_server.py"), folder / "served"});
    const std::string root = "http://127.0.0.1:" + server.WaitForLine("listening on ");

    const HttpResponse part = HttpFetch({.url = root + "/a b?r=1", .headers = {RangeFrom(4)}});
    EXPECT_EQ(part.body, "456789");
    EXPECT_EQ(part.Header("Content-Range"), "bytes 4-9/10");
    EXPECT_TRUE(part.Header("ETag"));
    EXPECT_EQ(HttpFetch({.url = root + "/a b", .headers = {RangeFrom(10)}}).status, 416);
    EXPECT_EQ(HttpFetch({.url = root + "/..%2Foutside"}).status, 404);
}
