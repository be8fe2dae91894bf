/*
 * Adds LocalizedText, MarkdownView and Text to the type registry it is given.
 */
#include "engine/text/text_types.h"

#include "engine/text/localized_text.h"
#include "engine/text/markdown_view.h"

namespace quorbit {

void RegisterTextTypes(TypeRegistry& types) { types.Add<LocalizedText, MarkdownView, Text>(); }

}  // namespace quorbit
