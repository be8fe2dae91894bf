#pragma once

#include <string_view>

namespace quorbit {

// The names of the parameters that the game attaches to its analytics events. They are what the reports group by, so
// a value never changes once it has shipped.
struct Dimensions {
  static constexpr std::string_view FIRParamHint = "dim_hint";
  static constexpr std::string_view FIRParamSkip = "dim_skip";
  static constexpr std::string_view FIRParamLevel = "dim_level";
  static constexpr std::string_view FIRParamQuestion = "dim_question";
  static constexpr std::string_view FIRParamPlaytime = "playtime";
  static constexpr std::string_view FIRParamVuzedPointTotal = "dim_brainpoint_total";
  static constexpr std::string_view FIRParamFrom = "dim_from";
  static constexpr std::string_view FIRParamVuzedPointEarn = "dim_brainpoint_earn";
  static constexpr std::string_view FIRParamDay = "dim_day";
  static constexpr std::string_view FIRParamError = "dim_error";
  static constexpr std::string_view FIRParamNetwork = "dim_network";
  static constexpr std::string_view FIRParamCosmetic = "dim_cosmetic";
  static constexpr std::string_view FIRParamKey = "dim_key";
  static constexpr std::string_view FIRParamSurveyId = "dim_survey_id";
  static constexpr std::string_view FIRParamSurveyAnswer = "dim_survey_answer";
  static constexpr std::string_view FIRParamAdStatus = "dim_ad_status";
  static constexpr std::string_view FIRParamSession = "dim_session";
  static constexpr std::string_view FIRParamDuration = "dim_session_duration";
};

}  // namespace quorbit
