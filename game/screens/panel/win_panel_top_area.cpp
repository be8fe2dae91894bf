/*
 * Decides what fills the top of the level-complete panel: a survey, a promo card, an MREC or the
 * plain image panel. IsOpenSurveyPanel and CrossPromoPanelsUpdate share isReadyToPlaceMREC, which
 * the code here only lowers, so the survey has to be opened first if it is to keep the MREC out.
 * While a survey is up, an active insCounter means that no answer has come yet, and both
 * SurveySelectAnswer and SurveyTimeDone go by that. Scene pieces are checked for null before use,
 * so a panel may lack some of them.
 */
#include <array>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/motion/transition.h"
#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/promo/cross_promo_levels.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/init.h"
#include "game/startup/survey/survey_manager.h"
#include "game/startup/utilities/utility_extensions.h"
#include "sdk/engagement/promotion/vantrel.h"

// The level-complete panel's top area: the survey, the cards for our other games and the MREC.
namespace quorbit {
namespace {

using OrteliaGames::Toolery::InitializationResult;
using OrteliaGames::VantrelModule::Resolution;
using OrteliaGames::VantrelModule::Vantrel;

constexpr std::string_view kSurveyKey = "CSQ";
constexpr std::string_view kSurveyFallback = "Which ?";
constexpr std::string_view kAnswerFallback = "Noggora {0}";
// The shown shares stray from the set value by up to this, so that they look counted.
constexpr float kShareJitter = 2;
constexpr float kAnsweredFill = 0.5f;
constexpr float kResultFillSeconds = 1;
constexpr float kFadedAnswer = 0.5f;
const Color kUnchosenBar{0.85f, 0.85f, 0.85f, 1};
const Color kUnchosenValue{0, 0, 0, 0.5f};
const Color kChosenValue{0, 0, 0, 1};
const Color kChosenBar{1, 1, 1, 1};

constexpr std::string_view kGameKey = "noggora";
constexpr std::string_view kFirstGameTitle = "Noggora";
constexpr std::string_view kSecondGameTitle = "Ravelu";
// Ends in a space because the game's title is appended to it.
constexpr std::string_view kLastLevelMessage =
    "You completed all levels, congrats. New levels are on the way. In the meantime, you can play our other game ";
constexpr std::string_view kGameTitleKey = "CrossPromoTitle";
constexpr int kSmallCardGames = 2;
// How far the panel moves down to make room for the MREC.
constexpr float kMrecRoom = 160;

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ShowText(const Handle<Text>& text, bool shown) {
  if (text) text->Owner().SetActive(shown);
}

void PlayTransitions(const Handle<SceneObject>& set) {
  if (set) Transition::PlayAll(*set);
}

std::string GameKey(int gameNumb) { return Format("{0}{1}", kGameKey, gameNumb); }

const AppConfig* Config() { return Init::IsCreated() ? Init::Instance()->Config.Get() : nullptr; }

// The level that the panel is for. The last level leaves the level index where it was, so the game's own is taken.
int CompletedLevel() {
  // A positive LN wins; otherwise the user's index is taken to be one past the completed level, so
  // 8 gives 7.
  if (GameManager::IsCreated() && GameManager::Instance()->ActiveLevel.LN > 0) {
    return GameManager::Instance()->ActiveLevel.LN;
  }
  return GameManager::User().LevelIndex - 1;
}

// Without a configuration, or with a level count of 0, no level counts as the last.
bool IsLastLevel() {
  const AppConfig* config = Config();
  return config && config->totalLevelCount > 0 && CompletedLevel() >= config->totalLevelCount;
}

void SetGradientAlpha(Text& text, float alpha) {
  text.tint.a = alpha;
  if (text.gradient) text.gradient->a = alpha;
}

}  // namespace

// --- The survey ---

bool WinPanelControls::IsOpenSurveyPanel() {
  const SurveyConfig* config = SurveyManager::Instance().config.Get();
  const SurveyModel* survey = nullptr;
  if (config && config->SurveyActive) {
    for (const SurveyModel& model : config->surveyCollection.surveyModels) {
      // The first entry for the level just passed wins: Lv 7 matches a LevelIndex of 8.
      if (model.Lv + 1 == GameManager::User().LevelIndex) {
        survey = &model;
        break;
      }
    }
  }
  if (!survey) {
    SetActive(surveyPanel, false);
    return false;
  }
  isReadyToPlaceMREC = false;
  SetActive(surveyPanel, true);
  SetActive(topImagePanel, false);
  SetActive(crossPromoSmallPanel, false);

  Localization& texts = The<Localization>();
  // A Qcode of 12 gives the key CSQ12, and its answers are looked up as CSQ12P1, CSQ12P2 and so
  // on.
  const std::string question = Format("{0}{1}", kSurveyKey, survey->Qcode);
  if (questionText) questionText->text = texts.Translate(question, kSurveyFallback);
  // The buttons and the results may have different numbers of texts, so the loop runs to the
  // longer list and checks each list's bound.
  const std::size_t answers = std::max(answerTexts.size(), resultAnswerTexts.size());
  for (std::size_t i = 0; i < answers; ++i) {
    const std::string answer =
        texts.Translate(Format("{0}P{1}", question, i + 1), Format(kAnswerFallback, static_cast<int>(i) + 2));
    if (i < answerTexts.size() && answerTexts[i]) answerTexts[i]->text = answer;
    if (i < resultAnswerTexts.size() && resultAnswerTexts[i]) resultAnswerTexts[i]->text = answer;
  }

  // Both shares come from one draw, so they add up to 100: a value of 60 and a draw of 1.5 show
  // %58.5 and %41.5. The bars leave the draw out and fill to 0.6 and 0.4.
  const float shown = static_cast<float>(survey->value) - The<Random>().Range(-kShareJitter, kShareJitter);
  const std::array<float, 2> shares = {shown, 100 - shown};
  const std::array<float, 2> fills = {survey->value / 100.0f, (100 - survey->value) / 100.0f};
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (i < valueTexts.size() && valueTexts[i]) valueTexts[i]->text = Format("%{0:F1}", shares[i]);
    if (i < resultImages.size() && resultImages[i]) resultImages[i]->SetFillAmount(fills[i]);
  }
  PlayTransitions(instagramCounter);
  PlayTransitions(timeDoneTransition);
  SendToFirebase(AppConstants::FIRLevelSurveyShow,
                 EventParameters{{"dim_level", survey->Lv}, {"dim_survey_id", survey->Qcode}});
  activeSurveyQcode = survey->Qcode;
  return true;
}

