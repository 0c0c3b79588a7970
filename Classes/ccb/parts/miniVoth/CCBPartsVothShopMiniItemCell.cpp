// @file One article row of the mini shop.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniItemCell.h"

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Loads an article row of the mini shop from its layout, fills it with one item and passes a press
// of its buy button on to the delegate. Nodes are bound by name while the layout is read, and
// setData then writes the texts, badges, picture and price into them. It also stores the article
// and item ids that a later press reports, so the row has to be filled before its button is of
// use.
const char* const kSource = "CCBPartsVothShopMiniItemCell";
// The position in this list is the slot number: entry 0 belongs to m_category[0], which shows the
// item's first type. Keep one entry for each of the kCategorySlots slots, since the binding loop
// runs up to that constant.
const char* const kCategoryMembers[] = { "ccbCategorySprite1_", "ccbCategorySprite2_", "ccbCategorySprite3_" };

// Appends the counter word, so 30 becomes "30枚".
std::string coins(int count) { return std::to_string(count) + "枚"; }

}  // namespace

CCBPartsVothShopMiniItemCell* CCBPartsVothShopMiniItemCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothShopMiniItemCell>(parent, reader);
}

CCBPartsVothShopMiniItemCell* CCBPartsVothShopMiniItemCell::createFromCCB() {
  // Null when the load fails or when the layout's root is another class.
  return dynamic_cast<CCBPartsVothShopMiniItemCell*>(
      Util::loadCustomParts(kLayout, CCBPartsVothShopMiniItemCellBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsVothShopMiniItemCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The colon belongs to the name in the layout and must stay in the comparison.
  if (isMemberName(name, "pressedBuyButton:")) return cccontrol_selector(&CCBPartsVothShopMiniItemCell::pressedBuyButton);
  return nullptr;
}

bool CCBPartsVothShopMiniItemCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelLove_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbLabelTrust_")) return bindMember(m_trust, node, kSource);
  // The same spelling is used by getLabel, so this key, that one and the layout's name must agree.
  if (isMemberName(name, "ccbLabelFriednShip_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbLabelSum_")) return bindMember(m_sum, node, kSource);
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(m_info, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_price, node, kSource);
  if (isMemberName(name, "ccbLabelBuyText_")) return bindMember(m_buyText, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  if (isMemberName(name, "ccbNodeCount_")) return bindMember(m_countNode, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbSpriteShopItemThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbButtonBuy_")) return bindMember(m_buyButton, node, kSource);
  // The badge slots share one loop, so a name is refused only after the slots have been tried too.
  for (int slot = 0; slot < kCategorySlots; ++slot) {
    if (isMemberName(name, kCategoryMembers[slot])) return bindMember(m_category[slot], node, kSource);
  }
  return false;
}

// Looks the label up by the name it has in the layout. An unknown name and an unbound label both
// give null; the argument itself must not be null.
CCLabelTTF* CCBPartsVothShopMiniItemCell::getLabel(const char* member) const {
  const struct {
    const char* member;
    CCLabelTTF* label;
  } labels[] = {
    { "ccbLabelName_", m_name.get() }, { "ccbLabelLove_", m_love.get() }, { "ccbLabelTrust_", m_trust.get() },
    { "ccbLabelFriednShip_", m_friendship.get() }, { "ccbLabelSum_", m_sum.get() }, { "ccbLabelInfo_", m_info.get() },
    { "ccbLabelPrice_", m_price.get() }, { "ccbLabelBuyText_", m_buyText.get() }, { "ccbLabelCount_", m_count.get() },
  };
  for (const auto& entry : labels) {
    if (std::string(entry.member) == member) return entry.label;
  }
  return nullptr;
}

CCSprite* CCBPartsVothShopMiniItemCell::getCategorySprite(int slot) const {
  // Slots run from 0 to 2. Numbers such as -1 or 3 give null instead of reading outside the array,
  // and so does a slot with no sprite bound.
  return slot >= 0 && slot < kCategorySlots ? m_category[slot].get() : nullptr;
}

// Overwrites the whole row, so it can be called again with a new coin balance or another item.
// Unbound nodes are passed over.
void CCBPartsVothShopMiniItemCell::setData(const Data::TVothShopItemInfo& info, int miniCoin) {
  const MMinivothItem& item = info.mMinivothItem;
  m_shopArticleId = info.mShopArticle.shopArticleId;
  m_minivothItemId = item.minivothItemId;
  const auto show = [](CCLabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
  };
  show(m_name.get(), item.name);
  show(m_love.get(), std::to_string(item.lovePoint));
  show(m_trust.get(), std::to_string(item.trustPoint));
  show(m_friendship.get(), std::to_string(item.friendshipPoint));
  // Worked out from the three points rather than read from the record: 5, 0 and 10 show as "15".
  show(m_sum.get(), std::to_string(item.lovePoint + item.trustPoint + item.friendshipPoint));
  show(m_info.get(), info.mShopArticle.description);
  show(m_price.get(), coins(info.mShopArticle.price));
  show(m_count.get(), std::to_string(info.remainCount));
  // The count node is hidden at 0 or below, although the label text is still written.
  if (m_countNode) m_countNode->setVisible(info.remainCount >= 1);
  showCategories(item);
  showThumb(info.mShopArticle.articleImagePath);
  // A balance equal to the price is enough: at a price of 50, 50 coins show the button and 49 show
  // the text. The remaining count plays no part in this choice.
  const bool affordable = miniCoin >= info.mShopArticle.price;
  if (m_buyButton) m_buyButton->setVisible(affordable);
  if (m_buyText) m_buyText->setVisible(!affordable);
}

// Gives each slot its own type and leaves no gaps closed: types 2, 0 and 1 show the first and
// third badges and hide the second.
void CCBPartsVothShopMiniItemCell::showCategories(const MMinivothItem& item) {
  const int types[kCategorySlots] = { item.minivothItemType1, item.minivothItemType2, item.minivothItemType3 };
  for (int slot = 0; slot < kCategorySlots; ++slot) {
    if (!m_category[slot]) continue;
    // Visibility is set before empty slots are skipped, so a refilled row hides a badge the new
    // item does not have.
    m_category[slot]->setVisible(types[slot] >= 1);
    if (types[slot] < 1) continue;
    const std::string badge = MiniVothUtil::getItemCategoryBadge(types[slot]);
    // When no texture comes back, the slot stays visible with the image it had.
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(badge, true)) {
      m_category[slot]->setTexture(texture);
    }
  }
}

void CCBPartsVothShopMiniItemCell::showThumb(const char* imagePath) {
  if (!m_thumb) return;
  // A master-data name: the store refuses an absolute one or one with "..", with the placeholder.
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath, true)) {
    // Reached only with a texture in hand; otherwise the earlier picture stays.
    m_thumb->setTexture(texture);
  }
}

// Sends the ids from the last setData, which are 0 before the first one. A row without a delegate
// ignores the press.
void CCBPartsVothShopMiniItemCell::pressedBuyButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedBuyButton(m_shopArticleId, m_minivothItemId);
}
