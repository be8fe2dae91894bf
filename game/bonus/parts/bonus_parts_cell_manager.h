#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/bonus/bonus_level_cell_manager.h"

namespace quorbit {

// What every bonus level played in parts shares: the question line, the key badge, the right and wrong feedback, and
// the hint of the part in play. A hint costs 50 brain points once per part and visit; a second tap in the same part
// shows it again for free. Short of brain points, the player is told so, and two seconds later offered a video for
// it. A grant that arrives after its part has gone is dropped, and only one offer waits at a time.
class BonusPartsCellManager : public BaseBonusLevelCellManager {
 public:
  static constexpr int kHintPrice = 50;
  static constexpr double kOfferDelay = 2;
  static constexpr double kHintAfterOffer = 0.2;

  static void Describe(Type<BonusPartsCellManager>& type);

  void HintButtonPressed() override;
  // The offer of a video for the hint that was asked for, when that part is still in play.
  void CallHintPanel();
  // The hint of the part in play, for free.
  void ShowHint();
  void WrongAnswer();
  void SendBonusLevelEvents(const std::string& eventname);

  // Whether an offer waits to be opened.
  bool OfferPending() const { return offerVisit.has_value(); }

  Handle<Text> levelQuestionText;
  Handle<SceneObject> hintTemplate;
  bool isShowHint = false;
  int keyValue = 0;
  Handle<Text> keyText;
  Handle<SceneObject> failTransition, successTransition;

 protected:
  // The part that the hint button speaks of now; -1 while none is in play.
  virtual int HintPart() const = 0;
  // Whether the hint of the part in play was paid for or won in this visit.
  virtual bool HintOwned() const = 0;
  virtual void MarkHintOwned() = 0;
  virtual std::string HintText() const = 0;
  // The part number that the hint's event carries.
  virtual int HintEventPartNo() const { return stepSize + 1; }
  // Shows the hint of the part in play; false when there is nothing to show, and then nothing is charged.
  virtual bool RevealHint();
  // A hint owned already, again. A copy that has gone is made afresh.
  virtual void ShowOwnedHint();
  // Short of brain points, the offer opens at once, without the popup before it.
  virtual bool OffersAtOnce() const { return false; }

  // A part came into play or went out of it: grants asked for before are no longer its.
  void PartChanged() { ++partVisit; }
  void CloseHint();
  // The end of the level: the hint goes, and the level counts as whole and finished, whatever the last count left.
  void FinishWhole();
  void ShowQuestion(const std::string& key, std::string_view fallback);
  void ShowKey();
  void SendPartEvent(std::string_view event, int partNo) const;
  static void Play(const Handle<SceneObject>& transitions);
  static std::string Translated(const std::string& key, std::string_view fallback);

  Handle<SceneObject> hintCopy;

 private:
  void OpenOffer(int visit, bool gateFirst);
  void Grant(int visit);

  int partVisit = 0;
  std::optional<int> offerVisit;
};

// The levels of parts shown one after another. The level resumes at its first unfinished part; each part shows its
// question and is answered right by the scene, which then shows the next part or finishes the level. Some parts need
// several right actions, which the scene counts with `ProofCount`.
//
// The members differ only in their keys, in what a right answer does after the count (the variants below), and in
// what a completed count starts.
class BonusLevel10CellManager : public BonusPartsCellManager {
 public:
  // A: the hint closes, the part is counted and reported, and an interstitial follows after 0.5 s.
  // B: as A, the report made by the count itself. C: B without the interstitial.
  // D: as A without a hint copy, the interstitial after 3 s. E: A without the interstitial.
  enum class Variant { A, B, C, D, E };
  // What a completed count schedules.
  enum class Counting {
    None,
    ThirdPart,  // The part after 1 s, and the third part 2 s later.
    Level6,     // As ThirdPart, after a first effect, at 0.25, 1.25 and 2.5 s.
    Level7,     // The part's own success at once, the part after 1 s; the scene shows the next.
    Level8,     // As Level7 after 1.5 s, with the success of the part before.
  };

