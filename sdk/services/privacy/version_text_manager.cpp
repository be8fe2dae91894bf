#include "sdk/services/privacy/version_text_manager.h"

#include "engine/core/asset_folder.h"
#include "engine/scene/application.h"

namespace quorbit::OrteliaGames::inline Utilities {
namespace {

constexpr std::string_view kCommitHash = "commit_hash";

}  // namespace

void VersionTextManager::Describe(Type<VersionTextManager>& type) {
  type.Field("_versionText", &VersionTextManager::_versionText)
      .Field("_commitHashSizeLimit", &VersionTextManager::_commitHashSizeLimit);
}

void VersionTextManager::OnCreate() {
  if (Text* own = Owner().Find<Text>()) _versionText = own;
  UpdateVersionText();
}

void VersionTextManager::UpdateVersionText() {
  if (!_versionText) return;
  _versionText->text = "v" + The<Application>().Version();
  const AssetFolder& assets = The<AssetFolder>();
  if (assets.Has(kCommitHash)) _versionText->text += "-" + assets.Read(kCommitHash).substr(0, _commitHashSizeLimit);
}

}  // namespace quorbit::OrteliaGames::inline Utilities
