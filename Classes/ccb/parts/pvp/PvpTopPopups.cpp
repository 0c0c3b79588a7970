// @file What the PvP top and the season top show alike.
#include "Classes/ccb/parts/pvp/PvpTopPopups.h"

#include <cstring>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// Shows rank-down, reward, item and message displays for screens that pass in their data,
// delegates and tags. Popups are built by PopupUtil and go through addToRunningScene, which hangs
// them on the current scene with the caller's tag. The rank-down part differs: it goes into the
// holder node given by the caller. No state is kept between calls, so the tag is what identifies a
// popup on the scene later.
constexpr size_t kDemotionCompareLength = 128;

// Does nothing without a running scene or with a null node, so callers may pass on a popup that
// could not be built.
void addToRunningScene(CCNode* node, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && node) scene->addChild(node, 0, tag);
}

}  // namespace

bool PvpTopPopups::showRankDown(const Work::PvpUser& user, CCNode* holder) {
  // The limit bounds the read, yet the match is still exact: "DEMOTION2" differs at the ninth
  // character, where the literal ends.
  if (std::strncmp(user.promotionDemotionType, "DEMOTION", kDemotionCompareLength) != 0) return false;
  if (CCNode* rankDown = PvpParts::loadNamedPart(kRankDownLayout)) {
    PvpParts::runTimeline(PvpParts::animationManagerOf(rankDown), "Default Timeline");
    if (holder) holder->addChild(rankDown);
  }
  // Outside the layout check, so the sound plays and true is returned even when the layout fails
  // to load: the result reports the demotion, not the display.
  PvpParts::playEffect(kRankDownSound);
  return true;
}

bool PvpTopPopups::showRewardPopup(const std::vector<Work::PvpReward>& rewards, CCBPartsPopupMasterDelegate* delegate,
                                   int tag) {
  if (rewards.empty()) return false;
  CCArray* rows = CCArray::create();
  Work::PvpWork::createRewardListArray(rows, rewards);
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonTablePopup(
      "受け取る", "閉じる", "報酬獲得", rows, PopupUtil::kMediumHeaderPopup,
      CCBPartsListPopupTableView::kTableCellQuestItem, delegate, "");
  addToRunningScene(popup, tag);
  // Tells whether the popup was built; it stays true when there was no running scene to add it to.
  return popup != nullptr;
}

void PvpTopPopups::showBpItemPopup(CCBPartsPopupMasterDelegate* delegate, CCBPartsContainerPvpSelectItemDelegate* select,
                                   int shopTag, int itemTag) {
  CCBPartsPopupMaster* popup = PopupUtil::bpItemUsePopup(delegate, select);
  if (!popup) return;
  // The stock is read when the popup opens and fixes its tag for as long as it is shown: a count
  // of 0 gives shopTag, 1 or more gives itemTag.
  const bool noItems = PopupUtil::bpItemStock(Work::MyUserWork::getUserId()).count == 0;
  addToRunningScene(popup, noItems ? shopTag : itemTag);
}

void PvpTopPopups::showMessage(const char* text, CCBPartsPopupMasterDelegate* delegate, int tag) {
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, delegate), tag);
}

void PvpTopPopups::showErrorAnswer(CCDictionary* answer) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  showMessage(common.errorMessage, nullptr, -1);
}
