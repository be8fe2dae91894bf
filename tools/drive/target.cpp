/*
 * Turns what a step names into a place on the screen. A target is either a point or a name, and a
 * name is looked up in the world afresh at each call, so the answer follows the scene as it
 * changes. The lookup narrows in turn: objects that match, those that are seen, those with a point
 * that takes a touch. When nothing is left of the seen or the touchable ones, the error tells why.
 */
#include "tools/drive/target.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/text_graphic.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"

namespace quorbit {
namespace {

// Points tried on each side of the middle, along both axes.
constexpr int kSamples = 4;

// A holder without a size of its own is where its children are.
std::optional<Rect> SeenRect(const SceneObject& object) {
  std::optional<Rect> rect = VisibleScreenRect(object);
  // An object with a size answers for itself, even when it is not seen; children are asked only
  // where that size is empty, and their parts are joined into one rect.
  if (!object.LocalRect().IsEmpty()) return rect;
  rect.reset();
  for (const SceneObject* child : object.Children()) {
    if (const auto part = SeenRect(*child)) rect = rect ? rect->Union(*part) : part;
  }
  return rect;
}

// A label that lets touches through stands for the control it is on.
const SceneObject& ReceiverFor(SceneObject& object) {
  const bool touchable = std::ranges::any_of(object.FindAllInChildren<Graphic>(), &Graphic::touchable);
  const Control* control = touchable ? nullptr : object.FindInParents<Control>();
  return control ? control->Owner() : object;
}

bool HasPath(const SceneObject& object, std::vector<std::string> names) {
  if (object.name != names.back()) return false;
  // Names are used up from the last to the first while climbing, and ancestors that do not match
  // are passed over: `a/c` finds the object at `a/b/c`.
  for (const SceneObject* above = &object; above && !names.empty(); above = above->Parent()) {
    if (above->name == names.back()) names.pop_back();
  }
  return names.empty();
}

std::string WhyUnseen(const SceneObject& object) {
  const auto toScreen = ToScreen(object);
  const Rect bounds = toScreen ? toScreen->Bounds(object.LocalRect()) : Rect{};
  // Off screen means active, with a size, and wholly outside the screen. All else counts as
  // hidden, a holder without a size included.
  const bool away = object.IsActiveInHierarchy() && !bounds.IsEmpty() && !bounds.Overlaps(The<Screen>().Bounds());
  return away ? "off screen" : "hidden";
}

// The image that shows a world object: the one that shows the texture of the camera that sees it. None for an
// object on a canvas, which is touched directly.
const Graphic* MirrorOf(const SceneObject& object) {
  const SceneObject* above = &object;
  for (; above && !above->Find<Camera>(); above = above->Parent()) {
    if (above->Find<Canvas>()) return nullptr;
  }
  if (!above) return nullptr;
  for (const Camera* camera : The<World>().FindAll<Camera>()) {
    // A camera without a subject accepts any object; one with a subject accepts only what is
    // within it.
    if (!camera->IsLive() || !camera->target || (camera->subject && !object.IsWithin(*camera->subject))) continue;
    for (const Image* image : The<World>().FindAll<Image>()) {
      if (image->texture == camera->target && image->IsLive()) return image;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<Vec2> TouchPointOf(SceneObject& object) {
  const auto rect = SeenRect(object);
  if (!rect) return std::nullopt;
  std::vector<Vec2> offsets;
  for (int y = -kSamples; y <= kSamples; ++y) {
    // Dividing by 9 keeps the offsets between -4/9 and 4/9, inside the rect: 90 wide, it is tried
    // every 10, up to 40 from its middle.
    for (int x = -kSamples; x <= kSamples; ++x) offsets.push_back(Vec2(x, y) / (2.0f * kSamples + 1));
  }
  // Nearest the middle comes first, so the middle itself is used whenever it can be touched.
  std::ranges::stable_sort(offsets, {}, [](Vec2 offset) { return glm::length(offset); });

  // A world object that a camera shows in a texture is touched through the image of that texture; one that takes
  // no touches of its own is reached where that image is on top, and the world handles the touch behind it.
  const Graphic* mirror = MirrorOf(object);
  const SceneObject& receiver = ReceiverFor(object);
  for (const Vec2 offset : offsets) {
    const Vec2 point = rect->Center() + offset * rect->Size();
    const auto under = GraphicsAt(point);
    if (!under.empty() && (under.front()->Owner().IsWithin(receiver) || under.front() == mirror)) return point;
  }
  return std::nullopt;
}

std::string TextOf(SceneObject& object) {
  std::vector<std::string> texts;
  for (TextGraphic* text : object.FindAllInChildren<TextGraphic>()) {
    if (text->IsLive() && SeenRect(text->Owner()) && !text->PlainText().empty()) texts.push_back(text->PlainText());
  }
  return Join(texts, " ");
}

Target Target::Take(Words& words) {
  Target target;
  if (words.AtNumber()) {
    // x is taken in a statement of its own, since C++ does not fix the order in which a call's
    // arguments are evaluated.
    const float x = words.TakeNumber("x");
    target.point = Vec2(x, words.TakeNumber("y"));
    target.name.text = Format("{0} {1}", x, target.point->y);
  } else {
    target.name = words.Take("an object or a point");
  }
  return target;
}

// Several matches are no error here, nor is none, which gives false; a point still throws in
// Matches.
bool Target::IsVisible() const {
  return std::ranges::any_of(Matches(), [](SceneObject* object) { return SeenRect(*object).has_value(); });
}

bool Target::IsTouchable() const {
  return std::ranges::any_of(Matches(), [](SceneObject* object) { return TouchPointOf(*object).has_value(); });
}

SceneObject& Target::VisibleObject() const { return OnlyOne(VisibleMatches()); }

Vec2 Target::Center() const {
  if (!point) return SeenRect(VisibleObject())->Center();
  if (!The<Screen>().Bounds().Contains(*point)) throw Error("{0} is off screen", Name());
  return *point;
}

// TouchableObject returns only an object for which TouchPointOf found a point, so there is a value
// to dereference.
Vec2 Target::TouchPoint() const { return point ? Center() : *TouchPointOf(TouchableObject()); }

// How far the touch lands from the object's middle: touched at x 210 with its middle at 200, it
// gives 10.
Vec2 Target::Grip() const { return point ? Vec2(0) : TouchPoint() - SeenRect(TouchableObject())->Center(); }

std::vector<SceneObject*> Target::Matches() const {
  if (point) throw Error("expected an object, found a point");
  auto objects = The<World>().Objects(Search::IncludeInactive);
  if (name.quoted) {
    std::erase_if(objects, [&](SceneObject* object) {
      auto* text = object->Find<TextGraphic>();
      return !text || text->PlainText() != Name();
    });
    return objects;
  }

  // `door#2` is the second active `door`, seen or not. Without a number inactive objects stay in
  // the list, which lets VisibleMatches report them as hidden rather than missing.
  const auto parts = Split(Name(), '#');
  const auto path = Split(parts.front(), '/');
  std::erase_if(objects, [&](const SceneObject* object) { return !HasPath(*object, path); });
  if (parts.size() == 1) return objects;
  std::erase_if(objects, [](const SceneObject* object) { return !object->IsActiveInHierarchy(); });
  // A number that does not parse becomes 0, and like one past the end it matches nothing.
  const auto number = Parse<std::size_t>(parts.back()).value_or(0);
  if (number < 1 || number > objects.size()) return {};
  return {objects[number - 1]};
}

std::vector<SceneObject*> Target::VisibleMatches() const {
  const auto matches = Matches();
  if (matches.empty()) throw Error("there is no \"{0}\"", Name());
  auto visible = matches;
  std::erase_if(visible, [](const SceneObject* object) { return !SeenRect(*object); });
  if (visible.empty()) throw Error("{0} is {1}", matches.front()->Path(), WhyUnseen(*matches.front()));
  return visible;
}

SceneObject& Target::TouchableObject() const {
  auto objects = VisibleMatches();
  const SceneObject& first = *objects.front();
  std::erase_if(objects, [](SceneObject* object) { return !TouchPointOf(*object); });
  if (!objects.empty()) return OnlyOne(objects);

  const auto under = GraphicsAt(SeenRect(first)->Center());
  // This also holds when nothing at all is under the middle, so `under.front()` below has an
  // element.
  if (std::ranges::none_of(under, [&](const Graphic* graphic) { return graphic->Owner().IsWithin(first); })) {
    throw Error("{0} takes no touches", first.Path());
  }
  throw Error("{0} is covered by {1}", first.Path(), under.front()->Owner().Path());
}

// The list must not be empty; both callers make sure of that first.
SceneObject& Target::OnlyOne(const std::vector<SceneObject*>& objects) const {
  if (objects.size() > 1) throw Error("\"{0}\" could be {1} or {2}", Name(), objects[0]->Path(), objects[1]->Path());
  return *objects.front();
}

}  // namespace quorbit