void WinPanelControls::SurveySelectAnswer(int buttonNumb) {
  // One answer a survey: the countdown goes with the first.
  if (!insCounter || !insCounter->IsActive()) return;
  // The present fills are the tweens' targets, so they are saved before the loop below overwrites
  // them: a bar at 0.6 drops to 0.5 and runs back to 0.6 in one second. A null image still adds a
  // 0, which keeps the indexes of the two lists in step.
  std::vector<float> fills;
  for (const Handle<Image>& image : resultImages) fills.push_back(image ? image->fillAmount : 0);
  for (std::size_t i = 0; i < resultImages.size(); ++i) {
    if (!resultImages[i]) continue;
    resultImages[i]->SetFillAmount(kAnsweredFill);
    resultImages[i]->tint = kUnchosenBar;
    TweenTo(*resultImages[i], resultImages[i]->fillAmount, fills[i], kResultFillSeconds);
  }
  for (const Handle<Text>& text : resultAnswerTexts) {
    if (text) SetGradientAlpha(*text, kFadedAnswer);
  }
  for (const Handle<Text>& text : valueTexts) {
    if (text) text->tint = kUnchosenValue;
  }
  // All answers are dimmed by now, and only the chosen one is restored. A negative number becomes
  // a huge index here and fails each bound check, which leaves every answer dimmed and sends an
  // empty one.
  const auto chosen = static_cast<std::size_t>(buttonNumb);
  std::string answer;
  if (chosen < resultAnswerTexts.size() && resultAnswerTexts[chosen]) {
    SetGradientAlpha(*resultAnswerTexts[chosen], 1);
    answer = resultAnswerTexts[chosen]->text;
  }
  if (chosen < valueTexts.size() && valueTexts[chosen]) valueTexts[chosen]->tint = kChosenValue;
  if (chosen < resultImages.size() && resultImages[chosen]) resultImages[chosen]->tint = kChosenBar;
  // Hiding the countdown also marks the survey as answered: later taps return early, and
  // SurveyTimeDone leaves the result on show.
  SetActive(insCounter, false);
  SendToFirebase(AppConstants::FIRLevelSurveyAnswer,
                 EventParameters{{"dim_level", Format("{0}", GameManager::User().LevelIndex - 1)},
                                 {"dim_survey_id", Format("{0}", activeSurveyQcode)},
                                 {"dim_survey_answer", answer}});
}

void WinPanelControls::SurveyTimeDone() {
  if (!surveyPanel || !surveyPanel->IsActive() || !insCounter || !insCounter->IsActive()) return;
  SetActive(topImagePanel, true);
  SetActive(surveyPanel, false);
}

// --- Our other games, and the MREC ---

bool WinPanelControls::IsKnownGame(int gameNumb) const {
  // Games count from 1 and pictures from index 0. ShowBigCrossPromo indexes the pictures unchecked
  // and relies on this test having been made.
  return gameNumb >= 1 && gameNumb <= std::ssize(promoPlayButtonSprite);
}

