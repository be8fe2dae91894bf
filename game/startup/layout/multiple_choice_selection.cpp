/*
 * Repaints a questionnaire's options when one is clicked and keeps the button that moves on in
 * view. The handlers share the option lists and the two sprites, and isNewVersion picks between
 * two looks in each of them. The single choice and the age range repaint the other options as
 * well, while the multiple choice touches just the clicked one and keeps a running count. The
 * loops run over optionButtons and use the same index in optionTexts, so the lists must match in
 * length and order.
 */
#include "game/startup/layout/multiple_choice_selection.h"

#include "game/screens/vibration/vibration.h"

namespace quorbit {
namespace {

constexpr Color kChosenText{1, 1, 1, 1};
constexpr Color kUnchosenText{0, 0, 0, 1};
constexpr Color kPlainImage{1, 1, 1, 1};
constexpr Color kHiddenImage{1, 1, 1, 0};
// 200 of 255: the older style greys the chosen age range's picture.
constexpr float kChosenRangeGrey = 0.78431374f;
constexpr Color kChosenRangeImage{kChosenRangeGrey, kChosenRangeGrey, kChosenRangeGrey, 1};
constexpr Color kUnchosenRangeText{0.5f, 0.5f, 0.5f, 1};
constexpr float kChosenRangeFontSize = 100;
constexpr float kOlderChosenRangeFontSize = 80;
constexpr float kUnchosenRangeFontSize = 60;

}  // namespace

void MultipleChoiceSelection::Describe(Type<MultipleChoiceSelection>& type) {
  type.Field("optionButtons", &MultipleChoiceSelection::optionButtons)
      .Field("optionTexts", &MultipleChoiceSelection::optionTexts)
      .Field("circleObjects", &MultipleChoiceSelection::circleObjects)
      .Field("nextButton", &MultipleChoiceSelection::nextButton)
      .Field("optionDeactiveSprite", &MultipleChoiceSelection::optionDeactiveSprite)
      .Field("optionActiveSprite", &MultipleChoiceSelection::optionActiveSprite)
      .Field("isNewVersion", &MultipleChoiceSelection::isNewVersion)
      .Handler("OnClicked", &MultipleChoiceSelection::OnClicked)
      .Handler("OnClickedMultiSelect", &MultipleChoiceSelection::OnClickedMultiSelect)
      .Handler("OnClickedAgeRange", &MultipleChoiceSelection::OnClickedAgeRange)
      .Handler("OnRangeDeselect", &MultipleChoiceSelection::OnRangeDeselect);
}

// The next button can be pressed before anything is chosen.
void MultipleChoiceSelection::OnStart() { ShowNextButton(true); }

void MultipleChoiceSelection::OnClicked(int option) {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  ShowNextButton(true);
  OptionImage(option).art = optionActiveSprite;
  OptionText(option).tint = kChosenText;
  for (int other = 0; other < static_cast<int>(optionButtons.size()); ++other) {
    if (other == option) continue;
    OptionImage(other).art = optionDeactiveSprite;
    if (!isNewVersion) OptionText(other).tint = kUnchosenText;
  }
}

void MultipleChoiceSelection::OnClickedMultiSelect(int option) {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  Image& image = OptionImage(option);
  // The picture is the record of whether an option is chosen, as there is no separate flag. The
  // two sprites must therefore differ, or every click would count as letting go.
  if (image.art == optionActiveSprite) {
    image.art = optionDeactiveSprite;
    if (isNewVersion) {
      circleObjects.at(option)->SetActive(false);
    } else {
      OptionText(option).tint = kUnchosenText;
    }
    // Only this handler changes the count; the single choice and the age range leave it alone.
    --totalSelected;
  } else {
    image.art = optionActiveSprite;
    if (isNewVersion) circleObjects.at(option)->SetActive(true);
    OptionText(option).tint = kChosenText;
    ++totalSelected;
  }
  // It stays even with nothing chosen. Only an option that the screen shows chosen from the start can take the count
  // below 0, by being let go.
  ShowNextButton(totalSelected >= 0);
}

void MultipleChoiceSelection::OnClickedAgeRange(int option) {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  ShowNextButton(true);
  Image& chosen = OptionImage(option);
  Text& chosenText = OptionText(option);
  chosen.art = optionActiveSprite;
  // Undoes the zero alpha that an earlier choice of another range may have left on this picture.
  chosen.tint = kPlainImage;
  chosenText.fontSize = kChosenRangeFontSize;
  // The older style replaces three of the values just set: a grey picture, black text, and size 80
  // instead of 100.
  if (!isNewVersion) {
    chosen.tint = kChosenRangeImage;
    chosenText.tint = kUnchosenText;
    chosenText.fontSize = kOlderChosenRangeFontSize;
  }
  for (int other = 0; other < static_cast<int>(optionButtons.size()); ++other) {
    if (other == option) continue;
    Image& image = OptionImage(other);
    // In the newer style an unchosen range loses its picture through alpha 0, while its object
    // stays active. The older style puts the plain tint back below.
    image.tint = kHiddenImage;
    image.art = optionDeactiveSprite;
    if (!isNewVersion) {
      image.tint = kPlainImage;
      OptionText(other).tint = kUnchosenRangeText;
    }
    OptionText(other).fontSize = kUnchosenRangeFontSize;
  }
}

void MultipleChoiceSelection::OnRangeDeselect() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  ShowNextButton(true);
  // Stops one short, so the last option keeps its look. With 4 options, 0 to 2 are repainted; with
  // one or none, nothing is.
  for (int option = 0; option + 1 < static_cast<int>(optionButtons.size()); ++option) {
    Image& image = OptionImage(option);
    image.tint = kPlainImage;
    image.art = optionDeactiveSprite;
    if (!isNewVersion) OptionText(option).tint = kUnchosenRangeText;
    OptionText(option).fontSize = kUnchosenRangeFontSize;
  }
}

// at() throws for an index outside the list, so a button bound with a wrong number fails here
// instead of reading past the end.
Image& MultipleChoiceSelection::OptionImage(int option) const { return optionButtons.at(option)->Get<Image>(); }

Text& MultipleChoiceSelection::OptionText(int option) const { return *optionTexts.at(option); }

void MultipleChoiceSelection::ShowNextButton(bool shown) const { nextButton->SetActive(shown); }

}  // namespace quorbit
