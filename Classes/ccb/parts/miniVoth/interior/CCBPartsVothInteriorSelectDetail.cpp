// @file The detail panel of a chosen interior.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSelectDetail.h"

#include <string>

#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "data/user/IUserMinivothMoney.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills one panel for either a shop article or an owned interior and reports its button presses by
// tag. Each set method decides m_canAfford, enables the buttons, swaps the two button groups and
// writes the texts. A press locks the whole panel before the delegate hears of it, so the delegate
// has to unlock it through setAllTouchEnable or by setting new data. m_canAfford outlives these
// locks and keeps the buy button off for an article that is too dear.
const char* const kSource = "CCBPartsVothInteriorSelectDetail";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// A null text clears the label, so the previous interior's text does not remain.
void write(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

void enable(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

}  // namespace

CCBPartsVothInteriorSelectDetail* CCBPartsVothInteriorSelectDetail::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorSelectDetail>(parent, reader);
}

CCBPartsVothInteriorSelectDetail* CCBPartsVothInteriorSelectDetail::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorSelectDetail*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorSelectDetailBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsVothInteriorSelectDetail::onResolveCCBCCControlSelector(CCObject* target,
                                                                                    const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothInteriorSelectDetail::pressedButton);
  return nullptr;
}

bool CCBPartsVothInteriorSelectDetail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeShopButton_")) return bindMember(m_nodeShopButton, node, kSource);
  if (isMemberName(name, "ccbNodeSetButton_")) return bindMember(m_nodeSetButton, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(m_labelInfo, node, kSource);
  if (isMemberName(name, "ccbLabelTimeRange_")) return bindMember(m_labelTimeRange, node, kSource);
  if (isMemberName(name, "ccbButtonBuy_")) return bindMember(m_buttonBuy, node, kSource);
  if (isMemberName(name, "ccbButtonSet_")) return bindMember(m_buttonSet, node, kSource);
  if (isMemberName(name, "ccbButtonBack_")) return bindMember(m_buttonBack, node, kSource);
  if (isMemberName(name, "ccbButtonTry_")) return bindMember(m_buttonTry, node, kSource);
  return false;
}

// Uses the same tags that the buttons report to the delegate; an unknown tag gives null.
CCControlButton* CCBPartsVothInteriorSelectDetail::getButton(int tag) const {
  switch (tag) {
    case kTagBack: return m_buttonBack.get();
    case kTagTry: return m_buttonTry.get();
    case kTagBuy: return m_buttonBuy.get();
    case kTagSet: return m_buttonSet.get();
    default: return nullptr;
  }
}

// Looks labels up by their layout name; a null or unknown name gives null.
CCLabelTTF* CCBPartsVothInteriorSelectDetail::getLabel(const char* name) const {
  const std::string wanted = name ? name : "";
  if (wanted == "ccbLabelName_") return m_labelName.get();
  if (wanted == "ccbLabelInfo_") return m_labelInfo.get();
  if (wanted == "ccbLabelTimeRange_") return m_labelTimeRange.get();
  return nullptr;
}

// The laid-out position is remembered on the first call and each later move starts from it. With
// the name at y 100, two limited articles in a row both put it at 100 + kNameRaise, and an
// unlimited one returns it to 100.
void CCBPartsVothInteriorSelectDetail::placeName(bool raised) {
  if (!m_labelName) return;
  if (!m_hasNamePosition) {
    m_namePosition = m_labelName->getPosition();
    m_hasNamePosition = true;
  }
  m_labelName->setPosition(raised ? CCPoint(m_namePosition.x, m_namePosition.y + kNameRaise) : m_namePosition);
}

void CCBPartsVothInteriorSelectDetail::setShopInteriorData(const Data::TVothShopInteriorInfo& entry) {
  // Zeroed first, so if no balance is filled in, the player counts as having no coins.
  IUserMinivothMoney money {};
  MiniVothUtil::getMinivothMoney(&money);
  // Must be set before setAllTouchEnable, which reads it for the buy button. An exact balance is
  // enough: 300 coins buy an article at 300, 299 do not.
  m_canAfford = money.miniCoin >= entry.mShopArticle.price;
  setAllTouchEnable(true);
  show(m_nodeShopButton.get(), true);
  show(m_nodeSetButton.get(), false);
  write(m_labelName.get(), entry.mMinivothInterior.name);
  write(m_labelInfo.get(), entry.mShopArticle.description);
  show(m_labelTimeRange.get(), entry.isLimited);
  if (entry.isLimited) write(m_labelTimeRange.get(), VothInteriorRules::detailDeadlineText(entry.mShopArticle).c_str());
  // The name moves up only for a limited article, making room for the deadline line.
  placeName(entry.isLimited);
}

void CCBPartsVothInteriorSelectDetail::setListInteriorData(const Data::TVothInteriorInfo& kind) {
  // Clears a shortage left by a shop article shown earlier in the same panel.
  m_canAfford = true;
  setAllTouchEnable(true);
  show(m_nodeShopButton.get(), false);
  show(m_nodeSetButton.get(), true);
  show(m_labelTimeRange.get(), false);
  placeName(false);
  write(m_labelName.get(), kind.mMinivothInterior.name);
  // The text comes from the interior here, whereas a shop entry shows its article's description.
  write(m_labelInfo.get(), kind.mMinivothInterior.description);
}

// Enabling does not override the price check: after a cancelled question the buy button stays off
// if the coins are short.
void CCBPartsVothInteriorSelectDetail::setAllTouchEnable(bool enabled) {
  enable(m_buttonBack.get(), enabled);
  enable(m_buttonTry.get(), enabled);
  enable(m_buttonSet.get(), enabled);
  enable(m_buttonBuy.get(), enabled && m_canAfford);
}

// Back and buy keep their state, so the player can still leave. A later setAllTouchEnable(true)
// turns both buttons on again, so this call has to come after it.
void CCBPartsVothInteriorSelectDetail::setBtnForError() {
  enable(m_buttonTry.get(), false);
  enable(m_buttonSet.get(), false);
}

void CCBPartsVothInteriorSelectDetail::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // Locking comes before the report, so a second tap cannot send another request, and a delegate
  // that unlocks the panel during the call is not overruled afterwards.
  setAllTouchEnable(false);
  if (m_delegate) m_delegate->pressSelectDetailButton(button->getTag());
}
