/*
 * Runs a puzzle in which people are dragged across a grid of dots to lay coloured cables to bags,
 * and holds a few small independent pieces: a hooked cable, a piece that turns with the pointer, a
 * steered character and a turning planet. A touch on a person makes their colour and cell the
 * active ones. From then on each trigger entered by the dragged person reaches the grid through
 * its cell and either lengthens the cable by one segment, clears crossed cables, or ends at a bag.
 * The active colour and cell are shared by all cells, so `OnTouchHuman` has to run before cells
 * are entered. The count of right and wrong bags decides success or a full reset.
 */
#include "game/bonus/parts/cable_grid.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/clock.h"
#include "engine/input/draggable.h"
#include "engine/input/fingers.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "game/levels/level_script.h"

namespace quorbit {
namespace {

// Alpha 0: a person's image shows only while held, since `OnTouchHuman` raises the opacity and
// each way home brings this tint back.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kPlainDot{1, 1, 1, 1};

struct GridRecord {
  Handle<BonusLevel25Matrix> latest;
};

void PlayAllOf(const Handle<SceneObject>& transitions) {
  if (transitions) Transition::PlayAll(*transitions);
}

// A point in world space as local coordinates of the given object. When its transform has no
// inverse, the point comes back unchanged.
Vec2 Into(const SceneObject& space, Vec2 world) {
  const std::optional<Affine> back = space.ToWorld().Inverse();
  return back ? back->Point(world) : world;
}

}  // namespace

// --- The grid ---

void BonusLevel25Matrix::Describe(Type<BonusLevel25Matrix>& type) {
  type.Field("matrixVariables", &BonusLevel25Matrix::matrixVariables)
      .Field("succesTransition", &BonusLevel25Matrix::succesTransition)
      .Field("failTransition", &BonusLevel25Matrix::failTransition)
      .Field("cableParentTransform", &BonusLevel25Matrix::cableParentTransform)
      .Field("cableColors", &BonusLevel25Matrix::cableColors)
      .Field("circleImage", &BonusLevel25Matrix::circleImage)
      .Field("dotImage", &BonusLevel25Matrix::dotImage)
      .Handler("DeleteCable", &BonusLevel25Matrix::DeleteCable)
      .Handler("TouchBag", &BonusLevel25Matrix::TouchBag);
}

// Cells call this instead of keeping a reference. The world is searched only while the record is
// empty.
Handle<BonusLevel25Matrix> BonusLevel25Matrix::Instance() {
  GridRecord& record = The<GridRecord>();
  if (!record.latest) record.latest = The<World>().Find<BonusLevel25Matrix>();
  return record.latest;
}

// With several grids, the one enabled last is the one that the cells talk to.
void BonusLevel25Matrix::OnEnable() { The<GridRecord>().latest = this; }

void BonusLevel25Matrix::OnStart() { Prepare(); }

// Both lists get at least `kColours` entries, even when fewer colours are set, so a colour index
// below that has a place. Running this again would forget the segments without destroying them.
void BonusLevel25Matrix::Prepare() {
  colorCount = static_cast<int>(cableColors.size());
  cables.assign(std::max(colorCount, kColours), {});
  cablesMatrixIndexs.assign(std::max(colorCount, kColours), {});
}

// Null both for an index outside the list and for an empty entry, so callers need a single test.
MatrixVariables* BonusLevel25Matrix::Cell(int index) const {
  return index >= 0 && index < static_cast<int>(matrixVariables.size()) ? matrixVariables[index].Get() : nullptr;
}

MatrixVariables* BonusLevel25Matrix::PersonOf(int colour) const {
  for (const Handle<MatrixVariables>& person : humans) {
    if (person && person->humanColor == colour) return person.Get();
  }
  return nullptr;
}

// Only the four direct neighbours of the active cell count. From (2,3), the cell (2,4) is at
// distance 1 and passes; the diagonal (3,4) is at 2 and the cell itself at 0, so neither does.
// Entering the current cell again is therefore not a crossing.
bool BonusLevel25Matrix::IsTouchable(int xIndexTouch, int yIndexTouch) const {
  return std::abs(xIndexTouch - activeXIndex) + std::abs(yIndexTouch - activeYIndex) == 1;
}

// True only when the cable grew. False covers both a cell out of reach, which changes nothing, and
// a crossing, which clears cables.
bool BonusLevel25Matrix::TouchMatrixDot(int xIndex, int yIndex) {
  if (!IsTouchable(xIndex, yIndex)) return false;
  MatrixVariables* cell = Cell(GetMatrixVariablesNumber(xIndex, yIndex));
  if (!cell || activeColorIndex < 0 || activeColorIndex >= static_cast<int>(cables.size())) return false;
  if (!cell->isComplete && !cell->hasCable && cell->cableColor != activeColorIndex) {
    cell->cableColor = activeColorIndex;
    cell->isComplete = true;
    cell->hasCable = true;
    // Taken before the active cell moves on, because the new segment runs from the old cell to the
    // touched one.
    const int from = GetMatrixVariablesNumber(activeXIndex, activeYIndex);
    const int to = GetMatrixVariablesNumber(xIndex, yIndex);
    // The two lists grow together: segment k leads to cell k. The person's own cell is not
    // recorded, and `DeleteCable` relies on this pairing.
    cables[activeColorIndex].push_back(CablePartCreate(from, to));
    cablesMatrixIndexs[activeColorIndex].push_back(to);
    activeXIndex = xIndex;
    activeYIndex = yIndex;
    return true;
  }
  // A cable crossed, the person's own or another's: both go, and both people go home.
  const int crossed = cell->cableColor;
  // The crossed colour had to be read beforehand, as deleting the cable sets the cell's colour to
  // -1. When a person crosses their own cable, both colours are the same and the second deletion
  // finds empty lists.
  if (MatrixVariables* other = PersonOf(crossed)) other->WrongCableDetect();
  DeleteCable(crossed);
  if (MatrixVariables* person = PersonOf(activeColorIndex)) person->WrongCableDetect();
  DeleteCable(activeColorIndex);
  PlayAllOf(failTransition);
  return false;
}

Vec2 BonusLevel25Matrix::StartPointOf(int index) const {
  const MatrixVariables* cell = Cell(index);
  if (!cell) return Vec2(0);
  // A person has moved with the drag; the cable begins where they stood.
  return cell->isHuman ? cell->FirstWorldPosition() : cell->Owner().WorldPosition();
}

// Draws one segment in the active colour. It takes no touches, so it cannot get between the finger
// and the people.
SceneObject* BonusLevel25Matrix::CablePartCreate(int oldIndex, int newIndex) {
  SceneObject& parent = cableParentTransform ? *cableParentTransform : Owner();
  SceneObject& segment = The<World>().Create("cable", &parent);
  Image& image = segment.Add<Image>();
  image.tint = activeColorIndex >= 0 && activeColorIndex < colorCount ? cableColors[activeColorIndex] : kPlainDot;
  image.touchable = false;
  const MatrixVariables* from = Cell(oldIndex);
  const MatrixVariables* to = Cell(newIndex);
  const Vec2 start = Into(parent, StartPointOf(oldIndex));
  const Vec2 end = to ? Into(parent, to->Owner().WorldPosition()) : start;
  // The segment lies centred between the two cells: ends at x 0 and 100 give a centre of 50 and a
  // length of 100.
  segment.SetLocalPosition((start + end) / 2.0f);
  // As thick on every screen, for its height.
  const float thickness = The<Screen>().Size().y * kThickness / kReferenceHeight;
  // Cells with the same `xIndex` lie side by side, so `xIndex` is the row and the length goes
  // along x. Otherwise the segment stands upright.
  const bool alongRow = from && to && from->xIndex == to->xIndex;
  segment.size = alongRow ? Vec2(std::abs(end.x - start.x), thickness) : Vec2(thickness, std::abs(end.y - start.y));
  return &segment;
}

// Frees every cell of the cable, destroys its segments and takes back the person's result. Without
// any cells the person is left untouched, so callers that need them home or draggable see to that
// themselves.
void BonusLevel25Matrix::DeleteCable(int colorIndex) {
  if (colorIndex < 0 || colorIndex >= static_cast<int>(cables.size())) return;
  std::vector<int>& cells = cablesMatrixIndexs[colorIndex];
  std::vector<Handle<SceneObject>>& segments = cables[colorIndex];
  MatrixVariables* person = PersonOf(colorIndex);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (MatrixVariables* cell = Cell(cells[k])) {
      cell->isComplete = false;
      cell->hasCable = false;
      cell->cableColor = -1;
      // A bag keeps its own look.
      if (!cell->isBag) cell->DotColorClean();
    }
    if (k < segments.size() && segments[k]) segments[k]->Destroy();
    if (!person) continue;
    // The result is taken back once, though the loop runs per cell: with three cells and
    // `trueCable` at 1, the first pass lowers the count and sets 0, and the other two find nothing
    // to lower.
    if (person->trueCable == 1) --trueColorCount;
    if (person->trueCable == 2) --wrongColorCount;
    person->trueCable = 0;
    person->isComplete = false;
    person->SetDragEnabled(true);
  }
  cells.clear();
  segments.clear();
}

