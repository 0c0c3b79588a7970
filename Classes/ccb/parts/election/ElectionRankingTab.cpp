// @file The ranking's daily and overall sub-tabs.
#include "Classes/ccb/parts/election/ElectionRankingTab.h"

#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/core/Util.h"

namespace ElectionRankingTab {

CCBPartsTwoTabs* createRankingTab() {
  // The cast gives null both for a layout that did not load and for a root of another class, so
  // the one check below covers both.
  auto* tabs = dynamic_cast<CCBPartsTwoTabs*>(
      Util::loadCustomParts("CCBPartsTwoTabs", "CCBPartsElectionRankingTwoTabs", CCBPartsTwoTabsBuilderLoader::loader()));
  if (!tabs) return nullptr;
  tabs->setButtonTitle(kDailyTitle, kOverallTitle);
  tabs->setCurrentTab(kTabDaily);
  return tabs;
}

}  // namespace ElectionRankingTab
