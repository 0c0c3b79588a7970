// @file One row of the appeared-boss list.
#include "Classes/ccb/parts/raid/CCBPartsRaidAppearedBossItem.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/raid/RaidAppearedBossRules.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace Rules = RaidAppearedBossRules;

namespace {

// Fills one row from a boss record, counts down to the boss's escape and opens the preparation
// scene for that battle. The row is loaded from a layout, which binds its labels, gauge and button
// by name. The setters store state that later steps read: setReverse has to come before
// setButtonType and before the row enters the scene, and setBossItem before the row enters, since
// the gauge is filled on entering. After that a one-second timer refreshes the time label from the
// stored escape time, and a tap hands the stored battle id to the next scene.
const char* const kSource = "Classes/ccb/parts/raid/CCBPartsRaidAppearedBossItem";
constexpr int kPreparationScene = 14002;
constexpr int kReversePreparationScene = 14502;
constexpr float kThumbnailWidth = 60.0f;
// Horizontal place of the launch label when the point label is shown as well; without that label
// the launch text is centred instead.
constexpr float kNewReliefLaunchX = 119.0f;

// The found boss's red button in its three states.
void setFoundButtonImages(CCControlButton* button) {
  // Used for type 0 alone; the other button types keep whatever images the button already has.
  if (!button) return;
  button->setBackgroundSpriteForState(RaidCellSupport::stretchable("ui_common_btn_nomal_red.png"), CCControlStateNormal);
  button->setBackgroundSpriteForState(RaidCellSupport::stretchable("ui_common_btn_nomal_red_hover.png"),
                                      CCControlStateHighlighted);
  button->setBackgroundSpriteForState(RaidCellSupport::stretchable("ui_common_btn_nomal_desable.png"),
                                      CCControlStateDisabled);
}

// A label that the loaded layout did not bind is skipped, so one missing label does not stop the
// rest of the row from being filled.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsRaidAppearedBossItem* CCBPartsRaidAppearedBossItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidAppearedBossItem>(parent, reader);
}

CCBPartsRaidAppearedBossItem* CCBPartsRaidAppearedBossItem::createFromCCB(const char* layoutName) {
  // The cast gives null when nothing was loaded or the root node is of another class, so callers
  // have to test the result.
  return dynamic_cast<CCBPartsRaidAppearedBossItem*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidAppearedBossItemBuilderLoader::loader()));
}

void CCBPartsRaidAppearedBossItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  // The names are those by which a layout refers to these custom classes; they have to match the
  // layout exactly for the gauge and the button to be created.
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsRaidAppearedBossItem::onEnter() {
  CCNode::onEnter();
  if (!ccbPartsGaugeHp_) return;
  // Both numbers come from the members that setBossItem stored. Calling setBossItem on a row
  // already on the scene changes the HP text at once, but the gauge follows only at the next
  // enter.
  ccbPartsGaugeHp_->setValueMax(m_maxHp, false, 0);
  ccbPartsGaugeHp_->setValue(Rules::gaugeValue(m_remainHp, m_maxHp, m_reverse), false, 0);
}

SEL_CCControlHandler CCBPartsRaidAppearedBossItem::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "launchBtnClicked:")) return cccontrol_selector(&CCBPartsRaidAppearedBossItem::launchBtnClicked);
  return nullptr;
}

bool CCBPartsRaidAppearedBossItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are taken only for this object; false tells the caller that nothing was bound here. Each
  // name has to equal the one in the layout, so renaming a member means changing both.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBossNode_")) return bindMember(ccbNodeBossNode_, node, kSource);
  if (isMemberName(name, "ccbLabelUserNameDiscovered_")) return bindMember(ccbLabelUserNameDiscovered_, node, kSource);
  if (isMemberName(name, "ccbLabelBossName_")) return bindMember(ccbLabelBossName_, node, kSource);
  if (isMemberName(name, "ccbLabelRestTime_")) return bindMember(ccbLabelRestTime_, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(ccbLabelLevel_, node, kSource);
  if (isMemberName(name, "ccbLabelBossHp_")) return bindMember(ccbLabelBossHp_, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeHp_")) return bindMember(ccbPartsGaugeHp_, node, kSource);
  if (isMemberName(name, "ccbButtonLaunch_")) return bindMember(ccbButtonLaunch_, node, kSource);
  if (isMemberName(name, "ccbLabelLaunch_")) return bindMember(ccbLabelLaunch_, node, kSource);
  if (isMemberName(name, "ccbLabelPointOfNeeded_")) return bindMember(ccbLabelPointOfNeeded_, node, kSource);
  if (isMemberName(name, "ccbSpriteNew_")) return bindMember(ccbSpriteNew_, node, kSource);
  return false;
}

void CCBPartsRaidAppearedBossItem::setBossItem(TRaidBossItem item, bool firstHelpText) {
  if (ccbSpriteNew_) ccbSpriteNew_->setVisible(item.newFlg);
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(item.thumbnailPath, true);
  // Without a texture the row simply has no picture and the rest is still filled in.
  CCSprite* thumbnail = texture ? CCSprite::createWithTexture(texture) : nullptr;
  // The width test also keeps the division below from dividing by zero.
  if (thumbnail && ccbNodeBossNode_ && thumbnail->getContentSize().width > 0) {
    // One factor for both axes keeps the proportions: a texture 240 wide gets 60 / 240 = 0.25, so
    // one 200 high is shown 50 high.
    thumbnail->setScale(kThumbnailWidth / thumbnail->getContentSize().width);
    // With the anchor in the lower left corner, the picture grows right and up from the boss
    // node's origin.
    thumbnail->setAnchorPoint(CCPoint(0, 0));
    // The picture is added without removing an earlier one, so a row takes one boss item in its
    // life.
    ccbNodeBossNode_->addChild(thumbnail);
  }
  setText(ccbLabelUserNameDiscovered_.get(), Rules::finderText(item.findUserName, firstHelpText));
  setText(ccbLabelBossName_.get(), item.bossName);
  // Copied into the row's own buffer because the timer needs the text long after `item` is gone.
  // snprintf cuts it at 255 characters and always ends it with a null. This has to precede the
  // next line, where secondsLeft() reads the buffer.
  std::snprintf(m_escapeDatetime, sizeof(m_escapeDatetime), "%s", item.escapeDatetime);
  setText(ccbLabelRestTime_.get(), Rules::restTimeText(secondsLeft()));
  setText(ccbLabelLevel_.get(), "Lv." + std::to_string(item.bossLv));
  setText(ccbLabelBossHp_.get(), Rules::hpText(item.remainHp, item.maxHp, firstHelpText));
  m_raidBattleId = item.raidBattleId;
  m_maxHp = item.maxHp;
  m_remainHp = item.remainHp;
  // The first tick comes a second from now, which is why the label was already filled above.
  schedule(schedule_selector(&CCBPartsRaidAppearedBossItem::updateRestTime), 1.0f);
}

void CCBPartsRaidAppearedBossItem::setButtonType(int type) {
  // The check relies on the three types being consecutive, with the found boss lowest and the new
  // relief request highest.
  if (type < Rules::kButtonTypeFound || type > Rules::kButtonTypeNewRelief) return;
  if (type == Rules::kButtonTypeFound) {
    setFoundButtonImages(ccbButtonLaunch_.get());
  }
  // The wording depends on the reverse flag as it is now; changing the flag later does not rewrite
  // the label.
  setText(ccbLabelLaunch_.get(), Rules::launchText(type, m_reverse));
  const bool isNew = type == Rules::kButtonTypeNewRelief;
  if (ccbLabelPointOfNeeded_) ccbLabelPointOfNeeded_->setVisible(isNew);
  if (ccbLabelLaunch_) {
    // The centre is half of the row's own width, not the button's: in a row 300 wide the label
    // goes to 150, and for a new relief request to 119.
    ccbLabelLaunch_->setPositionX(isNew ? kNewReliefLaunchX : getContentSize().width / 2);
  }
}

double CCBPartsRaidAppearedBossItem::secondsLeft() const {
  // Both times are taken as JST, so their difference carries no time zone offset. The clock is
  // read anew on each call rather than counting ticks, so late or skipped ticks do not add up to
  // an error.
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  return ZelvothTime::timeComp(now, ZelvothTime::getTimeFromAPIFormatJST(m_escapeDatetime));
}

void CCBPartsRaidAppearedBossItem::updateRestTime(float /*dt*/) {
  const double left = secondsLeft();
  // Written before the end test, so the last tick still leaves its final text on the label.
  setText(ccbLabelRestTime_.get(), Rules::restTimeText(left));
  // The selector has to be the one given to schedule() in setBossItem, or the timer would go on
  // running.
  if (Rules::countdownEnds(left)) unschedule(schedule_selector(&CCBPartsRaidAppearedBossItem::updateRestTime));
}

void CCBPartsRaidAppearedBossItem::launchBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The battle id travels through the shared game data, not through changeScene, so it is stored
  // before the change begins.
  Data::GameDataManager::sharedManager()->raidGameData().raidBattleId = m_raidBattleId;
  SceneManager::getInstance()->changeScene(m_reverse ? kReversePreparationScene : kPreparationScene, true);
}
