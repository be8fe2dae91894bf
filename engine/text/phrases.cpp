/*
 * Turns a phrase file into a map by cutting each line at its separator and dropping the remark.
 */
#include "engine/text/phrases.h"

#include "engine/core/text_utilities.h"

namespace quorbit {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kRemark = " // ";

}  // namespace

Phrases ParsePhrases(std::string_view file) {
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
  Phrases phrases;
  for (const std::string_view line : Split(ReplaceAll(file, "\r", "\n"), '\n')) {
    // The first separator counts, so "a = b = c" gives "b = c" for the key "a".
    const std::size_t separator = line.find(kSeparator);
    if (separator == line.npos) continue;
    const std::string_view text = Trim(line.substr(separator + kSeparator.size()));
    // \n is replaced after trimming, so a line break at either end of a phrase survives.
    phrases[std::string(Trim(line.substr(0, separator)))] =
        ReplaceAll(Trim(text.substr(0, text.rfind(kRemark))), "\\n", "\n");
  }
  return phrases;
}

}  // namespace quorbit
