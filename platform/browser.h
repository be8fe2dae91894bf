#pragma once

#include <string>

namespace quorbit {

// Hands an address to the phone, which leaves the game to show it.
class IBrowser {
 public:
  virtual ~IBrowser() = default;

  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace quorbit
