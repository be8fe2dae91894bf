#include "sdk/services/privacy/document_url.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {
namespace {

// The statuses that a request for a document is likely to meet. Any other goes by its number.
constexpr std::pair<int, std::string_view> kStatusNames[] = {
    {400, "BadRequest"},         {401, "Unauthorized"},        {403, "Forbidden"},      {404, "NotFound"},
    {405, "MethodNotAllowed"},   {406, "NotAcceptable"},       {408, "RequestTimeout"}, {410, "Gone"},
    {429, "TooManyRequests"},    {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"},
    {503, "ServiceUnavailable"}, {504, "GatewayTimeout"},
};

std::string StatusName(int status) {
  for (const auto& [code, name] : kStatusNames) {
    if (code == status) return std::string(name);
  }
  return ToText(status);
}

}  // namespace

Task DocumentUrl::Validate() {
  message = "Validating...";
  valid = false;
  type = MessageType::Info;
  url = std::string(Trim(url));
  if (url.empty()) co_return Conclude(false, "Invalid URL! URL cannot be empty!");
  if (!url.starts_with("https://")) co_return Conclude(false, "Invalid URL! URL must start with 'https://'");

  const auto answer =
      The<Http>().Send({.url = url, .method = HttpRequest::Method::Head, .headers = {{"Accept", MediaType()}}});
  co_await answer.Done();
  Judge(answer);
}

void DocumentUrl::Judge(const Future<HttpResponse>& answer) {
  if (answer.Failed()) return Conclude(false, "Invalid URL. Exception: " + answer.ErrorText());
  const HttpResponse& response = answer.Get();
  if (response.mediaType != MediaType())
    return Conclude(false, Format("Invalid URL! URL must return a {0} file!", kind));
  if (response.IsSuccess()) return Conclude(true, "Valid URL!");
  Conclude(false, Format("Invalid URL. Request responded with status code: {0}", StatusName(response.status)));
}

void DocumentUrl::Conclude(bool isValid, std::string text) {
  valid = isValid;
  message = std::move(text);
  type = isValid ? MessageType::Info : MessageType::Error;
}

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
