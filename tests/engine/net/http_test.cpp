/*
 * Sends requests through Http to a server on the same machine and checks what the returned futures
 * hold. Quick exchanges go through AfterOneFrame(), while held pages and TLS peers are waited for
 * with RunFor() or RunUntil(). The server belongs to the fixture, so it lives on when Restart()
 * replaces the runtime.
 */
#include "engine/net/http.h"

#include "engine/net/network.h"
#include "tests/support/loopback.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class HttpTest : public RuntimeTest {
 protected:
  // Gives the request exactly one Step(), so callers that read the result directly also check that
  // it came in that frame.
  Future<HttpResponse> AfterOneFrame(HttpRequest request) {
    const auto response = The<Http>().Send(std::move(request));
    Step();
    return response;
  }

  LoopbackHttpServer server;
};

TEST_F(HttpTest, APromptPeerAnswersInTheNextFrame) {
  const std::string body(300'000, 'x');
  server.Serve("/terms", {.body = body, .contentType = "Text/Markdown; charset=utf-8"});
  const std::string moved = server.Serve("/old", {.status = 302, .location = "/terms"});

  const auto got = AfterOneFrame({.url = moved, .headers = {{"referer", "http://game"}}});
  EXPECT_TRUE(got.Get().IsSuccess());
  // Compared inside EXPECT_TRUE so that a failure does not print 300,000 characters.
  EXPECT_TRUE(got.Get().body == body);
  EXPECT_THAT(server.Requests().at(0), HasSubstr("\r\nreferer: http://game\r\n"));

  const auto head = AfterOneFrame({.url = moved, .method = HttpRequest::Method::Head});
  // The type is lower-cased and loses its charset parameter, and it is known even though a HEAD
  // answer has no body.
  EXPECT_EQ(head.Get().mediaType, "text/markdown");
  EXPECT_EQ(head.Get().body, "");
  // An error status is still an answer: Get() works and the future has not failed.
  EXPECT_EQ(AfterOneFrame({.url = server.Url("/absent")}).Get().status, 404);
}

TEST_F(HttpTest, RefusesWhatIsUnsafe) {
  const std::string page = server.Serve("/page", {.body = "12345"});
  const std::pair<HttpRequest, std::string> cases[] = {
      {{.url = "file:///etc/hostname"}, "not a web address"},
      {{.url = server.Serve("/file", {.status = 302, .location = "file:///etc/hostname"})}, "\"file\" not supported"},
      {{.url = server.Serve("/loop", {.status = 302, .location = "/loop"})}, "redirects"},
      {{.url = page, .headers = {{"a", "b\r\nHost: other"}}}, "control character"},
      {{.url = page, .maxBodySize = 4}, "larger than 4 bytes"},
  };
  for (const auto& [request, error] : cases) EXPECT_THAT(AfterOneFrame(request).ErrorText(), HasSubstr(error));
  // The limit is inclusive: the five-byte page fails at 4 and passes at 5.
  EXPECT_TRUE(AfterOneFrame({.url = page, .maxBodySize = 5}).Succeeded());
}

TEST_F(HttpTest, SaysWhatIsWrongWithACertificate) {
  using enum LoopbackHttpsServer::Certificate;
  const std::pair<LoopbackHttpsServer::Certificate, std::string> cases[] = {
      {SelfSigned, "the server's certificate is self-signed"},
      {UnknownAuthority, "the server's certificate is not from an authority that the device trusts"},
  };
  for (const auto& [certificate, error] : cases) {
    const LoopbackHttpsServer peer(certificate);
    const auto response = The<Http>().Get(peer.Url("/"));
    // A handshake may need more than one frame. ASSERT stops here because an unfinished future has
    // no error to read.
    ASSERT_TRUE(RunUntil([&] { return response.IsDone(); }, 5));
    EXPECT_THAT(response.ErrorText(), HasSubstr(error));
  }
  // The library's words, when they say more than its code.
  EXPECT_THAT(AfterOneFrame({.url = "http://127.0.0.1:1/"}).ErrorText(), HasSubstr("127.0.0.1 port 1"));
}

TEST_F(HttpTest, AStalledPeerHoldsUpNothing) {
  const std::string url = server.Serve("/slow", {.body = "late", .held = true});
  const std::stop_source stop;
  const auto timed = The<Http>().Send({.url = url, .timeoutSeconds = 30});
  const auto cancelled = The<Http>().Send({.url = url, .cancellation = stop.get_token()});
  const auto patient = The<Http>().Get(url);

  RunFor(29.9);
  EXPECT_FALSE(timed.IsDone() || cancelled.IsDone());
  stop.request_stop();
  // 29.9 + 0.2 passes the 30 second limit, while the request without a limit goes on waiting.
  RunFor(0.2);
  EXPECT_THAT(timed.ErrorText(), HasSubstr("timed out"));
  EXPECT_THAT(cancelled.ErrorText(), HasSubstr("cancelled"));

  server.Release();
  ASSERT_TRUE(RunUntil([&] { return patient.IsDone(); }));
  EXPECT_EQ(patient.Get().body, "late");

  const auto outlived = AfterOneFrame({.url = url});
  // The future outlives the runtime that made it and can still be asked; it just never finishes.
  Restart();
  EXPECT_FALSE(outlived.IsDone());
}

TEST_F(HttpTest, FailsWithoutANetwork) {
  const auto underWay = The<Http>().Get(server.Serve("/slow", {.held = true}));
  The<Network>().SetReachability(NetworkReachability::NotReachable);
  Step();
  EXPECT_TRUE(underWay.Failed());

  Restart("reachability: none");
  // With no network the request fails at once, without a Step().
  EXPECT_THAT(The<Http>().Get(server.Url("/")).ErrorText(), HasSubstr("not reachable"));
}

}  // namespace
}  // namespace quorbit