// Ends the active person's cable at a bag, right or wrong, and judges the puzzle once enough
// cables are connected.
void BonusLevel25Matrix::TouchBag(int xIndex, int yIndex, int bagColorIndex) {
  if (!IsTouchable(xIndex, yIndex)) return;
  // Lays the last segment and marks the bag as taken, so `OnTriggerEnter` passes over it until its
  // cable is deleted. It also moves the active cell onto the bag, which is why reach is tested
  // before.
  TouchMatrixDot(xIndex, yIndex);
  MatrixVariables* person = PersonOf(activeColorIndex);
  if (!person) return;
  person->isComplete = true;
  // A connected person stays locked at home; deleting their cable makes them draggable again.
  person->GoFirstPosition(false);
  if (bagColorIndex == activeColorIndex) {
    person->trueCable = 1;
    ++trueColorCount;
  } else {
    person->trueCable = 2;
    ++wrongColorCount;
  }
  if (trueColorCount == kColours) {
    PlayAllOf(succesTransition);
  } else if (wrongColorCount >= 1 && trueColorCount + wrongColorCount == kColours) {
    PlayAllOf(failTransition);
    for (const Handle<MatrixVariables>& someone : humans) {
      if (someone) someone->GoFirstPosition(true);
    }
    // Each deletion takes its person's result back out of the counts, so the next try starts from
    // none.
    for (int colour = 0; colour < static_cast<int>(cables.size()); ++colour) DeleteCable(colour);
  }
}

