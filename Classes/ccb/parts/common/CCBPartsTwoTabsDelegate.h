// @file What the owner of a two-tab bar hears when the player taps a tab.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"

class CCBPartsTwoTabsDelegate {
 public:
  virtual ~CCBPartsTwoTabsDelegate() = default;

  // The tapped tab; the bar's look is unchanged until the owner calls setCurrentTab.
  virtual void tabClicked(CCBPartsTwoTabs::ETabType tab) = 0;
};
