// @file The raid result's button that opens the present box.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellGetRewardButton.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Opens the present box popup when the raid result's button is tapped. Loading the layout
// registers the button's loader, binds the button and connects "buttonClicked:" to the handler;
// entering the scene then sets the touch priority. The part keeps no reference to the popup, so
// each tap asks PopupUtil for it again.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellGetRewardButton";
}  // namespace

CCBPartsRaidCellGetRewardButton* CCBPartsRaidCellGetRewardButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellGetRewardButton>(parent, reader);
}

CCBPartsRaidCellGetRewardButton* CCBPartsRaidCellGetRewardButton::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellGetRewardButton*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellGetRewardButtonBuilderLoader::loader()));
}

void CCBPartsRaidCellGetRewardButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

// The priority is applied after the base call has entered the children, and again on each later
// entry. A layout without the button is tolerated.
void CCBPartsRaidCellGetRewardButton::onEnter() {
  CCNode::onEnter();
  if (ccbButton_) ccbButton_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
}

// The layout's selector name must match this string exactly as written, colon included; otherwise
// this part supplies no handler and a tap does not reach buttonClicked.
SEL_CCControlHandler CCBPartsRaidCellGetRewardButton::onResolveCCBCCControlSelector(CCObject* target,
                                                                                   const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsRaidCellGetRewardButton::buttonClicked);
  return nullptr;
}

bool CCBPartsRaidCellGetRewardButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButton_")) return bindMember(ccbButton_, node, kSource);
  return false;
}

void CCBPartsRaidCellGetRewardButton::buttonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup = PopupUtil::giftPopup();
  // giftPopup returns the general popup type, so the cast is needed to reach the call that fetches
  // the unopened presents. If the cast fails, only the fetch is skipped and the popup is still
  // handed on. The fetch is asked for before the popup joins the running scene.
  if (auto* gift = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(popup)) gift->reAccessGiftUnOpen();
  RaidCellSupport::addToRunningScene(popup);
}
