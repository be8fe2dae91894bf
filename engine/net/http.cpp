/*
 * Sends web requests through curl's multi interface. Send builds a transfer that adds its own
 * handle to the shared multi handle; at each input phase Poll drives curl, which hands results and
 * body bytes back to the transfers, then takes out those that are over and settles their promises.
 * A transfer must leave the multi handle before either is freed, and the order of fields and
 * destruction keeps to that.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <curl/curl.h>

#include "engine/core/runtime.h"
#include "engine/net/deadline.h"
#include "engine/net/network.h"

namespace quorbit {
namespace {

constexpr long kMaxRedirects = 10;

CURLM* OpenMulti() {
  CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw Error("the web client could not start");
  return multi;
}

// In the reverse order of OpenMulti. By then no transfer may be left in the handle.
void CloseMulti(CURLM* multi) {
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

// The verification results of the TLS library that a player could meet, in words.
std::string_view CertificateFault(long verifyResult) {
  switch (verifyResult) {
    case 9: return "the server's certificate is not valid yet";
    case 10: return "the server's certificate has expired";
    case 18:
    case 19: return "the server's certificate is self-signed";
    case 2:
    case 20:
    case 21: return "the server's certificate is not from an authority that the device trusts";
    case 62: return "the server's certificate is for another host";
    default: return {};
  }
}

bool HasControlCharacter(std::string_view text) {
  // Taken as unsigned, because the bytes of UTF-8 text above 127 could otherwise be negative and
  // count as control characters.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

}  // namespace

// One request from its start to its answer. curl keeps pointers to this object and its error
// buffer, so it must stay at one address while the list that holds it grows.
class Http::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest httpRequest, Promise<HttpResponse> promise)
      : multi(multi), request(std::move(httpRequest)), promise(std::move(promise)), deadline(request.timeoutSeconds) {
    const bool secure = ToLower(request.url).starts_with("https://");
    if ((!secure && !ToLower(request.url).starts_with("http://")) || HasControlCharacter(request.url)) {
      throw Error("\"{0}\" is not a web address", request.url);
    }
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_NOBODY, long{request.method == HttpRequest::Method::Head});
    SetHeaders();
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Parsing the whole bundle of authorities would take several frames. From their folder only one is read.
    if (curl_version_info(CURLVERSION_NOW)->capath) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a transfer waits for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_ERRORBUFFER, details);
    // Comes last, because the destructor, which takes the handle out again, does not run when the
    // constructor throws.
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) throw Error("the request could not start");
  }

  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  static void NoteEnd(const CURLMsg& message) {
    void* transfer = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->result = message.data.result;
  }

  // A result counts as soon as it is set, even to CURLE_OK, whose value is zero.
  bool IsOver() const { return result || IsAbandoned() || deadline.HasPassed(); }
  std::chrono::milliseconds Grace() { return result || IsAbandoned() ? std::chrono::milliseconds() : deadline.Grace(); }

  // The order decides the message. A cancelled or cut-off transfer may have no result either, and
  // a body over the limit also ends in a curl error, so the more exact reasons come first. An HTTP
  // error status is still a response and resolves the promise.
  void Announce() {
    if (request.cancellation.stop_requested()) return promise.Reject(Error("the request was cancelled"));
    if (!The<Network>().IsReachable()) return promise.Reject(Error("the network was lost"));
    if (!result) return promise.Reject(Error("the request timed out"));
    if (tooLarge) return promise.Reject(Error("the response is larger than {0} bytes", request.maxBodySize));
    if (result == CURLE_PEER_FAILED_VERIFICATION) return promise.Reject(Error("the request failed: {0}", Untrusted()));
    if (result != CURLE_OK) return promise.Reject(Error("the request failed: {0}", Detail()));

    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
    // "Text/HTML; charset=utf-8" becomes "text/html". The pointer belongs to curl, hence the copy.
    const std::string mediaType = contentType ? ToLower(Trim(Split(contentType, ';').front())) : "";
    promise.Resolve({static_cast<int>(status), mediaType, std::move(body)});
  }

 private:
  // The library's own words, which say more than its code does.
  std::string Detail() const { return *details ? details : curl_easy_strerror(*result); }

  // Why the certificate was refused: it is checked before the host name, which the library reports in its own words.
  std::string Untrusted() const {
    long verifyResult = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_SSL_VERIFYRESULT, &verifyResult);
    if (const std::string_view fault = CertificateFault(verifyResult); !fault.empty()) return std::string(fault);
    if (verifyResult == 0) return "the server's certificate is for another host (" + Detail() + ")";
    return Detail();
  }

  bool IsAbandoned() const { return request.cancellation.stop_requested() || !The<Network>().IsReachable(); }

  void Set(CURLoption option, auto value) {
    const CURLcode code = curl_easy_setopt(easy.get(), option, value);
    if (code != CURLE_OK) throw Error("the request could not be set up: {0}", curl_easy_strerror(code));
  }

  void SetHeaders() {
    for (const auto& [name, value] : request.headers) {
      const std::string line = Format("{0}: {1}", name, value);
      if (HasControlCharacter(line)) throw Error("the header {0} holds a control character", name);
      // Appending gives back the same head for a list that is not empty. Without the release,
      // reset would free the very list it is given.
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // The subtraction cannot wrap, as the body never grows past the limit: with a limit of 100 and
    // 90 held, 20 more bytes exceed the 10 left. Returning a count other than the size makes curl
    // end the transfer.
    transfer.tooLarge = size > transfer.request.maxBodySize - transfer.body.size();
    if (transfer.tooLarge) return 0;
    transfer.body.append(bytes, size);
    return size;
  }

  CURLM* const multi;
  const HttpRequest request;
  const Promise<HttpResponse> promise;
  Deadline deadline;
  // Declared before the easy handle and so freed after it, since curl does not copy the header
  // list.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
  const std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
  std::string body;
  char details[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  std::optional<CURLcode> result;
};

Http::Http() : multi(OpenMulti(), CloseMulti) {
  Runtime::Current().On(Phase::Input).Subscribe(this, &Http::Poll);
  // What waits for a transfer may own things that need the other parts in order to end.
  Runtime::Current().closing.Subscribe([this] { std::exchange(transfers, {}); });
}

// Defined here, where Transfer is complete, as destroying the list needs that.
Http::~Http() = default;

Future<HttpResponse> Http::Send(HttpRequest request) {
  const Promise<HttpResponse> promise;
  try {
    The<Network>().RequireReachable();
    // The transfer gets a copy of the promise, so a failure in its constructor can still be
    // reported through this one.
    transfers.push_back(std::make_unique<Transfer>(multi.get(), std::move(request), promise));
  } catch (const Error& error) {
    promise.Reject(error);
  }
  return promise.GetFuture();
}

void Http::Poll() {
  if (transfers.empty()) return;
  Advance();
  // Taken out first, because a callback may send another request.
  std::vector<std::unique_ptr<Transfer>> over;
  for (auto& transfer : transfers) {
    // Moving leaves a null behind, which the erase below removes.
    if (transfer->IsOver()) over.push_back(std::move(transfer));
  }
  std::erase(transfers, nullptr);
  for (const auto& transfer : over) transfer->Announce();
}

void Http::Advance() {
  while (true) {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      if (message->msg == CURLMSG_DONE) Transfer::NoteEnd(*message);
    }
    std::chrono::milliseconds grace{};
    for (const auto& transfer : transfers) grace = std::max(grace, transfer->Grace());
    // On the real clock no transfer asks for grace, so one round is enough. On the virtual one the
    // loop waits for the longest grace left, and ends when each transfer has a result, is
    // abandoned or has used its grace up.
    if (grace.count() == 0) return;
    curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(grace.count()), nullptr);
  }
}

}  // namespace quorbit
