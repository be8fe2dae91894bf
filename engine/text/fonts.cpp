#include "engine/text/fonts.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <pango/pangoft2.h>

#include "engine/core/asset_folder.h"
#include "engine/text/owned.h"
#include "engine/text/pango_threads.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

using Config = Owned<FcConfig, FcConfigDestroy>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

constexpr std::string_view kMainFamily = "Fredoka";
// The Japanese face has the Korean and Chinese forms too, and picks among them by language.
constexpr const char* kFallbackFamilies[] = {
    "Noto Sans",        "Noto Sans Arabic",  "Noto Sans Hebrew",   "Noto Sans Devanagari", "Noto Sans Thai",
    "Noto Sans CJK JP", "Noto Sans Symbols", "Noto Sans Symbols2", "Noto Sans Math",
};
// Fredoka lacks some letters of these. Their texts do without it altogether, so that a screen has one look.
constexpr std::string_view kLanguagesBeyondMainFamily[] = {"hu", "pl", "tr", "vi"};

const FcChar8* ToFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

std::string StringOf(const FcPattern* font, const char* property) {
  FcChar8* value = nullptr;
  return FcPatternGetString(font, property, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

void SetFile(FcPattern* font, const std::string& file) {
  FcPatternDel(font, FC_FILE);
  FcPatternAddString(font, FC_FILE, ToFc(file.c_str()));
}

// Has a list of fonts, but nothing on it and no rules.
Config EmptyConfig() {
  Config config(FcConfigCreate());
  FcConfigBuildFonts(config.get());
  return config;
}

}  // namespace

struct Fonts::Library {
  Config config = EmptyConfig();
  Owned<PangoFontMap, g_object_unref> map;
  Owned<PangoContext, g_object_unref> context;
  FcCharSet* mainCharacters = nullptr;  // Belongs to the configuration.
};

std::vector<fs::path> Fonts::FindFallbackFiles() {
  const Config system(FcInitLoadConfigAndFonts());
  const Owned<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, nullptr));
  std::vector<fs::path> files;
  for (const char* family : kFallbackFamilies) {
    const std::size_t before = files.size();
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
      const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight,
                                          FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, FC_WIDTH, FcTypeInteger,
                                          FC_WIDTH_NORMAL, nullptr));
      const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(system.get(), wanted.get(), properties.get()));
      if (found && found->nfont > 0) files.emplace_back(StringOf(found->fonts[0], FC_FILE));
    }
    if (files.size() == before) throw Error("the font \"{0}\" is not installed: run scripts/setup", family);
  }
  return files;
}

std::string Fonts::IndexLine(const fs::path& file, const std::string& listedAs) {
  const Pattern font(FcFreeTypeQuery(ToFc(file.c_str()), 0, nullptr, nullptr));
  if (!font) throw Error("{0} is not a font", file.string());
  SetFile(font.get(), listedAs);
  const Owned<FcChar8, FcStrFree> line(FcNameUnparse(font.get()));
  return reinterpret_cast<const char*>(line.get()) + std::string("\n");
}

Fonts::Fonts() : library(std::make_unique<Library>()) {
  // Pango would otherwise load the system's configuration, and wait for it, before it used ours.
  FcConfigSetCurrent(EmptyConfig().get());

  const AssetFolder& assets = The<AssetFolder>();
  for (const std::string& line : Split(Trim(assets.Read(kIndexFile)), '\n')) {
    Pattern font(FcNameParse(ToFc(line.c_str())));
    if (!font) throw Error("{0} is damaged", kIndexFile);
    fs::path file = StringOf(font.get(), FC_FILE);
    if (file.is_relative()) file = assets.Path(file.string());
    if (!fs::exists(file)) continue;
    SetFile(font.get(), file.string());
    if (StringOf(font.get(), FC_FAMILY) == kMainFamily) {
      FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &library->mainCharacters);
    }
    FcFontSetAdd(FcConfigGetFonts(library->config.get(), FcSetSystem), font.release());
  }
  if (!library->mainCharacters) throw Error("the font {0} is missing from the assets", kMainFamily);

  library->map.reset(pango_ft2_font_map_new());
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(library->map.get()), library->config.get());
  library->context.reset(pango_font_map_create_context(library->map.get()));
  pango_context_set_round_glyph_positions(library->context.get(), false);
}

Fonts::~Fonts() {
  WaitForPangoThreads();
  // Pango's map would not let go of the configuration when it ends.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(library->map.get()), nullptr);
  // The map and the fonts in its cache refer to each other.
  pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(library->map.get()));
}

std::string Fonts::FamiliesFor(const std::string& text, std::string_view language) const {
  bool suitsMain = std::ranges::count(kLanguagesBeyondMainFamily, language) == 0;
  // A word must not change its font for one letter.
  for (const char* at = text.c_str(); suitsMain && *at; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    suitsMain = FcCharSetHasChar(library->mainCharacters, character) ||
                g_unichar_get_script(character) != G_UNICODE_SCRIPT_LATIN;
  }
  std::vector<std::string> families(std::begin(kFallbackFamilies), std::end(kFallbackFamilies));
  if (suitsMain) families.emplace(families.begin(), kMainFamily);
  return Join(families, ",");
}

PangoContext* Fonts::Context() const { return library->context.get(); }

}  // namespace quorbit
