/*
 * Turns what the player sets or types into one string and hands it to the level script found among
 * the parents at start. The number input keeps its value in `number` and redraws it after each
 * change, while the numpad setting decides which text is written and read. The text input keeps no
 * value of its own: its field holds the answer until it is submitted.
 */
#include "game/flow/cells/answer_inputs.h"

#include "engine/core/format.h"

namespace quorbit {

void SingleInput::Describe(Type<SingleInput>& type) {
  type.Field("isNumpadEnabled", &SingleInput::isNumpadEnabled)
      .Field("increase", &SingleInput::increase)
      .Field("decrease", &SingleInput::decrease)
      .Field("numpad", &SingleInput::numpad)
      .Field("numpadText", &SingleInput::numpadText)
      .Field("defaultText", &SingleInput::defaultText)
      .Field("enableSideButtons", &SingleInput::enableSideButtons)
      .Field("number", &SingleInput::number)
      .Handler("UpdateText", &SingleInput::UpdateText)
      .Handler("ResetNumber", &SingleInput::ResetNumber)
      .Handler("IncreaseNumber", &SingleInput::IncreaseNumber)
      .Handler("DecreaseNumber", &SingleInput::DecreaseNumber)
      .Handler("Submit", &SingleInput::Submit);
}

void SingleInput::OnStart() {
  cellManager = Owner().FindInParents<BaseCellManager>();
  if (isNumpadEnabled) {
    input = numpadText;
    if (defaultText) defaultText->Owner().SetActive(false);
  } else {
    if (numpad) numpad->Owner().SetActive(false);
    input = defaultText;
  }
  if (!enableSideButtons) {
    if (increase) increase->SetActive(false);
    if (decrease) decrease->SetActive(false);
  }
  // Comes last because outside numpad mode the text is written through `input`, which is chosen
  // above.
  UpdateText();
}

void SingleInput::UpdateText() {
  std::string shown = Format("{0}", number);
  if (isNumpadEnabled) {
    numpad->SetText(std::move(shown));
  } else {
    input->SetText(std::move(shown));
  }
}

void SingleInput::ResetNumber() {
  number = 0;
  UpdateText();
}

void SingleInput::IncreaseNumber() {
  ++number;
  UpdateText();
}

void SingleInput::DecreaseNumber() {
  // From 1 a tap gives 0; the next tap leaves 0 and only redraws it.
  if (number > 0) --number;
  UpdateText();
}

void SingleInput::Submit() {
  // Takes the text on show rather than `number`, because nothing here copies typed digits back
  // into `number`.
  std::string answer = isNumpadEnabled ? numpad->GetText() : input->text;
  cellManager->NextStepWithValues({std::move(answer)});
}

void TextInput::Describe(Type<TextInput>& type) {
  type.Field("defaultText", &TextInput::defaultText)
      .Handler("Submit", &TextInput::Submit)
      .Handler("ResetText", &TextInput::ResetText);
}

void TextInput::OnStart() { cellManager = Owner().FindInParents<BaseCellManager>(); }

void TextInput::Submit() {
  // The field empties whatever the script makes of the answer, even a fault.
  struct EmptyAfterwards {
    TextInput& input;
    ~EmptyAfterwards() { input.ResetText(); }
  } emptyAfterwards{*this};
  // The text is read before the call and the field emptied after it, so the script gets the full
  // answer.
  cellManager->NextStepWithValues({defaultText->GetText()});
}

void TextInput::ResetText() {
  if (defaultText) defaultText->SetText("");
}

}  // namespace quorbit
