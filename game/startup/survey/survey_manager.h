#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// After which level the level-complete panel asks its one question, and which.
struct SurveyModel {
  static void Describe(Type<SurveyModel>& type);
  bool operator==(const SurveyModel&) const = default;

  int Qcode = 0;
  int Lv = 0;
  int value = 0;
};

struct SurveyCollection {
  static void Describe(Type<SurveyCollection>& type);

  std::vector<SurveyModel> surveyModels;
};

class SurveyConfig : public Asset {
 public:
  static void Describe(Type<SurveyConfig>& type);

  bool SurveyActive = true;
  std::string SurveyData;  // The list as JSON, when Firebase sends one.
  SurveyCollection surveyCollection;
};

// The survey list. Its start fails when surveys are switched off in the packaged settings.
class SurveyManager : public OrteliaGames::Toolery::AsyncSingleton<SurveyManager> {
 public:
  // The load hook.
  static void Inject();

  // Takes the remote list when there is one. Throws for JSON that does not parse.
  std::vector<SurveyModel> UpdateLatestConfig();

  Handle<SurveyConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

struct MaxTesterData {
  static void Describe(Type<MaxTesterData>& type);
  bool operator==(const MaxTesterData&) const = default;

  std::string testerIDFA;  // An advertising id.
  bool enabled = false;
};

struct MaxTestersCollection {
  static void Describe(Type<MaxTestersCollection>& type);

  std::vector<MaxTesterData> TesterDatas;
};

class MaxTestConfig : public Asset {
 public:
  static void Describe(Type<MaxTestConfig>& type);

  std::string MaxTestersData;
  bool MaxTestersActive = false;
  MaxTestersCollection maxTesters;
};

// The test phones, by advertising id. On one of them the ad mediation's debugger opens once the ad module is ready.
class MaxTestManager : public OrteliaGames::Toolery::AsyncSingleton<MaxTestManager> {
 public:
  static void Inject();

  std::vector<MaxTesterData> UpdateLatestConfig();
  // Opens the debuggers when this phone is an enabled tester.
  void IDFAControl();
  static std::string DeviceUniqueIdentifier();

  static bool IsTester() { return Instance().isTester; }

  Handle<MaxTestConfig> config;

 protected:
  // It never reports: nothing waits for it.
  void OnInitialize(OrteliaGames::Toolery::ResultCallback) override {}

 private:
  bool isTester = false;
};

}  // namespace quorbit
