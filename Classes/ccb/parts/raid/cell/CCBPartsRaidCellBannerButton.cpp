// @file One event banner of the raid preparation screen.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButton.h"

#include <vector>

#include "Classes/Work/BannerWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButtonDelegate.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/Util.h"
#include "data/master/common/MBanner.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one banner chosen from the enabled list and runs its action when tapped. setBanner picks
// the banner and puts its image, text and id on the bound button and label. The button's tag is
// the only place the id is kept, and buttonClicked reads it back from there, so nothing else may
// use that tag. The layout has to be loaded before setBanner, since unbound nodes are skipped.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBannerButton";
}  // namespace

CCBPartsRaidCellBannerButton* CCBPartsRaidCellBannerButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellBannerButton>(parent, reader);
}

CCBPartsRaidCellBannerButton* CCBPartsRaidCellBannerButton::createFromCCB() {
  return dynamic_cast<CCBPartsRaidCellBannerButton*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidCellBannerButtonBuilderLoader::loader()));
}

void CCBPartsRaidCellBannerButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

// The base call comes first because it passes the enter event on to the child nodes; the priority
// is then set on a button that has already entered. It is set again each time the cell enters.
void CCBPartsRaidCellBannerButton::onEnter() {
  CCNode::onEnter();
  if (ccbBtnBanner_) ccbBtnBanner_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
}

// Only the name with its colon matches; without this handler a tap would reach neither the banner
// action nor the delegate.
SEL_CCControlHandler CCBPartsRaidCellBannerButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsRaidCellBannerButton::buttonClicked);
  return nullptr;
}

bool CCBPartsRaidCellBannerButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBtnBanner_")) return bindMember(ccbBtnBanner_, node, kSource);
  if (isMemberName(name, "ccbLabel_")) return bindMember(ccbLabel_, node, kSource);
  return false;
}

void CCBPartsRaidCellBannerButton::setBanner() {
  // The list must stay in this local until the end, since chosen points into it and the image path
  // and comment are read through that pointer.
  const std::vector<MBanner> banners = Data::CommonDataWork::getMBannerEnableList(kInstallationType);
  const MBanner* chosen = nullptr;
  for (const MBanner& banner : banners) {
    // The strict comparison keeps the earlier of two equal priorities: with 5, 2, 2 the second
    // entry is chosen and the third does not replace it.
    if (!chosen || banner.priority < chosen->priority) chosen = &banner;
  }
  // Leaves before any setter runs, so an earlier banner's image, text and tag stay together.
  if (!chosen) return engine::errorLine("no enabled raid banner");
  setImage(chosen->bannerImagePath);
  setButtonText(chosen->manageComment);
  // buttonClicked hands this tag to BannerWork as the banner id.
  if (ccbBtnBanner_) ccbBtnBanner_->setTag(chosen->bannerId);
}

void CCBPartsRaidCellBannerButton::setImage(const char* path) {
  RaidCellSupport::setButtonImage(ccbBtnBanner_.get(), path, CCControlStateDisabled);
}

// Null text clears the label.
void CCBPartsRaidCellBannerButton::setButtonText(const char* text) {
  if (ccbLabel_) ccbLabel_->setString(text ? text : "");
}

void CCBPartsRaidCellBannerButton::setButtonEnable(bool enabled) {
  if (ccbBtnBanner_) ccbBtnBanner_->setEnabled(enabled);
}

// The action runs before the delegate is told, so a delegate must expect that the banner's action
// has already been started.
void CCBPartsRaidCellBannerButton::buttonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (ccbBtnBanner_) Work::BannerWork::bannerPressedAction(ccbBtnBanner_->getTag(), true);
  if (m_delegate) m_delegate->pressedBannerButton(this);
}