  static void Describe(Type<BonusLevel10CellManager>& type);

  BonusLevel10CellManager() : BonusLevel10CellManager(Member{"S10Q", "S10H", Variant::A}) {}

  void StartLevel(int step);
  void UpdateText();
  void CorrectAnswer(bool isFakeCorrect);
  void IncrementStepSize();
  void ProofCount(int countValue);
  void DelaySucces();
  void DelayStartLevel() { StartLevel(2); }
  void DelayStartLevel(int startLevel) { StartLevel(startLevel); }
  void DelayAnim();
  void PartCount(int countValuePart);
  void SuccesCount() { ++succesCount; }
  void LevelFinish();

  int count = 0;
  int activeStep = -1;
  std::vector<Handle<SceneObject>> gameParts;
  std::vector<bool> isHintBuy;
  Handle<SceneObject> completeLevelPanel;
  Handle<SceneObject> successTransitionPart;
  Handle<SceneObject> correctTransition;
  std::vector<Handle<SceneObject>> succesObjectsList;
  int succesCount = 0;
  // The count of the parts that complete in several pieces, apart from that of the parts that need several actions.
  int partCount = 0;

 protected:
  struct Member {
    // The part number follows them: "S10Q1", "S10H1".
    std::string_view questionPrefix;
    std::string_view hintPrefix;
    Variant variant;
    Counting counting = Counting::None;
    bool offersAtOnce = false;
    std::string_view questionKey = {};  // One question for every part, when set.
  };

  explicit BonusLevel10CellManager(Member member) : member(member) {}

  void OnStart() override;
  void PartAnswered(bool right) override;

  int HintPart() const override;
  bool HintOwned() const override;
  void MarkHintOwned() override;
  std::string HintText() const override;
  bool OffersAtOnce() const override { return member.offersAtOnce; }

  bool PartInPlay() const { return partShown && !partCounted; }

  const Member member;

 private:
  bool ReportsInCount() const { return member.variant == Variant::B || member.variant == Variant::C; }
  float InterstitialDelay() const;
  void PlayListEntry(int index) const;

  bool partShown = false;
  bool partCounted = false;
  bool completionPending = false;
  bool finishing = false;
};

class BonusLevel23CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel23CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel23CellManager() : BonusLevel10CellManager(Member{"S23Q", "S23H", Variant::A}) {}
};

class BonusLevel5CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel5CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel5CellManager() : BonusLevel10CellManager(Member{"S5Q", "S5H", Variant::A}) {}
};

class BonusLevel11CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel11CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel11CellManager() : BonusLevel10CellManager(Member{"S11Q", "S11H", Variant::B, Counting::ThirdPart}) {}
};

class BonusLevel12CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel12CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel12CellManager() : BonusLevel10CellManager(Member{"S12Q", "S12H", Variant::B, Counting::ThirdPart}) {}
};

class BonusLevel13CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel13CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel13CellManager() : BonusLevel10CellManager(Member{"S13Q", "S13H", Variant::C, Counting::ThirdPart}) {}
};

class BonusLevel24CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel24CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel24CellManager() : BonusLevel10CellManager(Member{"S24Q", "S24H", Variant::C, Counting::ThirdPart, true}) {}
};

class BonusLevel25CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel25CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel25CellManager() : BonusLevel10CellManager(Member{"S25Q", "S25H", Variant::C, Counting::ThirdPart}) {}
};

class BonusLevel6CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel6CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel6CellManager() : BonusLevel10CellManager(Member{"S6Q", "S6H", Variant::A, Counting::Level6}) {}
};

class BonusLevel7CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel7CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel7CellManager() : BonusLevel10CellManager(Member{"S7Q", "S7H", Variant::E, Counting::Level7}) {}
};

