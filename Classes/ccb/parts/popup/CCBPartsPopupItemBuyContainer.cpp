// @file Popup content of a shop purchase with a count.
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainer.h"

#include <algorithm>

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lets the player choose how many of an article to buy and shows the total price for that count.
// setData fixes the unit price and the upper bound, then starts at 1; each button tap goes through
// pressedLongTapButton to setNum, which holds the count in range, and updateCount redraws from
// m_num, m_price and m_maxNum. The labels and buttons are bound by name while the layout is read,
// and each may be missing.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainer";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

// The buttons are reference counted and may outlive the panel, so their plain pointer back to it
// is cleared here.
CCBPartsPopupItemBuyContainer::~CCBPartsPopupItemBuyContainer() {
  if (m_down) m_down->setDelegate(nullptr);
  if (m_up) m_up->setDelegate(nullptr);
}

CCBPartsPopupItemBuyContainer* CCBPartsPopupItemBuyContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupItemBuyContainer>(parent, reader);
}

CCBPartsPopupItemBuyContainer* CCBPartsPopupItemBuyContainer::createFromCCB() {
  return dynamic_cast<CCBPartsPopupItemBuyContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPopupItemBuyContainerBuilderLoader::loader()));
}

void CCBPartsPopupItemBuyContainer::onEnter() {
  CCNode::onEnter();
  const int priority = Util::getPopupButtonToucnPriority();
  if (m_down) m_down->setTouchPriority(priority);
  if (m_up) m_up->setTouchPriority(priority);
}

void CCBPartsPopupItemBuyContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The two count buttons are a custom class, so the reader's library needs a loader registered
  // under that class name to build them.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsLongTapCountButton",
                                                          CCBPartsLongTapCountButtonBuilderLoader::loader());
}

bool CCBPartsPopupItemBuyContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteItem_")) return bindMember(m_image, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelDescription_")) return bindMember(m_labelDescription, node, kSource);
  if (isMemberName(name, "ccbLabelMoney_")) return bindMember(m_labelMoney, node, kSource);
  if (isMemberName(name, "ccbLabelTotal_")) return bindMember(m_labelTotal, node, kSource);
  if (isMemberName(name, "ccbLabelNum_")) return bindMember(m_labelNum, node, kSource);
  // Both buttons share one handler; the tag given here is what later tells it which way to step.
  if (isMemberName(name, "ccbButtonDown_") || isMemberName(name, "ccbButtonUp_")) {
    const bool up = isMemberName(name, "ccbButtonUp_");
    engine::RetainPtr<CCBPartsLongTapCountButton>& button = up ? m_up : m_down;
    if (!bindMember(button, node, kSource)) return false;
    button->setTag(up ? kTagUp : kTagDown);
    button->setDelegate(this);
    return true;
  }
  return false;
}

// With a limit of 10, money 250 and a price of 100, 250 / 100 gives 2. A price of 0 skips the
// division and leaves the limit. Money 50 at price 100 gives 0, raised to 1, so a result of 1 does
// not prove that the money suffices.
int CCBPartsPopupItemBuyContainer::maxCountOf(int limit, int money, int price) {
  int most = limit;
  if (price > 0) most = std::min(most, money / price);
  return std::max(1, most);
}

void CCBPartsPopupItemBuyContainer::setData(int /*shopType*/, const std::string& name, int money, int price, int limit,
                                            const std::string& imagePath, const std::string& description) {
  m_price = std::max(0, price);
  m_maxNum = maxCountOf(limit, money, m_price);
  // Set directly and redrawn below, because setNum returns early when the count is already 1 and
  // would leave the labels of a new article unfilled.
  m_num = 1;
  setText(m_labelName.get(), name);
  setText(m_labelDescription.get(), description);
  setText(m_labelMoney.get(), std::to_string(money));
  // A master-data name: the store refuses an absolute one or one with "..", with the placeholder.
  if (m_image && !imagePath.empty()) {
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath, true)) {
      m_image->setTexture(texture);
    }
  }
  updateCount();
}

bool CCBPartsPopupItemBuyContainer::setNum(int count) {
  const int held = std::max(1, std::min(count, m_maxNum));
  // False also covers a step beyond either end, where the clamped count equals the current one.
  if (held == m_num) return false;
  m_num = held;
  updateCount();
  return true;
}

void CCBPartsPopupItemBuyContainer::updateCount() {
  setText(m_labelNum.get(), std::to_string(m_num));
  // Widened before multiplying: 50000 pieces at 100000 make 5000000000, more than a 32-bit int
  // holds.
  setText(m_labelTotal.get(), std::to_string(static_cast<long long>(m_num) * m_price));
  // A button goes off at its own end of the range; when the most is 1, both are off.
  if (m_down) m_down->setEnabled(m_num > 1);
  if (m_up) m_up->setEnabled(m_num < m_maxNum);
}

void CCBPartsPopupItemBuyContainer::pressedLongTapButton(CCBPartsLongTapCountButton::eTapType /*type*/,
                                                         CCBPartsLongTapCountButton* button) {
  if (!button) return;
  if (button->getTag() == kTagUp) setNum(m_num + 1);
  if (button->getTag() == kTagDown) setNum(m_num - 1);
}
