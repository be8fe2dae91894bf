#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/services/remote/remote_setting.h"

namespace quorbit::OrteliaGames::OrbiskModule {

// One marked field of one asset.
struct RemoteField {
  ValueRef Ref() const { return field->In(Reflect(*config).data); }

  Handle<Asset> config;
  const FieldInfo* field;
  const RemoteSettingAttribute* attribute;
};

struct OrbiskUtility {
  // In declaration order.
  static std::vector<RemoteField> RemoteFieldsOf(Asset& config);

  // The key, or for a blank one the asset's name and the field's.
  static std::string GetCacheId(const RemoteField& setting);

  // The field's value as the cache holds it: an enumeration as a 32-bit integer, a JSON setting as its text.
  static Value ExtractValue(const RemoteField& setting);
  // A provider's answer in that form.
  static Value ToCacheForm(const RemoteField& setting, Value answer);

  // Puts a value in cache form into the field. Throws, leaving the field as it was, for one that does not fit.
  static void Assign(const RemoteField& setting, const Value& value);
};

}  // namespace quorbit::OrteliaGames::OrbiskModule
