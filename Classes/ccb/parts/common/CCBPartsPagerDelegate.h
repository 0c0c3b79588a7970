// @file What the owner of a page-button pager hears when the player changes the page.
#pragma once

class CCNode;

class CCBPartsPagerDelegate {
 public:
  virtual ~CCBPartsPagerDelegate() = default;

  // The page (from 1) the player moved to; `pager` is the part that changed.
  virtual void pagerPageChanged(CCNode* pager, int page) = 0;
};
