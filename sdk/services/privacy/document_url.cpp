#include "sdk/services/privacy/document_url.h"

#include "engine/net/http.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {

void DocumentUrl::Refuse(std::string reason) {
  message = std::move(reason);
  type = MessageType::Error;
}

Task DocumentUrl::ValidateAs(std::string mediaType, std::string_view kind) {
  message = "Validating...";
  valid = false;
  type = MessageType::Info;
  url = std::string(Trim(url));
  if (url.empty()) co_return Refuse("Invalid URL! URL cannot be empty!");
  if (!url.starts_with("https://")) co_return Refuse("Invalid URL! URL must start with 'https://'");

  const auto request =
      The<Http>().Send({.url = url, .method = HttpRequest::Method::Head, .headers = {{"Accept", mediaType}}});
  co_await request.Done();
  if (request.Failed()) co_return Refuse("Invalid URL. Exception: " + request.ErrorText());
  const HttpResponse& response = request.Get();
  if (response.mediaType != mediaType) co_return Refuse(Format("Invalid URL! URL must return a {0} file!", kind));
  if (!response.IsSuccess())
    co_return Refuse(Format("Invalid URL. Request responded with status code: {0}", response.status));
  valid = true;
  message = "Valid URL!";
}

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
