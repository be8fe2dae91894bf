/*
 * Replaces the words of a translated tag in a text by white underscores. SwapText first removes
 * the component that keeps the text localized, then translates the tag and passes both to
 * BlankOut. That takes the words one at a time, each searching the pieces the one before it left,
 * and joins the pieces in order at the end.
 */
#include "game/screens/widgets/swap_text_controls.h"

#include <sstream>
#include <vector>

#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/startup/utilities/code_points.h"

namespace quorbit {
namespace {

struct Piece {
  std::string text;
  bool blanked = false;
};

// Counts code points, not bytes, so a two-byte letter such as "é" gives one underscore.
std::string Blank(std::string_view word) {
  return "<color=white>" + std::string(DecodeUtf8(word).size(), '_') + "</color>";
}

// Splits the pieces that are still plain text around each occurrence of `word`.
std::vector<Piece> BlankWord(const std::vector<Piece>& pieces, const std::string& word) {
  std::vector<Piece> result;
  for (const Piece& piece : pieces) {
    if (piece.blanked) {
      result.push_back(piece);
      continue;
    }
    std::size_t from = 0;
    // The word must not be empty, or the search would never advance; reading it with >> ensures
    // that. Matching is case-sensitive and moves past each hit: "Ann" in "Annie" leaves a blank of
    // three and the plain piece "ie".
    for (std::size_t at = piece.text.find(word); at != std::string::npos; at = piece.text.find(word, from)) {
      if (at > from) result.push_back({piece.text.substr(from, at - from)});
      result.push_back({Blank(word), true});
      from = at + word.size();
    }
    if (from < piece.text.size()) result.push_back({piece.text.substr(from)});
  }
  return result;
}

}  // namespace

void SwapTextControls::Describe(Type<SwapTextControls>& type) {
  type.Field("orginalGO", &SwapTextControls::orginalGO)
      .Field("orginalText", &SwapTextControls::orginalText)
      .Field("tagPlayer", &SwapTextControls::tagPlayer)
      .Field("fallbackPlayerText", &SwapTextControls::fallbackPlayerText)
      .Handler("SwapText", &SwapTextControls::SwapText);
}

std::string SwapTextControls::BlankOut(std::string_view text, std::string_view tag) {
  // The markup that one word leaves must not be taken apart by the next, which may well be "col" or "hit".
  std::vector<Piece> pieces{{std::string(text)}};
  std::istringstream words{std::string(tag)};
  for (std::string word; words >> word;) pieces = BlankWord(pieces, word);
  std::string result;
  for (const Piece& piece : pieces) result += piece.text;
  return result;
}

void SwapTextControls::SwapText() {
  if (orginalGO) {
    if (auto* localized = orginalGO->Find<LocalizedText>()) {
      localized->SetEnabled(false);
      localized->Destroy();
    }
  }
  if (!orginalText) return;
  const std::string tag = The<Localization>().Translate(tagPlayer.name, fallbackPlayerText);
  orginalText->text = BlankOut(orginalText->text, tag);
}

}  // namespace quorbit
