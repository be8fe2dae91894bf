/*
 * Turns requests for a home page into calls on the pager, and drops them when there is no pager.
 */
#include "game/screens/home/scroll_controller.h"

#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"

namespace quorbit {

void ScrollController::Describe(Type<ScrollController>& type) {
  type.Field("_fixedScrollRect", &ScrollController::_fixedScrollRect, Primary{})
      .Handler("ScrollToPage", Overload<int>(&ScrollController::ScrollToPage))
      .Handler("ScrollToPage", Overload<const std::string&>(&ScrollController::ScrollToPage))
      .Handler("ScrollToLastPage", &ScrollController::ScrollToLastPage);
}

// Starts on the map's page at once, not by way of a scroll.
void ScrollController::OnStart() { ScrollToPageInstant(FixedScrollRect::kHomePage); }

void ScrollController::ScrollToPage(int page) {
  if (_fixedScrollRect) _fixedScrollRect->ScrollToPage(page);
}

void ScrollController::ScrollToPage(const std::string& uiName) {
  // The index goes to the int overload, so both share its check for a missing pager.
  if (const auto page = UINames::PageIndex(uiName)) ScrollToPage(*page);
}

// The active screen need not be a page; the pager then stays where it is.
void ScrollController::ScrollToLastPage() { ScrollToPage(std::string(UIManager::ActiveUI())); }

void ScrollController::ScrollToPageInstant(int page) {
  if (_fixedScrollRect) _fixedScrollRect->ScrollToPageInstant(page);
}

}  // namespace quorbit