bool WinPanelControls::MrecMayShow() const {
  return willShowMREC == 0 && AdManager::IsCreated() && AdManager::Instance()->IsMrecReady();
}

void WinPanelControls::CrossPromoPanelsUpdate() {
  const CrossPromoLevelManager& manager = CrossPromoLevelManager::Instance();
  // This way out places no MREC either, and leaves the image panel as it was.
  if (!manager.Active() || !UtilityExtensions::IsHaveInternetConnection() ||
      Vantrel::Instance().State().Value() != InitializationResult::Initialized) {
    SetActive(crossPromoSmallPanel, false);
    SetActive(crossPromoHighPanel, false);
    return;
  }
  const int level = CompletedLevel();
  // Entries for a game that the panel cannot show are passed over.
  std::vector<CrossPromoLevels> entries;
  for (const CrossPromoLevels& entry : manager.config->crossPromoLevels) {
    if (IsKnownGame(entry.gameNumb)) entries.push_back(entry);
  }
  // A big card on this level keeps the MREC away, wherever it stands in the list.
  for (const CrossPromoLevels& entry : entries) {
    // This needs a pass of its own. If a small entry for level 7 stands before a big one for 7,
    // the next loop would otherwise return at the small one; with the flag down it skips that and
    // reaches the big one.
    if (entry.level == level && entry.isBig == 1) isReadyToPlaceMREC = false;
  }
  const bool lastLevel = IsLastLevel();
  for (const CrossPromoLevels& entry : entries) {
    const bool here = entry.level == level;
    if (here && entry.isBig == 1) return ShowBigCrossPromo(entry.gameNumb);
    // On the last level the loop ends at its first entry, whatever level that entry names. With no
    // entries, the code after the loop decides.
    if (lastLevel) {
      ShowBigCrossPromo(entry.gameNumb);
      if (crossPromoMessageTextLast) {
        crossPromoMessageTextLast->text =
            std::string(kLastLevelMessage) +
            The<Localization>().Translate(Format("{0}{1}", kGameTitleKey, entry.gameNumb), kFirstGameTitle);
      }
      ShowText(crossPromoMessageText, false);
      ShowText(crossPromoMessageTextLast, true);
      return;
    }
    // After a survey the flag is down too, so small entries are passed over and, unless a big card
    // comes up, the random small card below is shown.
    if (!isReadyToPlaceMREC) continue;
    if (here && entry.isBig == 0) {
      if (MrecMayShow()) return PlaceMrec();
      return ShowSmallCrossPromo(entry.gameNumb);
    }
  }
  if (isReadyToPlaceMREC && MrecMayShow()) return PlaceMrec();
  // This number has not been through IsKnownGame; the small card needs only the game's key and
  // reads no picture.
  ShowSmallCrossPromo(The<Random>().Range(1, kSmallCardGames + 1));
}

void WinPanelControls::ShowBigCrossPromo(int gameNumb) {
  SetActive(topImagePanel, false);
  SetActive(crossPromoHighPanel, true);
  const std::string key = GameKey(gameNumb);
  if (crossPromoHigh) crossPromoHigh->ComplimentChangePromo(key, Resolution::MediumResolution);
  SetActive(crossPromoSmallPanel, false);
  const std::string title(key == GameKey(1) ? kFirstGameTitle : kSecondGameTitle);
  if (gameTitle) gameTitle->text = title;
  if (gameIdText) gameIdText->text = title;
  if (promoPlayButton) promoPlayButton->art = promoPlayButtonSprite[static_cast<std::size_t>(gameNumb - 1)];
}

void WinPanelControls::ShowSmallCrossPromo(int gameNumb) {
  SetActive(crossPromoSmallPanel, true);
  SetActive(crossPromoHighPanel, false);
  if (crossPromoSmall) crossPromoSmall->ComplimentChangePromo(GameKey(gameNumb), Resolution::LowResolution);
}

void WinPanelControls::PlaceMrec() {
  for (const Handle<SceneObject>& element : moveableElements) {
    // The shift is relative, so a second call would move the elements by another 160. One run of
    // CrossPromoPanelsUpdate gets here at most once.
    if (element) element->position.y -= kMrecRoom;
  }
  SetActive(topImagePanel, true);
  SetActive(backCard, false);
  for (const Handle<SceneObject>& card : frontCards) SetActive(card, false);
  SetActive(crossPromoSmallPanel, false);
  SetActive(crossPromoHighPanel, false);
  // Both callers have just seen MrecMayShow return true, so the ad manager exists and has an MREC
  // ready.
  AdManager::Instance()->ShowMRECAd();
}

}  // namespace quorbit
