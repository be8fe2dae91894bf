#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// After which level the level-complete panel offers a cosmetic, and from which lists it is drawn: 0 hair, eyes and
// mouth, 1 hair, 2 eyes, 3 mouth. An entry applies on the panel whose level index is `lv` + 1.
struct ComplimentCosmeticModel {
  static void Describe(Type<ComplimentCosmeticModel>& type);
  bool operator==(const ComplimentCosmeticModel&) const = default;

  int lv = 0;
  int giftType = 0;
};

struct ComplimentCosmeticCollection {
  static void Describe(Type<ComplimentCosmeticCollection>& type);

  std::vector<ComplimentCosmeticModel> ComplimentCosmeticModels;
};

class ComplimentCosmeticConfig : public Asset {
 public:
  static void Describe(Type<ComplimentCosmeticConfig>& type);

  bool ComplimentCosmeticActive = true;
  // Which of the game's level-complete panels shows the offer.
  int ComplimentCosmeticPanelType = 0;
  std::string ComplimentCosmeticData;  // The list as JSON, when one comes from the remote settings.
  ComplimentCosmeticCollection complimentCosmeticCollection;
};

// After which level the level-complete panel offers keys.
struct KeyRewardedModel {
  static void Describe(Type<KeyRewardedModel>& type);
  bool operator==(const KeyRewardedModel&) const = default;

  int lv = 0;
};

struct KeyRewardedCollection {
  static void Describe(Type<KeyRewardedCollection>& type);

  std::vector<KeyRewardedModel> KeyRewardedModels;
};

class KeyRewardedConfig : public Asset {
 public:
  static void Describe(Type<KeyRewardedConfig>& type);

  bool KeyRewardedActive = true;
  std::string KeyRewardedData;
  KeyRewardedCollection keyRewardedCollection;
};

// The compliment-cosmetic list. Its start fails when the offer is switched off; the configuration stays readable.
class ComplimentCosmeticManager : public OrteliaGames::Toolery::AsyncSingleton<ComplimentCosmeticManager> {
 public:
  // The load hook.
  static void Inject();

  // Takes the remote list when there is one, whole or not at all. Throws for JSON that does not parse.
  std::vector<ComplimentCosmeticModel> UpdateLatestConfig();

  Handle<ComplimentCosmeticConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

// The key-reward list, the twin of the compliment-cosmetic one.
class KeyRewardedManager : public OrteliaGames::Toolery::AsyncSingleton<KeyRewardedManager> {
 public:
  static void Inject();

  std::vector<KeyRewardedModel> UpdateLatestConfig();

  Handle<KeyRewardedConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

}  // namespace quorbit
