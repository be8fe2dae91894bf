#pragma once

#include <cstdint>

#include "engine/text/text.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Utilities {

// Shows "v1.0.4", or "v1.0.4-3f2a9c1" when the asset folder has a file "commit_hash".
class VersionTextManager : public Component {
 public:
  static void Describe(Type<VersionTextManager>& type);

  virtual void UpdateVersionText();

 protected:
  void OnCreate() override;

 private:
  Handle<Text> _versionText;  // The one on its own object, when there is one.
  std::uint8_t _commitHashSizeLimit = 7;
};

}  // namespace quorbit::OrteliaGames::inline Utilities
