// @file The scene side of a scrolling page: the scroll view that the page's buttons ask whether
// the current touch is a drag.
#pragma once

class CCBPartsScrollTemplateView;

class CCBScrollViewInterface {
 public:
  virtual ~CCBScrollViewInterface() = default;
  // The page's scroll view; null when the scene has none.
  virtual CCBPartsScrollTemplateView* getScrollTemplateView() = 0;

  // Whether the running scene's page is being dragged: its first child is taken as this
  // interface and its scroll view's touch has moved beyond the threshold. False when the
  // running scene has no such child or no scroll view.
  static bool isRunningPageDragged();
};
