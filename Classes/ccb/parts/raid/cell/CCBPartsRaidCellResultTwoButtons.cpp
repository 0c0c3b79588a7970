// @file The raid result's raid points with the buttons to the appeared bosses and the quest.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultTwoButtons.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a row with the raid points and two buttons that lead to other raid scenes. While the
// layout is read, the loaders registered in onLoadCCB let the reader build the nested parts, and
// the two callbacks below tie its nodes to fields and its button names to handlers. The owner then
// fills in points, labels and button states through setters, which do nothing when their node is
// not bound. The reverse flag is read at the press, so it takes effect whenever it was set before
// that.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultTwoButtons";

// Shared by both button labels; null text is shown as an empty string, so a null pointer does not
// reach setString.
void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

}  // namespace

CCBPartsRaidCellResultTwoButtons* CCBPartsRaidCellResultTwoButtons::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellResultTwoButtons>(parent, reader);
}

CCBPartsRaidCellResultTwoButtons* CCBPartsRaidCellResultTwoButtons::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellResultTwoButtons*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellResultTwoButtonsBuilderLoader::loader()));
}

void CCBPartsRaidCellResultTwoButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // Without a reader or its library nothing is registered. The names below are the keys by which
  // the layout asks for its nested parts, so they must match the class names in the layout
  // exactly.
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRaidCellRaidPoint", CCBPartsRaidCellRaidPointBuilderLoader::loader());
}

void CCBPartsRaidCellResultTwoButtons::onEnter() {
  // The base call comes first, so the children have entered the stage before their priority is
  // set. The priority is set again each time the row enters.
  CCNode::onEnter();
  if (ccbButtonLeft_) ccbButtonLeft_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
  if (ccbButtonRight_) ccbButtonRight_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
}

SEL_CCControlHandler CCBPartsRaidCellResultTwoButtons::onResolveCCBCCControlSelector(CCObject* target,
                                                                                    const char* name) {
  if (target != this) return nullptr;
  // The colon is part of the name as the layout gives it; a new button needs both a handler and a
  // line here, or its press resolves to null.
  if (isMemberName(name, "pressedButtonQuest:")) {
    return cccontrol_selector(&CCBPartsRaidCellResultTwoButtons::pressedButtonQuest);
  }
  if (isMemberName(name, "pressedButtonRaidBoss:")) {
    return cccontrol_selector(&CCBPartsRaidCellResultTwoButtons::pressedButtonRaidBoss);
  }
  return nullptr;
}

bool CCBPartsRaidCellResultTwoButtons::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // False tells the reader that this part did not take the node, either because another object is
  // the target or because the name is unknown here.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeLeft_")) return bindMember(ccbNodeLeft_, node, kSource);
  if (isMemberName(name, "ccbButtonLeft_")) return bindMember(ccbButtonLeft_, node, kSource);
  if (isMemberName(name, "ccbLabelLeft_")) return bindMember(ccbLabelLeft_, node, kSource);
  if (isMemberName(name, "ccbNodeRight_")) return bindMember(ccbNodeRight_, node, kSource);
  if (isMemberName(name, "ccbButtonRight_")) return bindMember(ccbButtonRight_, node, kSource);
  if (isMemberName(name, "ccbLabelRight_")) return bindMember(ccbLabelRight_, node, kSource);
  if (isMemberName(name, "ccbSpriteNew_")) return bindMember(ccbSpriteNew_, node, kSource);
  if (isMemberName(name, "ccbRaidPoint_")) return bindMember(ccbRaidPoint_, node, kSource);
  return false;
}

void CCBPartsRaidCellResultTwoButtons::pressedButtonRaidBoss(CCObject* /*sender*/, CCControlEvent /*event*/) {
  RaidCellSupport::openAppearedBosses(m_reverse);
}

// The raid quest is looked up at the press, so the row itself holds no quest and follows whatever
// the game data holds at that moment.
void CCBPartsRaidCellResultTwoButtons::pressedButtonQuest(CCObject* /*sender*/, CCControlEvent /*event*/) {
  RaidCellSupport::openRaidQuest(m_reverse);
}

// The number is passed straight to the marks and not stored, so a call before they are bound has
// no later effect.
void CCBPartsRaidCellResultTwoButtons::setRaidPoint(int points) {
  if (ccbRaidPoint_) ccbRaidPoint_->setRaidPoint(points);
}

void CCBPartsRaidCellResultTwoButtons::setNewSpriteVisible(bool visible) {
  if (ccbSpriteNew_) ccbSpriteNew_->setVisible(visible);
}

void CCBPartsRaidCellResultTwoButtons::setNewSpriteImage(const char* path) {
  // No check is needed here, because setSpriteImage itself returns on a null sprite.
  RaidCellSupport::setSpriteImage(ccbSpriteNew_.get(), path);
}

void CCBPartsRaidCellResultTwoButtons::setLeftButtonNecessaryPointLabel(const char* text) {
  setText(ccbLabelLeft_.get(), text);
}

void CCBPartsRaidCellResultTwoButtons::setRightButtonNecessaryPointLabel(const char* text) {
  setText(ccbLabelRight_.get(), text);
}

// Enabling acts on the button, while the visibility setters below act on the side's node, so
// hiding a side leaves its button's enabled state as it was.
void CCBPartsRaidCellResultTwoButtons::setLeftButtonEnable(bool enabled) {
  if (ccbButtonLeft_) ccbButtonLeft_->setEnabled(enabled);
}

void CCBPartsRaidCellResultTwoButtons::setRightButtonEnable(bool enabled) {
  if (ccbButtonRight_) ccbButtonRight_->setEnabled(enabled);
}

void CCBPartsRaidCellResultTwoButtons::setLeftButtonVisible(bool visible) {
  if (ccbNodeLeft_) ccbNodeLeft_->setVisible(visible);
}

void CCBPartsRaidCellResultTwoButtons::setRightButtonVisible(bool visible) {
  if (ccbNodeRight_) ccbNodeRight_->setVisible(visible);
}
