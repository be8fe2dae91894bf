#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/files.h"
#include "engine/core/text_utilities.h"
#include "engine/scene/documents.h"
#include "engine/scene/resources.h"
#include "game/startup/questions/level_order.h"
#include "tools/pack/steps.h"

namespace quorbit {
namespace {

// A question that a player reads at a glance, in English; other languages run longer.
constexpr int kMostQuestionWords = 14;
// Where a level that names none gets its backdrop: the level template's default.
constexpr std::string_view kDefaultBackdrop = "park";

// What the checks and the catalogue read of one level file.
struct LevelFile {
  std::string number;
  const Node* document = nullptr;
  std::string idea;
  bool ideaGoesOn = false;
  std::string backdrop;
  SourceLine backdropWhere;
  // The gestures of the solution in order, one for each that the player makes.
  std::vector<std::string> gestures;
};

const std::string& Text(const Node& level, std::string_view field) {
  const Node* text = level.Find(field);
  if (!text) throw ContentError(level.where, "a level needs its {0}", field);
  return text->AsScalar();
}

// The gestures that a proof's steps make, as a player would name them: a press that moves before it is let go is a
// drag, and one that does not is a hold; waiting, looking and the keys that finish typing are no gestures.
std::vector<std::string> Gestures(const Node* solution) {
  std::vector<std::string> steps;
  if (solution && solution->IsScalar()) steps.push_back(solution->AsScalar());
  if (solution && solution->IsList())
    for (const Node& step : solution->AsList()) steps.push_back(step.AsScalar());
  const auto verb = [](std::string_view step) { return std::string(Trim(step).substr(0, Trim(step).find(' '))); };
  constexpr std::string_view kNoGesture[] = {"wait", "until", "expect", "shot", "tree", "erase", "enter"};
  std::vector<std::string> gestures;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string name = verb(steps[i]);
    if (std::ranges::find(kNoGesture, name) != std::end(kNoGesture)) continue;
    if (name != "press") {
      gestures.push_back(name);
      continue;
    }
    bool moved = false;
    for (++i; i < steps.size() && verb(steps[i]) != "release"; ++i) moved = moved || verb(steps[i]) == "move";
    gestures.emplace_back(moved ? "drag" : "hold");
  }
  return gestures;
}

// The idea of a level is the comment on its first line, and that line alone, so that it reads as one row of the
// catalogue.
void ReadIdea(const std::filesystem::path& source, LevelFile& level) {
  const std::vector<std::string> lines = Split(ReadFile(source), '\n');
  const auto comment = [&](std::size_t line) { return lines.size() > line && Trim(lines[line]).starts_with('#'); };
  if (comment(0)) level.idea = Trim(Trim(lines[0]).substr(1));
  level.ideaGoesOn = comment(0) && comment(1);
}

void CheckIdeaIsSaid(const LevelFile& level) {
  const SourceLine first{.file = level.document->where.file, .line = 1};
  if (level.idea.empty()) throw ContentError(first, "a level opens with a comment of one line that says its idea");
  if (level.ideaGoesOn)
    throw ContentError(SourceLine{.file = first.file, .line = 2}, "a level's idea is said on its first line alone");
}

// The words of an English text: a dash or a lone sign is none.
int WordCount(std::string_view text) {
  int words = 0;
  for (const std::string& piece : Split(ReplaceAll(ReplaceAll(text, "\n", " "), "\t", " "), ' '))
    words += std::ranges::any_of(piece, [](unsigned char c) { return std::isalnum(c); }) ? 1 : 0;
  return words;
}

LevelFile ReadLevel(const std::string& number, const std::filesystem::path& source, const Node& level) {
  LevelFile file{.number = number, .document = &level};
  ReadIdea(source, file);
  const Node* backdrop = level.Find("backdrop");
  file.backdrop = backdrop ? backdrop->AsScalar() : std::string(kDefaultBackdrop);
  file.backdropWhere = backdrop ? backdrop->where : level.where;
  file.gestures = Gestures(level.Find("solution"));
  for (const std::string_view field : {"question", "hint", "compliment"}) Text(level, field);
  return file;
}

void CheckQuestionIsShort(const LevelFile& level) {
  const Node& question = *level.document->Find("question");
  if (WordCount(question.AsScalar()) > kMostQuestionWords)
    throw ContentError(question.where, "a question has at most {0} words, and this one has {1}", kMostQuestionWords,
                       WordCount(question.AsScalar()));
}

// No two levels say the same: each question, hint and compliment is its level's own.
void CheckTextsAreOwn(Packer& packer, const std::map<std::string, LevelFile>& levels) {
  std::map<std::string, const Node*> seen;
  for (const std::string_view field : {"question", "hint", "compliment"}) {
    for (const auto& [number, level] : levels) {
      const Node& text = *level.document->Find(field);
      const std::string said = ToLower(Trim(text.AsScalar()));
      const auto [first, isNew] = seen.emplace(std::string(field) + ":" + said, &text);
      if (!isNew)
        packer.Attempt([&] {
          throw ContentError(text.where, "the {0} \"{1}\" is said already at {2}", field, Trim(text.AsScalar()),
                             first->second->where.ToText());
        });
    }
  }
}

// Neighbours in the order differ in their setting and in the gesture that their solution begins with, so that no two
// levels in a row look or play alike.
void CheckNeighbours(Packer& packer, const std::vector<const LevelFile*>& sequence) {
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    const LevelFile& before = *sequence[i - 1];
    const LevelFile& level = *sequence[i];
    packer.Attempt([&] {
      if (level.backdrop == before.backdrop)
        throw ContentError(level.backdropWhere, "level {0} has the backdrop {1} of level {2} before it (question {3})",
                           i + 1, level.backdrop, i, before.number);
    });
    packer.Attempt([&] {
      if (!level.gestures.empty() && !before.gestures.empty() && level.gestures.front() == before.gestures.front())
        throw ContentError(level.document->Find("solution")->where,
                           "level {0} begins with a {1}, as level {2} before it does (question {3})", i + 1,
                           level.gestures.front(), i, before.number);
    });
  }
}

