#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/future.h"
#include "engine/core/ordered_map.h"

namespace quorbit {

struct HttpRequest {
  enum class Method { Get, Head };

  std::string url;
  Method method = Method::Get;
  OrderedMap<std::string, std::string> headers;
  double timeoutSeconds = 60;  // For the whole exchange, redirects included.
  std::size_t maxBodySize = 32 << 20;
  std::stop_token cancellation;  // A stop fails the request in the next frame.
};

struct HttpResponse {
  bool IsSuccess() const { return status >= 200 && status < 300; }

  int status = 0;
  std::string mediaType;  // In lower case and without parameters: "text/html".
  std::string body;
};

// The web client: The<Http>(). It speaks HTTP and HTTPS only, checks certificates, and follows redirects except from
// HTTPS down to HTTP. Transfers advance as each frame begins, and end unannounced with the runtime. Main thread only.
class Http {
 public:
  Http();
  ~Http();

  // Any status is a response. The future fails when none comes; it has failed already when the network is not
  // reachable or the request is malformed.
  Future<HttpResponse> Send(HttpRequest request);
  Future<HttpResponse> Get(std::string url) { return Send({.url = std::move(url)}); }

 private:
  class Transfer;

  void Poll();
  void Advance();

  std::unique_ptr<void, void (*)(void*)> multi;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace quorbit
