// @file What the owner of a three-tab bar hears when the player taps a tab.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"

class CCBPartsThreeTabsDelegate {
 public:
  virtual ~CCBPartsThreeTabsDelegate() = default;

  // The tapped tab; the bar's look is unchanged until the owner calls setCurrentTab.
  virtual void tabClicked(CCBPartsThreeTabs::ETabType tab) = 0;
};
