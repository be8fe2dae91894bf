#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoContext PangoContext;

namespace quorbit {

// The fonts that text is set in: Fredoka, which is shipped, and behind it the system's Noto for what Fredoka lacks.
// Looking through font files takes seconds, so tools/pack does that once and writes an index. The game reads only
// the index, and neither the system's font configuration nor any cache.
class Fonts {
 public:
  static constexpr std::string_view kFolder = "fonts/";
  static constexpr std::string_view kIndexFile = "fonts/index";

  // The files of the fallback fonts. Throws when one is not installed.
  static std::vector<std::filesystem::path> FindFallbackFiles();
  // A line of the index. `listedAs` is where the game finds the file: absolute, or within the asset folder.
  static std::string IndexLine(const std::filesystem::path& file, const std::string& listedAs);

  Fonts();
  ~Fonts();

  // The families to try for a text in a language such as "tr", best first and separated by commas.
  std::string FamiliesFor(const std::string& text, std::string_view language) const;
  PangoContext* Context() const;

 private:
  struct Library;

  std::unique_ptr<Library> library;
};

}  // namespace quorbit
