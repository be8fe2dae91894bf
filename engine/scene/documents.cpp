/*
 * Loads documents on first use, keeps them by path, and fills parameters into copies of them. A
 * path without a file is remembered as an empty entry, which is also how Replace hides a document.
 * Substitute builds a new node and leaves its source alone, taking values from the given
 * parameters first and from the "theme" document second.
 */
#include "engine/scene/documents.h"

#include <algorithm>

#include "engine/core/asset_folder.h"

namespace quorbit {
namespace {

// The order decides: an address found below templates/ hides the same one below levels/ or bonus/.
constexpr std::array<std::string_view, 3> kTemplateFolders = {"templates/", "levels/", "bonus/"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "$5" is a price, not a parameter.
bool IsParameter(std::string_view text) {
  // The size test comes first, as text[1] is read right after. "$title2" is a parameter, while
  // "$max_size" stays ordinary text because of the underscore.
  return text.size() > 1 && text[0] == '$' && IsLetter(text[1]) &&
         std::ranges::all_of(text.substr(1), [](char c) { return IsLetter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

// The pointer stays good while other paths are loaded, since map entries do not move. Replacing
// the same path changes or ends the node it points to.
const Node* Documents::Find(std::string_view path) {
  auto found = loaded.find(path);
  if (found == loaded.end()) {
    const auto bytes = ReadFileIfExists(The<AssetFolder>().Path(Format("{0}{1}", path, kExtension)));
    found = loaded.emplace(path, bytes ? std::optional(DecodeNode(*bytes)) : std::nullopt).first;
  }
  return found->second ? &*found->second : nullptr;
}

const Node* Documents::FindTemplate(std::string_view address) {
  for (const std::string_view folder : kTemplateFolders) {
    if (const Node* document = Find(std::string(folder).append(address))) return document;
  }
  return nullptr;
}

std::optional<std::string> Documents::AddressOf(std::string_view path) {
  for (const std::string_view folder : kTemplateFolders) {
    if (path.starts_with(folder)) return std::string(path.substr(folder.size()));
  }
  return std::nullopt;
}

void Documents::Replace(std::string path, std::optional<Node> document) {
  loaded[std::move(path)] = std::move(document);
}

// A text that is wholly `$name` becomes a copy of the value, so maps and lists can be passed.
// `${name}` takes scalars: with n as 3, "a ${n} b" gives "a 3 b".
Node Documents::Substitute(const Node& node, const Node& parameters) {
  if (node.shape == Node::Shape::Plain && IsParameter(node.text))
    return Lookup(node.text.substr(1), parameters, node.where);

  Node result{.shape = node.shape, .where = node.where};
  std::string_view text = node.text;
  for (auto open = text.find("${"); open != text.npos; open = text.find("${")) {
    const auto close = text.find('}', open);
    if (close == text.npos) node.Refuse("a } after ${");
    const Node& value = Lookup(text.substr(open + 2, close - open - 2), parameters, node.where);
    // One null value makes the whole text null, instead of leaving a gap in it.
    if (value.IsNull()) return {.where = node.where};
    result.text.append(text.substr(0, open)).append(value.AsScalar());
    // The search goes on behind the brace, so a "${" inside an inserted value is not filled in
    // again.
    text.remove_prefix(close + 1);
  }
  result.text += text;

  for (const Node& item : node.items) {
    Node filled = Substitute(item, parameters);
    // A null that was written as such is kept, because it means something to SceneSyntax::Merge.
    if (!filled.IsNull() || item.IsNull()) result.items.push_back(std::move(filled));
  }
  for (const auto& [key, value] : node.entries) {
    Node filled = Substitute(value, parameters);
    // `if` stays even when its value came out null: Expand reads that as false, whereas a missing
    // `if` would let the object in.
    if (!filled.IsNull() || value.IsNull() || key == "if") result.entries.push_back({key, std::move(filled)});
  }
  return result;
}

// A parameter that is present but null still counts as found, so the theme is not asked.
const Node& Documents::Lookup(std::string_view name, const Node& parameters, const SourceLine& where) {
  if (const Node* value = parameters.Find(name)) return *value;
  const Node* theme = Find("theme");
  if (const Node* value = theme ? theme->Find(name) : nullptr) return *value;
  throw ContentError(where, "expected ${0} to be a parameter of the template or a name in theme.yaml", name);
}

}  // namespace quorbit
