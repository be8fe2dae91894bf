#pragma once

#include <string>

namespace quorbit {

// Hands an address to the phone, which leaves the game to show it, or a text to the phone's share sheet.
class IBrowser {
 public:
  virtual ~IBrowser() = default;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void ShareText(const std::string& text) = 0;
};

}  // namespace quorbit
