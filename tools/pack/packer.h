#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace quorbit {

// What the packing steps share: the sources, the output folder, the names that content uses, and the mistakes found.
// Paths given as text are relative to a content folder, or to the output folder.
class Packer {
 public:
  // A file in a later content folder hides one of the same name in an earlier.
  Packer(std::filesystem::path output, std::filesystem::path npmModules,
         const std::vector<std::filesystem::path>& content);

  const std::map<std::string, std::filesystem::path>& Sources() const { return sources; }
  // The sources below a folder ("art/") that have an extension (".svg"), by the name between the two.
  std::map<std::string, std::filesystem::path> Sources(std::string_view folder, std::string_view extension) const;
  const std::filesystem::path& NpmModules() const { return npmModules; }
  const std::filesystem::path& Output() const { return output; }

  // Ships a file, calling `make` for its bytes only when an input, or the packer itself, has changed.
  void Produce(const std::string& name, const std::vector<std::filesystem::path>& inputs,
               const std::function<std::string()>& make);
  void Copy(const std::string& name, const std::filesystem::path& source);
  // Ships a file whose bytes are known already.
  void Write(const std::string& name, std::string_view bytes);

  void NoteUse(std::string_view category, const Node& name);
  // The names of a category that content uses, each with a place that does. Names that no step asks for are mistakes.
  const std::map<std::string, SourceLine>& Uses(std::string_view category);

  // Runs `work`, and records its exception as a mistake instead of stopping.
  void Attempt(const std::function<void()>& work);

  // Deletes the files of earlier runs that were not shipped again.
  void RemoveLeftovers(const std::function<bool(const std::filesystem::path&)>& isCandidate);

  // Answers the mistakes, each once.
  std::set<std::string> Finish();

 private:
  const std::filesystem::path output;
  const std::filesystem::path npmModules;
  std::map<std::string, std::filesystem::path> sources;
  std::set<std::filesystem::path> shipped;
  std::map<std::string, std::string> oldStamps;
  std::map<std::string, std::string> stamps;
  std::map<std::string, std::map<std::string, SourceLine>, std::less<>> uses;
  std::set<std::string, std::less<>> checkedCategories;
  std::set<std::string> mistakes;
};

}  // namespace quorbit
