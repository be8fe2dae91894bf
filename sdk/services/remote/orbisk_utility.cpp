#include "sdk/services/remote/orbisk_utility.h"

#include <cmath>

#include "engine/core/json.h"

namespace quorbit::OrteliaGames::OrbiskModule {
namespace {

bool IsEnum(const RemoteField& setting) { return setting.field->type->GetKind() == Kind::Enum; }

int Narrowed(std::int64_t number) {
  if (!std::in_range<int>(number)) throw Error("{0} does not fit an enumeration", number);
  return static_cast<int>(number);
}

}  // namespace

std::vector<RemoteField> OrbiskUtility::RemoteFieldsOf(Asset& config) {
  std::vector<RemoteField> settings;
  for (const FieldInfo& field : Reflect(config).type->fields) {
    if (const auto* attribute = field.Attribute<RemoteSettingAttribute>())
      settings.push_back({config, &field, attribute});
  }
  return settings;
}

std::string OrbiskUtility::GetCacheId(const RemoteField& setting) {
  return IsBlank(setting.attribute->Name) ? setting.config->Name() + "_" + setting.field->name
                                          : setting.attribute->Name;
}

Value OrbiskUtility::ExtractValue(const RemoteField& setting) {
  const ValueRef value = setting.Ref();
  if (IsEnum(setting)) return Narrowed(value.type->As<EnumType>().Get(value.data));
  if (setting.attribute->ParserType == Parser::JSON) return WriteJson(WriteNode(value));
  return Value::CopyOf(value);
}

Value OrbiskUtility::ToCacheForm(const RemoteField& setting, Value answer) {
  const auto* wide = answer.As<std::int64_t>();
  return wide && IsEnum(setting) ? Value(Narrowed(*wide)) : answer;
}

void OrbiskUtility::Assign(const RemoteField& setting, const Value& value) {
  const ValueRef target = setting.Ref();
  const auto* single = value.As<float>();
  const auto* wide = value.As<double>();
  if ((single && !std::isfinite(*single)) || (wide && !std::isfinite(*wide))) {
    throw Error("{0} cannot take {1}, which is not a finite number", setting.field->name, ToText(value));
  }
  if (setting.attribute->ParserType == Parser::JSON) {
    const std::string text = ToText(value);
    if (text.empty()) return;
    const Value parsed = Value::DefaultOf(*target.type);
    ReadJson(text, parsed.Ref());
    parsed.CopyTo(target);
  } else if (const int* number = value.As<int>(); number && IsEnum(setting)) {
    target.type->As<EnumType>().Set(target.data, *number);
  } else if (auto* text = target.As<std::string>(); text && value.IsEmpty()) {
    text->clear();
  } else if (!value.CopyTo(target)) {
    throw Error("{0} cannot take \"{1}\"", setting.field->name, ToText(value));
  }
}

}  // namespace quorbit::OrteliaGames::OrbiskModule