// --- Its cells ---

void MatrixVariables::Describe(Type<MatrixVariables>& type) {
  type.Field("xIndex", &MatrixVariables::xIndex)
      .Field("yIndex", &MatrixVariables::yIndex)
      .Field("isHuman", &MatrixVariables::isHuman)
      .Field("humanColor", &MatrixVariables::humanColor)
      .Field("isBag", &MatrixVariables::isBag)
      .Field("bagColor", &MatrixVariables::bagColor)
      .Field("isDot", &MatrixVariables::isDot)
      .Handler("OnTouchHuman", &MatrixVariables::OnTouchHuman)
      .Handler("EndDragPlayer", &MatrixVariables::EndDragPlayer)
      .Handler("GoFirstPosition", &MatrixVariables::GoFirstPosition)
      .Handler("WrongCableDetect", &MatrixVariables::WrongCableDetect)
      .Handler("DotColorChanged", &MatrixVariables::DotColorChanged)
      .Handler("DotColorClean", &MatrixVariables::DotColorClean);
}

// The home position is recorded before any drag, in local terms for the way back and in world
// terms for the start of the cable. People also register here, which is how `PersonOf` finds them.
void MatrixVariables::OnStart() {
  humanFirstPosition = Owner().position;
  firstWorldPosition = Owner().WorldPosition();
  if (!isHuman) return;
  if (const Handle<BonusLevel25Matrix> grid = BonusLevel25Matrix::Instance()) grid->humans.push_back(this);
}

