#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/net/http.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {

// The address of a document, with the outcome of its last check. A file gives just the address.
class DocumentUrl {
 public:
  enum class MessageType { Info, Error };

  static void Describe(Type<DocumentUrl>& description) { description.Field("url", &DocumentUrl::url, Primary{}); }

  operator const std::string&() const { return url; }
  explicit operator bool() const { return valid; }
  bool ShowErrorInfoBox() const { return !valid; }
  bool ShowSuccessInfoBox() const { return valid; }

  // For whoever edits the configuration: asks the server whether the address leads to the right kind of document.
  // The address must outlive the task.
  Task Validate();
  // The last step of that.
  void Judge(const Future<HttpResponse>& answer);

  bool valid = false;
  std::string message = "Not Yet Validated!";
  MessageType type = MessageType::Error;
  std::string url;

 protected:
  explicit DocumentUrl(std::string_view kind) : kind(kind) {}

 private:
  std::string MediaType() const { return Format("text/{0}", kind); }
  void Conclude(bool isValid, std::string text);

  std::string_view kind;
};

class HtmlUrl : public DocumentUrl {
 public:
  HtmlUrl() : DocumentUrl("html") {}
};

class MarkdownUrl : public DocumentUrl {
 public:
  MarkdownUrl() : DocumentUrl("markdown") {}
};

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
