/*
 * Feeds the font flag into the text layout and keeps the flag that comes back, so each run starts
 * from the state the last one left.
 */
#include "game/startup/controls/base_controls.h"

#include "engine/text/localization.h"
#include "game/startup/utilities/utility_extensions.h"

namespace quorbit {

void BaseControls::Describe(Type<BaseControls>& type) {
  type.Field("IsThaiFontEnabled", &BaseControls::IsThaiFontEnabled)
      .Handler("CheckLanguage", &BaseControls::CheckLanguage);
}

// Must stay paired with OnDisable, so that a disabled control is not called.
void BaseControls::OnEnable() { The<Localization>().changed.Subscribe(this, &BaseControls::CheckLanguage); }

void BaseControls::OnDisable() { The<Localization>().changed.Unsubscribe(this, &BaseControls::CheckLanguage); }

void BaseControls::OnStart() { CheckLanguage(); }

void BaseControls::CheckLanguage() {
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

}  // namespace quorbit
