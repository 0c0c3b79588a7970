// @file The sale question's content.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopSellContainer.h"

#include <cmath>

#include "Classes/core/LayoutFormat.h"
#include "Classes/core/Util.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Adds up what the selected items or interiors sell for and shows the total and the number
// selected. After the layout has bound the labels, the caller picks one of the two container
// methods; it sums the prices, passes the total to showTotal and then writes the count label. The
// layout's own position and count text are the starting point and get changed, so each loaded
// container is meant to be filled once.
const char* const kSource = "CCBPartsVothShopSellContainer";

}  // namespace

CCBPartsVothShopSellContainer* CCBPartsVothShopSellContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothShopSellContainer>(parent, reader);
}

CCBPartsVothShopSellContainer* CCBPartsVothShopSellContainer::createFromCCB() {
  // Null when the load fails or when the root node is of another type.
  return dynamic_cast<CCBPartsVothShopSellContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothShopSellContainerBuilderLoader::loader()));
}

bool CCBPartsVothShopSellContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeAdjustCenter_")) return bindMember(m_adjustNode, node, kSource);
  if (isMemberName(name, "ccbLabelCoin_")) return bindMember(m_coinLabel, node, kSource);
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_textLabel, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_countLabel, node, kSource);
  return false;
}

// Takes two lookups: the user's id leads to the owned row, whose minivothItemId leads to the
// master row holding the price.
int CCBPartsVothShopSellContainer::itemPrice(const std::string& userMinivothItemId) {
  Data::MiniVothDataWork data;
  IUserMinivothItem owned {};
  if (!data.getIUserMinivothItem(userMinivothItemId.c_str(), &owned)) {
    engine::assertFailed(
        engine::formatLine("userMinivothItemIdが不正 \niUsrMinivothItemId:%s", userMinivothItemId.c_str()));
    return 0;
  }
  MMinivothItem item {};
  if (!data.getMMinivothItem(owned.minivothItemId, &item)) {
    // Reports the master id, as the owned row was found and its reference is what failed.
    engine::assertFailed(engine::formatLine("minivothItemIdが不正 \nminivothItemId:%d", owned.minivothItemId));
    return 0;
  }
  return item.soldPrice;
}

// Follows the same two steps as itemPrice, through the interior tables.
int CCBPartsVothShopSellContainer::interiorPrice(const std::string& userMinivothInteriorId) {
  Data::MiniVothDataWork data;
  IUserMinivothInterior owned {};
  if (!data.getIUserMinivothInterior(userMinivothInteriorId.c_str(), &owned)) {
    engine::assertFailed(engine::formatLine("userMinivothInteriorIdが不正 \niUsrMinivothInteriorId:%s",
                                            userMinivothInteriorId.c_str()));
    return 0;
  }
  MMinivothInterior interior {};
  if (!data.getMMinivothInterior(owned.minivothInteriorId, &interior)) {
    engine::assertFailed(engine::formatLine("minivothInteriorIdが不正 \nInteriorId:%d", owned.minivothInteriorId));
    return 0;
  }
  return interior.soldPrice;
}

void CCBPartsVothShopSellContainer::showTotal(int total) {
  // Stored before the labels are checked, so getTotal is right even if the layout has no coin
  // label.
  m_total = total;
  if (!m_coinLabel) return;
  // The text has to be set before the widths are compared, because the label's width depends on
  // it.
  m_coinLabel->setString(std::to_string(total).c_str());
  if (!m_adjustNode || !m_textLabel) return;
  // The coin figure and its text stay centred together.
  const float shift = std::trunc((m_textLabel->getContentSize().width - m_coinLabel->getContentSize().width) / 2);
  // Moves the node by half the difference in width, cut to a whole number. A text 40 wide and a
  // figure 65 wide give -12.5, cut to -12, so the node moves 12 to the right. The move is relative
  // to the current position, so repeated calls add up.
  m_adjustNode->setPositionX(m_adjustNode->getPositionX() - shift);
}

// An id listed twice is priced and counted twice. An empty list shows a total of 0 and a count of
// 0.
void CCBPartsVothShopSellContainer::createMinivothItemContainer(const std::vector<std::string>& userMinivothItemIds) {
  int total = 0;
  for (const std::string& id : userMinivothItemIds) total += itemPrice(id);
  showTotal(total);
  if (!m_countLabel) return;
  // The layout's text is outside input: it takes the count only in its one "%d".
  const long count = static_cast<long>(userMinivothItemIds.size());
  // The label's current text serves as the pattern and is then replaced by the filled one, so the
  // "%d" is there for the first call only.
  m_countLabel->setString(LayoutFormat::fill(m_countLabel->getString(), { LayoutFormat::number(count) }).c_str());
}

void CCBPartsVothShopSellContainer::createMinivothInteriorContainer(
    const std::vector<std::string>& userMinivothInteriorIds) {
  int total = 0;
  for (const std::string& id : userMinivothInteriorIds) total += interiorPrice(id);
  showTotal(total);
  if (!m_countLabel) return;
  // The whole sentence is built here and the layout's text is not read; three ids give
  // "3つのインテリアが選択されています。".
  m_countLabel->setString(
      (std::to_string(userMinivothInteriorIds.size()) + "つのインテリアが選択されています。").c_str());
}
