// @file Which feature buttons the home carousel shows.
#include "Classes/ccb/parts/mypage/MypageFooterButtonList.h"

#include <algorithm>

// Turns the home state into an ordered list of button types. The guide's early steps get a fixed
// list; later the running event, looked up by its type, and the main mission choose the order.
// Event types without a button count as no event.
int MypageFooterButtonList::eventButton(int eventType, bool rescueRaid) {
  switch (eventType) {
    case 3: return kFooterButtonPvpRoyale;
    case 4: return kFooterButtonProduce;
    case 5: return rescueRaid ? kFooterButtonRescueRaid : kFooterButtonRaid;
    case 7: return kFooterButtonGvg;
    case 9: return kFooterButtonDicegame;
    case 10: return kFooterButtonWish;
    default: return kFooterButtonNone;
  }
}

std::vector<int> MypageFooterButtonList::buttons(const Facts& facts) {
  std::vector<int> list;
  if (facts.lossTimeProgress <= kGuideProgressLimit) {
    list = { kFooterButtonQuest, kFooterButtonMission, kFooterButtonPvp };
  } else {
    const int event = eventButton(facts.eventType, facts.rescueRaid);
    if (facts.mainMission && event != kFooterButtonNone) {
      // An outbreak chapter moves the quest button from last place to first.
      list = facts.outbreakChapter
                 ? std::vector<int> { kFooterButtonQuest, kFooterButtonMission, event, kFooterButtonPvp }
                 : std::vector<int> { kFooterButtonMission, event, kFooterButtonPvp, kFooterButtonQuest };
    } else if (facts.mainMission) {
      list = { kFooterButtonQuest, kFooterButtonMission, kFooterButtonPvp };
    } else if (event != kFooterButtonNone) {
      // Without a main mission the mission-complete button stands at the end instead of the
      // mission button.
      list = { kFooterButtonQuest, event, kFooterButtonPvp, kFooterButtonMissionComplete };
    } else {
      list = { kFooterButtonPvp, kFooterButtonQuest, kFooterButtonMissionComplete };
    }
    // Done after the branches so that it covers all of them: quest, royale, PvP, mission complete
    // becomes quest, royale, mission complete.
    if (facts.eventType == kEventPvpRoyale) {
      list.erase(std::remove(list.begin(), list.end(), kFooterButtonPvp), list.end());
    }
  }
  // Added last, so the banner closes the list in the guide's early steps too.
  if (facts.bannerShown) list.push_back(kFooterButtonBanner);
  return list;
}
