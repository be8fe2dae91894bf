#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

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

  bool valid = false;
  std::string message = "Not Yet Validated!";
  MessageType type = MessageType::Error;
  std::string url;

 protected:
  Task ValidateAs(std::string mediaType, std::string_view kind);

 private:
  void Refuse(std::string reason);
};

// Validate asks the server whether the address leads to the right kind of document. It is a check for whoever edits
// the configuration; the address must outlive the task.
class HtmlUrl : public DocumentUrl {
 public:
  Task Validate() { return ValidateAs("text/html", "html"); }
};

class MarkdownUrl : public DocumentUrl {
 public:
  Task Validate() { return ValidateAs("text/markdown", "markdown"); }
};

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
