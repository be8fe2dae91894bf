/*
 * Steps that wait for, demand or report what is on the screen. The words of a condition are read
 * once, into a Check that looks at the scene anew whenever it is called and answers with a
 * complaint, or with an empty string if all is well. WaitUntil calls it until it is content or
 * time runs out, while Expect calls it a single time. Shot and Tree judge nothing and print their
 * findings through the driver's host.
 */
#include <cmath>

#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/text_graphic.h"
#include "engine/scene/world.h"
#include "tools/drive/steps.h"
#include "tools/drive/target.h"

namespace quorbit::steps {
namespace {

// In seconds, for WaitUntil.
constexpr double kPatience = 60;

// Answers what is amiss, or nothing.
using Check = std::function<std::string()>;

// The Check outlives this call, so it holds copies. Of the last argument it copies only the view,
// which must therefore point to lasting text, such as the literals that TakeCheck passes.
Check Claim(const Target& target, bool (Target::*is)() const, bool wanted, std::string_view otherwise) {
  return [=] { return (target.*is)() == wanted ? std::string() : Format("{0} is {1}", target.Name(), otherwise); };
}

Check TakeTextCheck(Words& words) {
  const Target target = Target::Take(words);
  return [target, wanted = words.TakeRest("a text")] {
    // Asked first because VisibleObject throws for a hidden object, where a Check should answer.
    if (!target.IsVisible()) return Format("{0} is not visible", target.Name());
    const std::string text = TextOf(target.VisibleObject());
    return text == wanted ? std::string() : Format("{0} reads \"{1}\"", target.Name(), text);
  };
}

Check TakeOverlapCheck(Words& words) {
  const Target target = Target::Take(words);
  return [target, place = Target::Take(words)] {
    const auto rect = VisibleScreenRect(place.VisibleObject());
    // Only the middle of the target counts: one that merely reaches over the edge of the place is
    // not on it. A place without a visible rect has nothing on it.
    const bool inside = rect && rect->Contains(target.Center());
    return inside ? std::string() : Format("{0} is not on {1}", target.Name(), place.Name());
  };
}

// The picture an image shows: the name of its art.
Check TakePictureCheck(Words& words) {
  const Target target = Target::Take(words);
  return [target, wanted = words.TakeRest("a picture")] {
    if (!target.IsVisible()) return Format("{0} is not visible", target.Name());
    const auto* image = target.VisibleObject().Find<Image>();
    if (!image) return Format("{0} shows no picture", target.Name());
    return image->art.name == wanted ? std::string() : Format("{0} shows \"{1}\"", target.Name(), image->art.name);
  };
}

// The keywords are tried first. Without one, the words name a target that has to be touchable, as
// in `expect Play`.
Check TakeCheck(Words& words) {
  if (words.TakeIf("visible")) return Claim(Target::Take(words), &Target::IsVisible, true, "not visible");
  if (words.TakeIf("hidden")) return Claim(Target::Take(words), &Target::IsVisible, false, "visible");
  if (words.TakeIf("text")) return TakeTextCheck(words);
  if (words.TakeIf("on")) return TakeOverlapCheck(words);
  if (words.TakeIf("picture")) return TakePictureCheck(words);
  return Claim(Target::Take(words), &Target::IsTouchable, true, "not there to be touched");
}

// The rect is listed as left, bottom, width and height in whole numbers: corners (10, 20) and
// (110, 70) give 10, 20, 100, 50.
Node Entry(SceneObject& object, const Rect& rect) {
  Node entry = Node::Map();
  entry.Set("object", Node::Text(object.Path()));
  if (auto* text = object.Find<TextGraphic>()) entry.Set("text", Node::Text(text->PlainText()));
  Node& numbers = entry.Set("rect", Node::List());
  for (const float number : {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}) {
    numbers.items.push_back(Node::Plain(ToText(std::lround(number))));
  }
  return entry;
}

}  // namespace

void WaitFor(Driver& driver, Words& words) { driver.Wait(words.TakeNumber("seconds")); }

void WaitUntil(Driver& driver, Words& words) {
  const Check check = TakeCheck(words);
  const auto holds = [&] { return check().empty(); };
  if (!driver.WaitUntil(holds, kPatience)) throw Error("after {0} seconds, {1}", kPatience, check());
}

void Expect(Driver&, Words& words) {
  if (const std::string amiss = TakeCheck(words)(); !amiss.empty()) throw Error(amiss);
}

void Shot(Driver& driver, Words& words) {
  const std::filesystem::path path = driver.host.shotFolder / words.Take("a file name").text;
  The<Renderer>().SaveScreenshot(path);
  Node line = Node::Map();
  line.Set("shot", Node::Text(path.string()));
  driver.host.print(line);
}

void Tree(Driver& driver, Words&) {
  for (SceneObject* object : The<World>().Objects()) {
    // Objects without a visible rect are left out.
    if (const auto rect = VisibleScreenRect(*object)) driver.host.print(Entry(*object, *rect));
  }
}

}  // namespace quorbit::steps
