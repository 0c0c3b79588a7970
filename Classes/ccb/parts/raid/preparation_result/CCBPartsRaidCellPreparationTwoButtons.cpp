// @file The raid preparation's navigation row.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtons.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds a layout's two buttons to the raid quest and the appeared-boss list, and lets the owning
// screen adjust how they look. The reader first resolves selectors and members by name; after that
// the setters can reach the nodes. Presses go straight to RaidCellSupport with the stored reverse
// flag, so that flag has to be set before the player taps. Layouts may leave members out, and the
// setters here skip a missing node, button or label.
const char* const kSource = "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtons";

// Writes the same text to whichever of the two labels the layout has. Null text becomes an empty
// string, so setString() never receives null and a null argument clears the label.
void setLabels(CCLabelTTF* label, CCLabelBMFont* bitmap, const char* text) {
  if (label) label->setString(text ? text : "");
  if (bitmap) bitmap->setString(text ? text : "");
}

}  // namespace

CCBPartsRaidCellPreparationTwoButtons* CCBPartsRaidCellPreparationTwoButtons::create(CCNode* parent,
                                                                                    CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellPreparationTwoButtons>(parent, reader);
}

CCBPartsRaidCellPreparationTwoButtons* CCBPartsRaidCellPreparationTwoButtons::createFromCCB(const char* layoutName) {
  // The first name stays kLayoutName for either layout and only the second varies, so the reverse
  // layout also yields this class. Loading the reverse layout does not set m_reverse; the caller
  // does that with setReverse(). A root of another class gives null.
  return dynamic_cast<CCBPartsRaidCellPreparationTwoButtons*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellPreparationTwoButtonsBuilderLoader::loader()));
}

void CCBPartsRaidCellPreparationTwoButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // Needed before the reader meets a node of this class name; with no reader or no library the
  // step is skipped.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsRaidCellPreparationTwoButtons::onEnter() {
  CCNode::onEnter();
  // Set again on each entry, once CCNode::onEnter() has entered the children.
  if (ccbButtonLeft_) ccbButtonLeft_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
  if (ccbButtonRight_) ccbButtonRight_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
}

SEL_CCControlHandler CCBPartsRaidCellPreparationTwoButtons::onResolveCCBCCControlSelector(CCObject* target,
                                                                                         const char* name) {
  // Only selectors owned by this row are answered; null tells the reader that the name was not
  // resolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButtonQuest:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationTwoButtons::pressedButtonQuest);
  }
  if (isMemberName(name, "pressedButtonRaidBoss:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationTwoButtons::pressedButtonRaidBoss);
  }
  return nullptr;
}

bool CCBPartsRaidCellPreparationTwoButtons::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                      CCNode* node) {
  // False means the member was not taken here, both for another owner and for an unknown name. A
  // new layout member needs its own line below and a field in the class, or it stays unbound.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeLeft_")) return bindMember(ccbNodeLeft_, node, kSource);
  if (isMemberName(name, "ccbButtonLeft_")) return bindMember(ccbButtonLeft_, node, kSource);
  if (isMemberName(name, "ccbLabelBMLeft_")) return bindMember(ccbLabelBMLeft_, node, kSource);
  if (isMemberName(name, "ccbLabelLeft_")) return bindMember(ccbLabelLeft_, node, kSource);
  if (isMemberName(name, "ccbNodeRight_")) return bindMember(ccbNodeRight_, node, kSource);
  if (isMemberName(name, "ccbButtonRight_")) return bindMember(ccbButtonRight_, node, kSource);
  if (isMemberName(name, "ccbLabelBMRight_")) return bindMember(ccbLabelBMRight_, node, kSource);
  if (isMemberName(name, "ccbLabelRight_")) return bindMember(ccbLabelRight_, node, kSource);
  if (isMemberName(name, "ccbSpriteNew_")) return bindMember(ccbSpriteNew_, node, kSource);
  return false;
}

void CCBPartsRaidCellPreparationTwoButtons::pressedButtonQuest(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The flag is read at the tap, so a setReverse() call made after loading still counts.
  RaidCellSupport::openRaidQuest(m_reverse);
}

void CCBPartsRaidCellPreparationTwoButtons::pressedButtonRaidBoss(CCObject* /*sender*/, CCControlEvent /*event*/) {
  RaidCellSupport::openAppearedBosses(m_reverse);
}

void CCBPartsRaidCellPreparationTwoButtons::setNewSpriteVisible(bool visible) {
  // Visibility and image are independent: setNewSpriteImage() does not show a hidden mark, and
  // hiding it keeps its image.
  if (ccbSpriteNew_) ccbSpriteNew_->setVisible(visible);
}

void CCBPartsRaidCellPreparationTwoButtons::setNewSpriteImage(const char* path) {
  RaidCellSupport::setSpriteImage(ccbSpriteNew_.get(), path);
}

void CCBPartsRaidCellPreparationTwoButtons::setLeftButtonVisible(bool visible) {
  // Hides the whole left node, so whatever the layout puts under it disappears too, whereas
  // setLeftButtonEnable() touches only the button.
  if (ccbNodeLeft_) ccbNodeLeft_->setVisible(visible);
}

void CCBPartsRaidCellPreparationTwoButtons::setRightButtonVisible(bool visible) {
  if (ccbNodeRight_) ccbNodeRight_->setVisible(visible);
}

void CCBPartsRaidCellPreparationTwoButtons::setLeftButtonEnable(bool enabled) {
  // The node's visibility and the labels are left alone, so a disabled button can still be shown
  // with its text.
  if (ccbButtonLeft_) ccbButtonLeft_->setEnabled(enabled);
}

void CCBPartsRaidCellPreparationTwoButtons::setRightButtonEnable(bool enabled) {
  if (ccbButtonRight_) ccbButtonRight_->setEnabled(enabled);
}

void CCBPartsRaidCellPreparationTwoButtons::setLeftButtonNecessaryPointLabel(const char* text) {
  // Passing "3", for example, puts 3 on both the plain and the bitmap label, or on the only one
  // present.
  setLabels(ccbLabelLeft_.get(), ccbLabelBMLeft_.get(), text);
}

void CCBPartsRaidCellPreparationTwoButtons::setRightButtonNecessaryPointLabel(const char* text) {
  setLabels(ccbLabelRight_.get(), ccbLabelBMRight_.get(), text);
}
