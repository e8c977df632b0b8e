#include "status/win32/http_get.h"

#include <gtest/gtest.h>

#include "loopback_server.h"

namespace tavo {
namespace {

using test::httpResponse;
using test::LoopbackServer;
using namespace std::chrono_literals;

// Limits far beyond anything a test waits for: a test that relied on them would hang, and the
// suite's own time-out would fail it.
constexpr HttpLimits Patient{std::size_t(4) << 20, 10min};

std::string get(const std::string& url, const HttpLimits& limits = Patient) {
  CancelSignal cancel;
  return httpGet(url, limits, cancel);
}

TEST(HttpGet, SendsAnHttp10GetThatBypassesTheCache) {
  LoopbackServer server(httpResponse("<p>page</p>"));
  EXPECT_EQ(get(server.url("/weather1d/101041100.shtml?x=1")), "<p>page</p>");
  const std::string request = server.waitForRequest();
  EXPECT_EQ(request.rfind("GET /weather1d/101041100.shtml?x=1 HTTP/1.0\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("\r\nAccept: */*\r\n"), std::string::npos) << request;
  EXPECT_NE(request.find("\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"),
            std::string::npos)
      << request;
  EXPECT_NE(request.find("\r\nPragma: no-cache\r\n"), std::string::npos) << request;
}

TEST(HttpGet, GivesTheBodyWhateverTheStatus) {
  LoopbackServer server(httpResponse("gone", "404 Not Found"));
  EXPECT_EQ(get(server.url("/")), "gone");
}

TEST(HttpGet, FailuresGiveEmptyBytes) {
  EXPECT_EQ(get("http://127.0.0.1:" + std::to_string(LoopbackServer::freePort()) + "/"), "");
  EXPECT_EQ(get("not a url"), "");
  EXPECT_EQ(get("ftp://127.0.0.1/page"), "");
}

// Bytes asked for before they have come are waited for: the wait's completion reports how many
// came, which is no error.
TEST(HttpGet, ABodyThatComesAfterAPauseIsWaitedFor) {
  LoopbackServer server(httpResponse("<p>later</p>"), LoopbackServer::Behaviour::Pause);
  EXPECT_EQ(get(server.url("/")), "<p>later</p>");
}

TEST(HttpGet, BodyIsBoundedInSize) {
  const std::string body(100'000, 'b');
  LoopbackServer server(httpResponse(body));
  EXPECT_EQ(get(server.url("/"), {body.size(), 10min}), body);
  EXPECT_EQ(get(server.url("/"), {body.size() - 1, 10min}), "");
}

TEST(HttpGet, BodyIsBoundedInTime) {
  // A server that says nothing after the request, and one that never stops sending: both end
  // with empty bytes once the time is up.
  LoopbackServer silent("", LoopbackServer::Behaviour::Silent);
  EXPECT_EQ(get(silent.url("/"), {1 << 20, 300ms}), "");
  LoopbackServer trickle("HTTP/1.0 200 OK\r\n\r\n", LoopbackServer::Behaviour::Trickle);
  EXPECT_EQ(get(trickle.url("/"), {1 << 20, 300ms}), "");
}

std::string movedTo(const std::string& location) {
  return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 5\r\n\r\nmoved";
}

TEST(HttpGet, FollowsAMoveToAnotherPage) {
  LoopbackServer page(httpResponse("the page"));
  LoopbackServer mover(movedTo(page.url("/new")));
  EXPECT_EQ(get(mover.url("/old")), "the page");
  EXPECT_EQ(page.waitForRequest().rfind("GET /new HTTP/1.0\r\n", 0), 0u);
}

// The page moved to https: the request goes on there and opens with a TLS handshake (a record
// of type 22). This server answers nothing, so no page comes back, and none is taken unchecked.
TEST(HttpGet, FollowsAMoveToHttpsAndGivesNothingUnchecked) {
  LoopbackServer notTls("", LoopbackServer::Behaviour::Listen);
  const std::string secureUrl = "https" + notTls.url("/secure").substr(4);
  LoopbackServer mover(movedTo(secureUrl));
  EXPECT_EQ(get(mover.url("/"), {1 << 20, 3s}), "");
  const std::string hello = notTls.waitForRequest(10s);
  ASSERT_FALSE(hello.empty()) << "the move to https was not followed";
  EXPECT_EQ(static_cast<unsigned char>(hello[0]), 0x16) << hello;
}

TEST(HttpGet, CancelFromAnotherThreadEndsARequestThatHangs) {
  // While the server keeps silent, and while it keeps sending.
  LoopbackServer silent("", LoopbackServer::Behaviour::Silent);
  LoopbackServer trickle("HTTP/1.0 200 OK\r\n\r\n", LoopbackServer::Behaviour::Trickle);
  for (LoopbackServer* server : {&silent, &trickle}) {
    CancelSignal cancel;
    std::string body = "unset";
    std::thread worker([&] { body = httpGet(server->url("/"), Patient, cancel); });
    server->waitForRequest();
    cancel.cancel();
    worker.join();
    EXPECT_EQ(body, "");
  }
}

TEST(HttpGet, ARequestCancelledBeforeItStartsGivesNothing) {
  LoopbackServer server(httpResponse("page"));
  CancelSignal cancel;
  cancel.cancel();
  EXPECT_EQ(httpGet(server.url("/"), Patient, cancel), "");
}

}  // namespace
}  // namespace tavo
