// @file The produce play's item panel.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanel.h"

#include <cstdio>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanelDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProducePanelBtn.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Joins two choice buttons, a rate label and a help button into one panel and turns their presses
// into one index for the delegate. Loading registers the loader of the nested buttons, binding
// makes this panel their delegate, and their presses come back through pressedPanelBtn. The left
// button gets its type at binding, but the right one only in setEnableEventItem, which therefore
// has to come before its presses mean anything.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanel";
// Indexed by the Timeline enum, so both have to keep the same order.
const char* const kTimelines[2] = { "OpenPanelNormal", "OpenPanelHitention" };

}  // namespace

CCBPartsProduceItemPanel* CCBPartsProduceItemPanel::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceItemPanel>(parent, reader);
}

void CCBPartsProduceItemPanel::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Lets the reader build nodes of this class name as CCBPartsProducePanelBtn when the layout
  // names them.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsProducePanelBtn",
                                                         CCBPartsProducePanelBtnBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
}

SEL_CCControlHandler CCBPartsProduceItemPanel::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedHelp:")) return cccontrol_selector(&CCBPartsProduceItemPanel::pressedHelp);
  return nullptr;
}

bool CCBPartsProduceItemPanel::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelRate")) return bindMember(m_rate, node, kSource);
  if (isMemberName(name, "ccbControllButtonHelp")) return bindMember(m_help, node, kSource);
  if (isMemberName(name, "ccbPanelBtnL")) {
    bindMember(m_left, node, kSource);
    // The name counts as handled even when no button was bound.
    if (!m_left) return true;
    // The left button always talks without the item.
    m_left->setDelegate(this);
    // The type is also what a press reports, so the left button gives index 1.
    m_left->setButtonType(CCBPartsProducePanelBtn::kYell);
    m_left->showBadge(false);
    return true;
  }
  if (isMemberName(name, "ccbPanelBtnR")) {
    bindMember(m_right, node, kSource);
    // No type is set here, because it depends on the item state that setEnableEventItem brings;
    // until then getButtonType gives -1.
    if (m_right) m_right->setDelegate(this);
    return true;
  }
  return false;
}

// Only the flag picks the type, not the count: false with a count of 3 shows the get-item button
// and still writes 3.
void CCBPartsProduceItemPanel::setEnableEventItem(bool enabled, int count) {
  if (!m_right) return;
  m_right->setButtonType(enabled ? CCBPartsProducePanelBtn::kUseItem : CCBPartsProducePanelBtn::kGetItem);
  m_right->setItemCount(count);
}

void CCBPartsProduceItemPanel::showExpireBadge(bool shown) {
  if (m_right) m_right->showBadge(shown);
}

void CCBPartsProduceItemPanel::setTouchEnable(bool enabled) {
  if (m_help) m_help->setEnabled(enabled);
  if (m_left) m_left->setTouchEnable(enabled);
  if (m_right) m_right->setTouchEnable(enabled);
}

void CCBPartsProduceItemPanel::setItemButtonImage(const char* normal, const char* gray) {
  if (m_right) m_right->setItemButtonImage(normal, gray);
}

void CCBPartsProduceItemPanel::setGreatSuccessRate(int rate) {
  if (!m_rate) return;
  // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes are enough.
  char text[16];
  std::snprintf(text, sizeof text, "%d", rate);
  m_rate->setString(text);
}

void CCBPartsProduceItemPanel::playAnimetion(int timeline) {
  // Keeps the value inside kTimelines before it is used as an index.
  if (timeline != kOpenPanelNormal && timeline != kOpenPanelHitention) return;
  if (m_animationManager && m_animationManager->hasSequenceNamed(kTimelines[timeline])) {
    m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
  }
}

// The pressed button's type says what the player chose.
void CCBPartsProduceItemPanel::pressedPanelBtn(CCBPartsProducePanelBtn* part, int /*tag*/) {
  if (!part || !m_delegate) return;
  // The button types 0, 1 and 2 equal the delegate's indices, so the type goes out unchanged. The
  // tag is not needed, since the type already tells the buttons apart.
  m_delegate->pressedItemPanel(part->getButtonType());
}

void CCBPartsProduceItemPanel::pressedHelp(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // kHelpIndex is 3, the first value after the button types; a further button type would collide
  // with it.
  if (m_delegate) m_delegate->pressedItemPanel(kHelpIndex);
}
