#pragma once

namespace quorbit {

// The feature categories of the analytics keys. Their names are written into stored keys, so they do not change.
enum class FeatureType { DailyQuest, GambleGacha, SpecialLevel };

}  // namespace quorbit
