/*
 * Splits a step into words once, in the constructor, and then hands them out from left to right.
 * The methods share one position that only moves forward, so a word taken cannot be put back.
 */
#include "tools/drive/words.h"

#include <cmath>

#include "engine/core/error.h"

namespace quorbit {

Words::Words(std::string_view line) {
  // A # starts a comment only where a word would begin: `Coin#2 # the second` gives the single
  // word `Coin#2`.
  for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    const auto end = line.find_first_of(quoted ? "\"" : " \t");
    if (quoted && end == line.npos) throw Error("a quote is not closed");
    words.push_back({std::string(line.substr(0, end)), quoted});
    // Skips the closing quote or the blank too. Without the test for npos, end + 1 would wrap to 0
    // and the loop would never finish.
    line.remove_prefix(end == line.npos ? line.size() : end + 1);
  }
}

bool Words::AtNumber() const { return !AtEnd() && !words[next].quoted && Parse<float>(words[next].text); }

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Error("expected the end of the step, found \"{0}\"", words[next].text);
}

Words::Word Words::Take(std::string_view expected) {
  if (AtEnd()) throw Error("expected {0}", expected);
  return words[next++];
}

bool Words::TakeIf(std::string_view keyword) {
  // A quoted word is never a keyword, so "to" in quotes can still be a text.
  if (AtEnd() || words[next].quoted || words[next].text != keyword) return false;
  ++next;
  return true;
}

float Words::TakeNumber(std::string_view expected) {
  const std::string text = Take(expected).text;
  const auto number = Parse<float>(text);
  if (!number || !std::isfinite(*number)) throw Error("expected {0}, found \"{1}\"", expected, text);
  return *number;
}

std::string Words::TakeRest(std::string_view expected) {
  std::string rest = Take(expected).text;
  while (!AtEnd()) rest += " " + words[next++].text;
  return rest;
}

}  // namespace quorbit
