// @file A row of the long-login reward lists.
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampCell.h"

#include <string>

#include "Classes/Work/StampWork.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds one list row out of a layout that holds three variants, of which at most one shows at a
// time. The layout read hands its nodes to onAssignCCBMemberVariable(), and setContent() then
// works on those bound nodes. For a body row, fillBody() adds icons and text and stretches the
// centre variant by the height the text gained. Only after that is the variant shown and its size
// copied to the cell, so the cell's height follows the text.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampCell";
// Rewards of this type are listed by name alone, without a count.
constexpr int kRewardTypeCard = 2;

void growBy(CCNode* node, float height) {
  if (!node) return;
  const CCSize& size = node->getContentSize();
  node->setContentSize(CCSize(size.width, size.height + height));
}

}  // namespace

CCBPartsLongLoginStampCell* CCBPartsLongLoginStampCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsLongLoginStampCell>(parent, reader);
}

// The cast also gives null when the layout's root is of another class.
CCBPartsLongLoginStampCell* CCBPartsLongLoginStampCell::createFromCCB() {
  return dynamic_cast<CCBPartsLongLoginStampCell*>(
      Util::loadCustomParts(kLayout, CCBPartsLongLoginStampCellBuilderLoader::loader()));
}

bool CCBPartsLongLoginStampCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCellCenterView")) return bindMember(m_cellCenterView, node, kSource);
  if (isMemberName(name, "ccbCellDownView")) return bindMember(m_cellDownView, node, kSource);
  if (isMemberName(name, "ccbCellUpView")) return bindMember(m_cellUpView, node, kSource);
  if (isMemberName(name, "ccbInnerView")) return bindMember(m_innerView, node, kSource);
  if (isMemberName(name, "ccbBackground")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbTitleString")) return bindMember(m_titleString, node, kSource);
  if (isMemberName(name, "ccbAchievedImage")) return bindMember(m_achievedImage, node, kSource);
  if (isMemberName(name, "ccbIconView")) return bindMember(m_iconView, node, kSource);
  if (isMemberName(name, "ccbTextBackground")) return bindMember(m_textBackground, node, kSource);
  if (isMemberName(name, "ccbTextString")) return bindMember(m_textString, node, kSource);
  return false;
}

CCNode* CCBPartsLongLoginStampCell::getVariant(int type) const {
  switch (type) {
    case kTop: return m_cellUpView.get();
    case kBody: return m_cellCenterView.get();
    case kBottom: return m_cellDownView.get();
    default: return nullptr;
  }
}

// All variants are hidden first, so a cell can change its type. For an unknown type, or a variant
// the layout did not bind, everything stays hidden and the cell keeps its former size.
void CCBPartsLongLoginStampCell::setContent(int type) {
  for (int each : { kTop, kBody, kBottom }) {
    if (CCNode* variant = getVariant(each)) variant->setVisible(false);
  }
  CCNode* shown = getVariant(type);
  if (!shown) return;
  shown->setVisible(true);
  setContentSize(shown->getContentSize());
}

void CCBPartsLongLoginStampCell::setContent(const std::vector<MStampcardRewardDetail>& details, int type, bool received) {
  // The fill must come before the size is taken below, or the cell would keep the height it had
  // before the text grew. The emptiness check also guards details.front() in fillBody().
  if (!details.empty() && type == kBody) fillBody(details, received);
  setContent(type);
}

void CCBPartsLongLoginStampCell::fillBody(const std::vector<MStampcardRewardDetail>& details, bool received) {
  // Measured before the new text is set; the difference afterwards is the growth.
  const float textHeight = m_textString ? m_textString->getContentSize().height : 0.0f;
  if (m_titleString) m_titleString->setString((std::to_string(details.front().dayCount) + "回目").c_str());
  CCNode* row = CCNode::create();
  std::string text;
  for (size_t i = 0; i < details.size(); ++i) {
    const MStampcardRewardDetail& detail = details[i];
    if (CCBPartsLoginStampItem* item = CCBPartsLoginStampItem::createFromCCB()) {
      item->setItemImage(Work::StampWork::getStampImagePathWithMStampcardRewardDetail(detail));
      item->setScale(kIconScale);
      // Icon 0 sits at x = 25, icon 2 at 25 + 55 * 2 = 135. An item that fails to load leaves its
      // place empty, while its text line is still written.
      item->setPosition(kIconStart + kIconStep * static_cast<float>(i), kIconStart);
      row->addChild(item);
    }
    if (!text.empty()) text += "\n";
    text += "・" + RewardUtil::getRewardItem(detail.rewardType, detail.rewardId, 0).name;
    if (detail.rewardType != kRewardTypeCard) text += " ×" + std::to_string(detail.count);
  }
  const float width = rowWidth(static_cast<int>(details.size()));
  row->setContentSize(CCSize(width, 0));
  if (m_iconView) {
    // Three icons make a row of 160, so in a view 300 wide the row starts at (300 - 160) / 2 = 70.
    row->setPositionX((m_iconView->getContentSize().width - width) / 2);
    m_iconView->addChild(row);
  }
  if (m_achievedImage) m_achievedImage->setVisible(received);
  if (!m_textString) return;
  m_textString->setString(text.c_str());
  // A label going from 20 to 60 high gives 40, and the text background, the cell background and
  // the centre variant each gain that same 40.
  const float grown = m_textString->getContentSize().height - textHeight;
  growBy(m_textBackground.get(), grown);
  // Only a nine-slice background is stretched, through its preferred size; any other node keeps
  // its size.
  if (auto* stretched = dynamic_cast<CCScale9Sprite*>(m_background.get())) {
    const CCSize& preferred = stretched->getPreferredSize();
    stretched->setPreferredSize(CCSize(preferred.width, preferred.height + grown));
  }
  growBy(m_cellCenterView.get(), grown);
  // y runs upwards, so the inner view rises by as much as the row has grown.
  if (m_innerView) m_innerView->setPositionY(m_innerView->getPosition().y + grown);
}
