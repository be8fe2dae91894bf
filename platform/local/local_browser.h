#pragma once

#include "platform/browser.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// Notes the address, or the shared text, in the journal, as the service "browser".
class LocalBrowser : public IBrowser, LocalVendor {
 public:
  LocalBrowser() : LocalVendor("browser") {}

  void OpenUrl(const std::string& url) override { Record("open", {{"url", url}}); }
  void ShareText(const std::string& text) override { Record("share", {{"text", text}}); }
};

}  // namespace quorbit