void MatrixVariables::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != "Player") return;
  const Handle<BonusLevel25Matrix> grid = BonusLevel25Matrix::Instance();
  if (!grid) return;
  if (isDot) {
    // The dot is painted only after the cable grew. After a crossing it may just have been
    // cleaned, and painting it would leave a coloured dot without a cable.
    if (grid->TouchMatrixDot(xIndex, yIndex)) DotColorChanged(grid->activeColorIndex);
  } else if (isBag && !isComplete) {
    grid->TouchBag(xIndex, yIndex, bagColor);
  }
}

void MatrixVariables::SetTint(Color color) const {
  if (auto* image = Owner().Find<Image>()) image->tint = color;
}

void MatrixVariables::SetDragEnabled(bool enabled) const {
  if (auto* drag = Owner().Find<Draggable>()) drag->SetEnabled(enabled);
}

// Each drag starts afresh from the person's own cell, wherever the last one ended.
void MatrixVariables::OnTouchHuman() {
  const Handle<BonusLevel25Matrix> grid = BonusLevel25Matrix::Instance();
  if (!grid) return;
  if (humanColor >= 0 && humanColor < static_cast<int>(grid->cableColors.size())) {
    SetTint(grid->cableColors[humanColor].WithAlpha(kHeldOpacity));
  }
  grid->activeColorIndex = humanColor;
  grid->activeXIndex = xIndex;
  grid->activeYIndex = yIndex;
}

// A drag let go before a bag loses its cable. For a connected person only the tint is cleared, and
// the cable stays.
void MatrixVariables::EndDragPlayer() {
  SetTint(kClear);
  if (isComplete) return;
  if (const Handle<BonusLevel25Matrix> grid = BonusLevel25Matrix::Instance()) grid->DeleteCable(humanColor);
  GoFirstPosition(true);
}

void MatrixVariables::GoFirstPosition(bool dragActive) {
  SetDragEnabled(dragActive);
  Owner().position = humanFirstPosition;
  SetTint(kClear);
}

void MatrixVariables::WrongCableDetect() {
  SetTint(kClear);
  // Off and on again: a drag under way ends here.
  SetDragEnabled(false);
  Owner().position = humanFirstPosition;
  SetDragEnabled(true);
}

// A colour outside the list still changes the picture to the circle, but keeps the tint.
void MatrixVariables::DotColorChanged(int colorIndex) {
  const Handle<BonusLevel25Matrix> grid = BonusLevel25Matrix::Instance();
  if (!grid) return;
  auto* image = Owner().Find<Image>();
  if (!image) return;
  if (colorIndex >= 0 && colorIndex < static_cast<int>(grid->cableColors.size())) {
    image->tint = grid->cableColors[colorIndex];
  }
  image->art = grid->circleImage;
}

void MatrixVariables::DotColorClean() {
  const Handle<BonusLevel25Matrix> grid = BonusLevel25Matrix::Instance();
  auto* image = Owner().Find<Image>();
  if (!image) return;
  image->tint = kPlainDot;
  if (grid) image->art = grid->dotImage;
}

// --- The hooked cable ---

void BonusLevel25CableInstantiate::Describe(Type<BonusLevel25CableInstantiate>& type) {
  type.Field("cableInstantiateParent", &BonusLevel25CableInstantiate::cableInstantiateParent)
      .Field("newObject", &BonusLevel25CableInstantiate::newObject)
      .Handler("InstantiateCablePart", &BonusLevel25CableInstantiate::InstantiateCablePart);
}

// Hooks the dragged head to an anchor and puts a fresh head there to drag on, so the cable can go
// from anchor to anchor.
void BonusLevel25CableInstantiate::OnTriggerEnter(Collider& other) {
  SceneObject& anchor = other.Owner();
  if (anchor.tag != "Target" || !other.IsEnabled()) return;
  // The head stays on the anchor.
  Owner().SetParent(&anchor);
  if (auto* drag = Owner().Find<Draggable>()) drag->SetEnabled(false);
  if (auto* box = Owner().Find<BoxCollider>()) box->SetEnabled(false);
  InstantiateCablePart();
  if (cableInstantiateParent) cableInstantiateParent->SetWorldPosition(anchor.WorldPosition());
  // A used anchor stops reacting, so the new head appearing on it does not hook to it again.
  if (auto* box = anchor.Find<BoxCollider>()) box->SetEnabled(false);
}

