#pragma once

#include <string>

#include "game/screens/home/fixed_scroll_rect.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// How the rest of the game reaches the home pager: by page index, or by page name ("Map", "Shop", ...).
class ScrollController : public SceneSingleton<ScrollController> {
 public:
  static void Describe(Type<ScrollController>& type);

  // The page the pager rests on, or is on its way to; the map's when there is no pager.
  int PageIndex() const { return _fixedScrollRect ? _fixedScrollRect->pageIndex : FixedScrollRect::kHomePage; }

  void ScrollToPage(int page);
  // A name that is not a page does nothing.
  void ScrollToPage(const std::string& uiName);
  // Back to the page of the active screen name.
  void ScrollToLastPage();
  void ScrollToPageInstant(int page);

  Handle<FixedScrollRect> _fixedScrollRect;

 protected:
  void OnStart() override;
};

}  // namespace quorbit
