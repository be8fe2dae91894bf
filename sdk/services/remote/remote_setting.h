#pragma once

#include <string>

#include "engine/scene/resources.h"
#include "sdk/framework/modules/initialization.h"

namespace quorbit::OrteliaGames::OrbiskModule {

// How a setting travels: as a plain value of its field's type, or as JSON text.
enum class Parser { None, JSON };

// Marks a field of a configuration asset as a remote setting:
//   type.Field("sceneId", &GameConfig::sceneId, RemoteSettingAttribute{"gameSceneId"});
struct RemoteSettingAttribute {
  std::string Name;
  // Of several fields with one key, this one's value is the default.
  bool UseAsDefault = false;
  Parser ParserType = Parser::None;
};

// A provider of remote settings.
class IRemoteSettingsService : public virtual IAsyncInitialize, public virtual IInitializeHandler {
 public:
  // The key's value for a field of that type; text for any type that is not a number, a bool or an enumeration.
  // Empty when there is none. Throws for a value that does not convert.
  virtual Value GetValue(const ValueType& type, const std::string& key) = 0;
};

// A configuration asset whose settings are all served by one provider, unless OrbiskConfig says otherwise.
class RemoteConfigAssetBase : public Asset {
 public:
  virtual std::string_view ProviderName() const = 0;
};

template <class TProvider>
class RemoteConfigAsset : public RemoteConfigAssetBase {
 public:
  std::string_view ProviderName() const override { return kTypeName<TProvider>; }
};

class AdmostRemoteConfigService;
class FirebaseRemoteConfigService;

using AdmostRemoteConfigAsset = RemoteConfigAsset<AdmostRemoteConfigService>;

}  // namespace quorbit::OrteliaGames::OrbiskModule
