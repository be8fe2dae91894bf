#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace quorbit {

// The options of a questionnaire screen: a single choice, a multiple choice or an age range, each shown by the
// picture on its button, and the button that moves on. The screen binds its buttons to the four handlers with the
// option's index, a position in `optionButtons`; `optionTexts` and `circleObjects` follow the same order.
//
// Every click gives a light haptic tick first.
//
// Texts always shrink to fit here, so the largest size of a text is its `fontSize`.
class MultipleChoiceSelection : public Component {
 public:
  static void Describe(Type<MultipleChoiceSelection>& type);

  // Chooses `option` alone.
  void OnClicked(int option);
  // Chooses `option` if it is not chosen, and otherwise lets it go. The next button stays shown either way.
  void OnClickedMultiSelect(int option);
  void OnClickedAgeRange(int option);
  // Lets go of the age range: every option but the last looks unchosen again.
  void OnRangeDeselect();

  // How many options the multiple choice has chosen.
  int TotalSelected() const { return totalSelected; }

 protected:
  void OnStart() override;

 private:
  Image& OptionImage(int option) const;
  Text& OptionText(int option) const;
  void ShowNextButton(bool shown) const;

  std::vector<Handle<SceneObject>> optionButtons;
  std::vector<Handle<Text>> optionTexts;
  std::vector<Handle<SceneObject>> circleObjects;  // The marks of the multiple choice in the newer style.
  Handle<SceneObject> nextButton;
  PictureRef optionDeactiveSprite;
  PictureRef optionActiveSprite;
  bool isNewVersion = false;
  int totalSelected = 0;
};

}  // namespace quorbit
