#include "game/screens/widgets/resize_for_scroll.h"

#include "engine/ui/layout.h"

namespace quorbit {
namespace {

// The pages hang from the top left of the content.
constexpr Anchors kTopLeft{{0, 1}, {0, 1}};
constexpr Vec2 kCentre{0.5f};

}  // namespace

void ResizeForScroll::Describe(Type<ResizeForScroll>& type) {
  type.Field("scrollView", &ResizeForScroll::scrollView)
      .Field("baseCanvas", &ResizeForScroll::baseCanvas)
      .Handler("Resize", &ResizeForScroll::Resize);
}

void ResizeForScroll::OnCreate() {
  // The canvas may still wait for its safe area, which the layout of the whole tree gives it.
  if (baseCanvas) The<Layout>().Update(baseCanvas->Root());
  Resize();
}

void ResizeForScroll::OnLateUpdate() {
  if (!baseCanvas || !scrollView || baseCanvas->LocalRect().Size() == resizedFor) return;
  const float position = scrollView->NormalizedPosition(kHorizontal);
  Resize();
  scrollView->SetNormalizedPosition(kHorizontal, position);
}

void ResizeForScroll::Resize() {
  _activeChildren.clear();
  if (!scrollView || !scrollView->content || !baseCanvas) return;
  SceneObject& content = *scrollView->content;
  for (SceneObject* child : content.Children()) {
    if (child->IsActive()) _activeChildren.emplace_back(child);
  }
  const Vec2 page = baseCanvas->LocalRect().Size();
  resizedFor = page;
  const float count = static_cast<float>(_activeChildren.size());
  // The content hangs from the top of its view and grows to the right; the scroll view slides it along.
  content.anchor = {{0.5f, 1}, {0.5f, 1}};
  content.pivot = {0, 1};
  content.size = {page.x * count, page.y};
  content.position.y = 0;
  for (std::size_t index = 0; index < _activeChildren.size(); ++index) {
    SceneObject& child = *_activeChildren[index];
    child.anchor = kTopLeft;
    child.size = page;
    child.pivot = kCentre;
    child.position = {page.x * static_cast<float>(index) + page.x * 0.5f, page.y * -0.5f};
  }
}

}  // namespace quorbit
