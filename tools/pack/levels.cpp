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

// The English phrases, by key: "S10Q1 = Tap the animal … // a note" gives "Tap the animal …".
std::map<std::string, std::string> EnglishPhrases(const Packer& packer) {
  std::map<std::string, std::string> phrases;
  const auto source = packer.Sources().find("languages/English.txt");
  if (source == packer.Sources().end()) return phrases;
  for (const std::string& line : Split(ReadFile(source->second), '\n')) {
    const std::size_t equals = line.find(" = ");
    if (line.starts_with("//") || equals == std::string::npos) continue;
    std::string text = line.substr(equals + 3);
    if (const std::size_t note = text.find(" // "); note != std::string::npos) text.resize(note);
    phrases.emplace(std::string(Trim(line.substr(0, equals))), std::string(Trim(text)));
  }
  return phrases;
}

// The comment on the line above a part's key, in a level's source lines: the part's idea.
std::string IdeaAbove(const std::vector<std::string>& lines, const std::string& key, int valueLine) {
  for (int i = std::min<int>(valueLine, static_cast<int>(lines.size())) - 1; i > 0; --i) {
    if (!Trim(lines[i]).starts_with(key + ":")) continue;
    const std::string above(Trim(lines[i - 1]));
    return above.starts_with('#') ? std::string(Trim(above.substr(1))) : std::string();
  }
  return {};
}

// The bonus levels in the order of their configuration: a row for each part of a level played in parts, and one
// for any other. A part asks the phrase of its level's script and number ("S10Q2"), or the level's one question.
std::string BonusCatalogue(const Packer& packer) {
  const Node* config = The<Documents>().Find("config/BonusLevelConfig");
  const Node* list = config && config->Find("bonusLevels") ? config->Find("bonusLevels")->Find("LevelDatas") : nullptr;
  if (!list) return {};
  const std::map<std::string, std::string> english = EnglishPhrases(packer);
  const auto phrase = [&](const std::string& key) {
    const auto found = english.find(key);
    return found != english.end() ? found->second : std::string();
  };
  std::string table =
      "| slot | level | part | asks | idea | setting |\n"
      "|---:|---|---:|---|---|---|\n";
  int slot = 0;
  for (const Node& entry : list->AsList()) {
    ++slot;
    const std::string prefab = entry.Find("prefabName") ? entry.Find("prefabName")->AsScalar() : "";
    const auto source = packer.Sources().find("bonus/" + prefab + ".yaml");
    const Node* level = The<Documents>().Find("bonus/" + prefab);
    if (!level || source == packer.Sources().end()) continue;
    const std::vector<std::string> lines = Split(ReadFile(source->second), '\n');
    const std::string idea =
        !lines.empty() && Trim(lines[0]).starts_with('#') ? std::string(Trim(Trim(lines[0]).substr(1))) : "";
    // The script's number names its phrases; a quiz names its own by its `levelNo`.
    std::string number, oneQuestion;
    for (const Node::Entry& field : level->AsMap()) {
      if (!field.key.starts_with("BonusLevel") || !field.key.ends_with("CellManager")) continue;
      number = field.key.substr(10, field.key.size() - 10 - 11);
      if (field.value.IsMap()) {
        if (const Node* levelNo = field.value.Find("levelNo")) number = levelNo->AsScalar();
        if (const Node* key = field.value.Find("questionKey")) oneQuestion = key->AsScalar();
        if (const Node* text = field.value.Find("questionText"); text && text->IsScalar())
          oneQuestion = "=" + text->AsScalar();
        if (const Node* text = field.value.Find("questionText"); text && text->IsList() && !text->AsList().empty())
          oneQuestion = "=" + text->AsList().front().AsScalar();
      }
    }
    if (number == "20" || number == "21") oneQuestion = "S20Q";
    if (number == "22") oneQuestion = "S22Q";
    const Node* children = level->Find("children");
    const Node* parts = children && children->IsMap() ? children->Find("Parts") : nullptr;
    const Node* partList = parts && parts->IsMap() ? parts->Find("children") : nullptr;
    if (!partList || !partList->IsMap()) {
      // The quizzes of the first family keep the last two digits of their number in their phrases.
      const std::string shortNumber = number.size() > 2 ? number.substr(number.size() - 2) : number;
      std::string asks = oneQuestion.starts_with('=') ? oneQuestion.substr(1) : phrase(oneQuestion);
      for (const std::string& key : {"S" + number + "Q1", "S" + shortNumber + "Q1"})
        if (asks.empty()) asks = phrase(key);
      table += Format("| {0} | {1} |  | {2} | {3} |  |\n", slot, prefab, Cell(asks), Cell(idea));
      continue;
    }
    int part = 0;
    for (const Node::Entry& child : partList->AsMap()) {
      ++part;
      std::string asks = phrase(oneQuestion.empty() ? Format("S{0}Q{1}", number, part) : oneQuestion);
      // A part of several steps asks a question at each.
      for (int step = 1; asks.empty() || step > 1; ++step) {
        const std::string question = phrase(Format("S{0}Q{1}P{2}", number, part, step));
        if (question.empty()) break;
        asks += (step > 1 ? " / " : "") + question;
      }
      const Node* backdrop = child.value.IsMap() ? child.value.Find("backdrop") : nullptr;
      table += Format("| {0} | {1} | {2} | {3} | {4} | {5} |\n", slot, prefab, part, Cell(asks),
                      Cell(IdeaAbove(lines, child.key, child.value.where.line)), backdrop ? backdrop->AsScalar() : "");
    }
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
  // The bonus levels follow the levels, as their own table.
  WriteFileAtomically(CatalogueFile(packer), Catalogue(sequence) + "\n" + BonusCatalogue(packer));
}

std::filesystem::path CatalogueFile(const Packer& packer) {
  return packer.Output().parent_path() / (packer.Output().filename().string() + ".riddles.md");
}

}  // namespace quorbit