void BonusLevel25CableInstantiate::InstantiateCablePart() {
  if (!cableInstantiateParent) return;
  SceneObject& head = The<World>().Clone(Owner(), cableInstantiateParent.Get());
  head.SetLocalPosition(Vec2(0));
  head.rotation = 0;
  // The copy is taken from a head already switched off, so its drag and collider have to be
  // switched on here.
  if (auto* drag = head.Find<Draggable>()) drag->SetEnabled(true);
  if (auto* box = head.Find<BoxCollider>()) box->SetEnabled(true);
  newObject = &head;
  if (auto* copy = head.Find<BonusLevel25CableInstantiate>()) copy->newObject = nullptr;
}

// --- The piece that follows the pointer ---

void BonusLevel25CableControl::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  if (!finger || finger->up) return;
  // Both in screen units: the piece lies on a screen-space canvas.
  const Vec2 away = Owner().WorldPosition() - finger->position;
  Owner().rotation = glm::degrees(std::atan2(away.y, away.x));
}

// --- The character ---

void BonusLevel25CharacterController::Describe(Type<BonusLevel25CharacterController>& type) {
  type.Field("characterForJoystick", &BonusLevel25CharacterController::characterForJoystick)
      .Handler("RightButtonClick", &BonusLevel25CharacterController::RightButtonClick)
      .Handler("LeftButtonClick", &BonusLevel25CharacterController::LeftButtonClick)
      .Handler("UpButtonClick", &BonusLevel25CharacterController::UpButtonClick)
      .Handler("DownButtonClick", &BonusLevel25CharacterController::DownButtonClick)
      .Handler("RightButtonClickEnd", &BonusLevel25CharacterController::RightButtonClickEnd);
}

void BonusLevel25CharacterController::OnUpdate() {
  if (!characterForJoystick) return;
  SceneObject& character = *characterForJoystick;
  const float dt = The<Clock>().DeltaTime();
  // Shares of the remaining way for this frame, capped at 1 so that a long frame lands on the
  // target instead of passing it. The slow one, used for down, is the bare frame time: 0.02 s
  // covers 2%.
  const float quick = std::min(1.0f, kRate * dt);
  const float slow = std::min(1.0f, dt);
  auto toward = [&character](Vec2 target, float share) {
    const Vec2 from = character.LocalPosition();
    character.SetLocalPosition(from + (target - from) * share);
  };
  // Each move reads the position afresh and keeps the other axis, so two buttons held together add
  // up to a diagonal.
  if (rightButton) toward(Vec2(kReachX, character.LocalPosition().y), quick);
  if (leftButton) toward(Vec2(-kReachX, character.LocalPosition().y), quick);
  if (upButton) toward(Vec2(character.LocalPosition().x, kReachY), quick);
  if (downButton) toward(Vec2(character.LocalPosition().x, -kReachY), slow);
}

// --- The planet ---

void BonusLevelPart5PlanetController::Describe(Type<BonusLevelPart5PlanetController>& type) {
  type.Field("rotateDegree", &BonusLevelPart5PlanetController::rotateDegree)
      .Field("planetSkeletonObject", &BonusLevelPart5PlanetController::planetSkeletonObject)
      .Handler("PlanetRightRotate", &BonusLevelPart5PlanetController::PlanetRightRotate)
      .Handler("PlanetLeftRotate", &BonusLevelPart5PlanetController::PlanetLeftRotate)
      .Handler("PlanetSkeletonObjectNull", &BonusLevelPart5PlanetController::PlanetSkeletonObjectNull);
}

void BonusLevelPart5PlanetController::OnUpdate() {
  if (!planetSkeletonObject) return;
  float& rotation = planetSkeletonObject->rotation;
  // Eases towards the target without wrapping at 360: from 350, a target of 370 turns 20 forward,
  // while a target of 10 turns 340 back.
  rotation += (rotateDegree - rotation) * std::min(1.0f, kRate * The<Clock>().DeltaTime());
}

}  // namespace quorbit