std::string Cell(std::string_view text) { return ReplaceAll(ReplaceAll(Trim(text), "|", "\\|"), "\n", " "); }

// The catalogue of the riddles in play order, as docs/riddles.md begins: one row a level.
std::string Catalogue(const std::vector<const LevelFile*>& sequence) {
  std::string table =
      "| level | question | asks | idea | gestures | setting |\n"
      "|---:|---:|---|---|---|---|\n";
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const LevelFile& level = *sequence[i];
    std::vector<std::string> gestures;
    for (const std::string& gesture : level.gestures)
      if (std::ranges::find(gestures, gesture) == gestures.end()) gestures.push_back(gesture);
    table += Format("| {0} | {1} | {2} | {3} | {4} | {5} |\n", i + 1, level.number,
                    Cell(level.document->Find("question")->AsScalar()), Cell(level.idea), Join(gestures, ", "),
                    level.backdrop);
  }
  return table;
}

}  // namespace

void CheckLevels(Packer& packer) {
  std::map<std::string, LevelFile> levels;
  for (const auto& [number, source] : packer.Sources("levels/", ".yaml")) {
    const Node* level = The<Documents>().Find("levels/" + number);
    if (!level || !level->Find("use") || level->Find("use")->AsScalar() != "level") continue;
    packer.Attempt([&] {
      const LevelFile& file = levels.emplace(number, ReadLevel(number, source, *level)).first->second;
      packer.Attempt([&] { CheckIdeaIsSaid(file); });
      CheckQuestionIsShort(file);
    });
  }
  CheckTextsAreOwn(packer, levels);

  // A content folder without the game, such as a test's, has no order.
  if (!The<Documents>().Find("config/LevelOrder")) return;
  std::vector<const LevelFile*> sequence;
  for (const int number : Handle(The<Resources>().LoadConfig<LevelOrder>())->questions) {
    const auto level = levels.find(std::to_string(number));
    // The game stores' step names a question without a file; one whose file is faulty is named already.
    if (level != levels.end()) sequence.push_back(&level->second);
  }
  CheckNeighbours(packer, sequence);
  WriteFileAtomically(CatalogueFile(packer), Catalogue(sequence));
}

std::filesystem::path CatalogueFile(const Packer& packer) {
  return packer.Output().parent_path() / (packer.Output().filename().string() + ".riddles.md");
}

}  // namespace quorbit