class BonusLevel8CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel8CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel8CellManager() : BonusLevel10CellManager(Member{"S8Q", "S8H", Variant::B, Counting::Level8}) {}
};

class BonusLevel9CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel9CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel9CellManager() : BonusLevel10CellManager(Member{"S9Q", "S9H", Variant::C, Counting::Level8}) {}
};

// The levels whose parts are art puzzles: the hint is the puzzle's own, and one question serves every part.
class BonusLevel20CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel20CellManager>& type) { type.Base<BonusLevel10CellManager>(); }
  BonusLevel20CellManager() : BonusLevel20CellManager(Member{"", "", Variant::D, Counting::None, false, "S20Q"}) {}

 protected:
  explicit BonusLevel20CellManager(Member member) : BonusLevel10CellManager(member) {}

  bool HintOwned() const override;
  void MarkHintOwned() override {}
  bool RevealHint() override;
  void ShowOwnedHint() override;
};

class BonusLevel21CellManager : public BonusLevel20CellManager {
 public:
  static void Describe(Type<BonusLevel21CellManager>& type) { type.Base<BonusLevel20CellManager>(); }
  BonusLevel21CellManager() : BonusLevel20CellManager(Member{"", "", Variant::D, Counting::None, false, "S20Q"}) {}
};

class BonusLevel22CellManager : public BonusLevel20CellManager {
 public:
  static void Describe(Type<BonusLevel22CellManager>& type) { type.Base<BonusLevel20CellManager>(); }
  BonusLevel22CellManager() : BonusLevel20CellManager(Member{"", "", Variant::D, Counting::None, false, "S22Q"}) {}
};

// A level of parts with an order puzzle in its third part: three items picked in a fixed order. A wrong pick starts
// the order again and puts every item back 0.4 s later, unless a pick comes first. Each right pick writes its place in
// the order (1, 2, 3) on the item's own label, when it has one; a wrong one leaves it blank.
class BonusLevel4CellManager : public BonusLevel10CellManager {
 public:
  static void Describe(Type<BonusLevel4CellManager>& type);
  BonusLevel4CellManager() : BonusLevel10CellManager(Member{"S4Q", "S4H", Variant::A}) {}

  void Part_3_Select(int numb);
  void Part_3_Delay();

  int part3ActiveIndex = 0;
  std::vector<int> part3Numbers;
  Handle<SceneObject> part3Success;
  Handle<SceneObject> part3AllReplace;
  std::vector<Handle<SceneObject>> part3Completes;
  std::vector<Handle<Component>> part3Swipes;
  std::vector<Handle<Text>> part3Labels;

 private:
  TaskHandle restore;
};

// The parts hub: four parts opened from the hub's tiles in any order, then a final part. The tiles done are kept
// beside the level's record, so a hub reopened shows the very tiles that were played.
class BonusLevel3001CellManager : public BonusPartsCellManager {
 public:
  static constexpr int kHubParts = 4;

  static void Describe(Type<BonusLevel3001CellManager>& type);

  void PlayGamePart(int numb);
  void CorrectAnswer();
  void PartComplete();
  void LevelFinish(int index);

  std::vector<Handle<Button>> levelButton;
  Handle<Text> brideMessageText;
  std::vector<Handle<Image>> levelsBackground;
  std::vector<PictureRef> levelsSprites;
  std::vector<bool> isComplete;
  int activeStep = -1;
  Handle<SceneObject> finalStage;
  Handle<SceneObject> clickHand;

 protected:
  void OnStart() override;
  void PartAnswered(bool right) override;

  int HintPart() const override { return activeStep; }
  bool HintOwned() const override;
  void MarkHintOwned() override;
  std::string HintText() const override;
  int HintEventPartNo() const override { return activeStep + 1; }

 private:
  std::string TilesKey();
  void ShowTexts(int part);
  void MarkTile(int part);

  // The final part's hint, which has no tile.
  bool finalHintBuy = false;
  bool finishing = false;
};

}  // namespace quorbit
