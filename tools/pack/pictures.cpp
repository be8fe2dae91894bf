/*
 * Ships one file for each picture name that content uses. A file in content/art wins over the art
 * set, whose entries are turned into standalone SVG text. Both ways go through Produce, so
 * decoding or building happens only when the stamp has changed. A name that fails leaves no stamp
 * and is reported again on the next run.
 */
#include "engine/render/pictures.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "tools/pack/steps.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kArtSetFile = "@iconify-json/fluent-emoji-flat/icons.json";

// The props of the art set. Its file is large, so it is read only when a prop has to be made.
class ArtSet {
 public:
  explicit ArtSet(fs::path file) : file(std::move(file)) {}

  std::optional<std::string> Svg(const std::string& name) {
    if (!set) set = ParseJson(ReadFile(file));
    // An alias has no drawing of its own: it names a parent among the icons. One such hop is
    // followed, and a name that is no alias is looked up directly.
    const Node* alias = Entry("aliases", name);
    const Node* parent = alias ? alias->Find("parent") : nullptr;
    const Node* icon = Entry("icons", parent ? parent->text : name);
    if (!icon) return std::nullopt;

    const auto property = [&](std::string_view key) {
      // The icon's own value comes first, then the one that the set gives for its icons in
      // general.
      const Node* value = icon->Find(key) ? icon->Find(key) : set->Find(key);
      if (!value) throw Error("{0} gives \"{1}\" no {2}", file.string(), name, key);
      return value->text;
    };
    std::string body = property("body");
    if (alias && alias->Find("hFlip")) {
      // Scaling by -1 mirrors the drawing to the left of zero, and the translation brings it back
      // into view: at width 32, x = 10 lands on 22.
      body = Format(R"svg(<g transform="translate({0} 0) scale(-1 1)">{1}</g>)svg", property("width"), body);
    }
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">{2}</svg>)", property("width"),
                  property("height"), body);
  }

  const fs::path file;

 private:
  // Needs `set` to be loaded, which Svg does before its first lookup.
  const Node* Entry(std::string_view table, const std::string& name) const {
    const Node* entries = set->Find(table);
    return entries ? entries->Find(name) : nullptr;
  }

  std::optional<Node> set;
};

// Tries the extensions in order, so an SVG wins over a PNG of the same name. The answer points
// into the packer's own map.
const fs::path* FindOwnArt(const Packer& packer, const std::string& name) {
  for (const char* extension : {".svg", ".png", ".jpg"}) {
    const auto found = packer.Sources().find("art/" + name + extension);
    if (found != packer.Sources().end()) return &found->second;
  }
  return nullptr;
}

std::string ReadSoundPicture(const fs::path& file) {
  std::string bytes = ReadFile(file);
  try {
    // Decoded only to find a broken file now, with its path in the message. The bytes are shipped
    // as they were read.
    Picture::Decode(bytes);
  } catch (const Error& error) {
    throw Error("{0}: {1}", file.string(), error.what());
  }
  return bytes;
}

void PackPicture(Packer& packer, ArtSet& artSet, const std::string& name, const SourceLine& where) {
  const std::string output = std::string(Pictures::kFolder) + name;
  if (const fs::path* file = FindOwnArt(packer, name)) {
    packer.Produce(output, {*file}, [&] { return ReadSoundPicture(*file); });
    return;
  }
  packer.Produce(output, {artSet.file}, [&] {
    const auto svg = artSet.Svg(name);
    if (!svg) throw ContentError(where, "there is no picture \"{0}\" in content/art or in the art set", name);
    return *svg;
  });
}

}  // namespace

void PackPictures(Packer& packer) {
  ArtSet artSet(packer.NpmModules() / kArtSetFile);
  for (const auto& use : packer.Uses(PictureCategory::kName)) {
    packer.Attempt([&] { PackPicture(packer, artSet, use.first, use.second); });
  }
}

}  // namespace quorbit
