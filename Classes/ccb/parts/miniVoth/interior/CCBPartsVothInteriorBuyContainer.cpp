// @file The interior purchase question's content.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorBuyContainer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/master/shop/MShopArticle.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/ShopDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a purchase question from one shop article. The layout reader first hands the named nodes
// to onAssignCCBMemberVariable, which stores them; setData then looks up the article row and
// passes parts of it to four private helpers, one each for the deadline, the badges, the thumbnail
// and the coins. The helpers share only the bound nodes and test them for null before use, so a
// layout that lacks one loses that piece and the rest is still filled. Binding therefore has to
// come before setData, or there is nothing to write to.
const char* const kSource = "CCBPartsVothInteriorBuyContainer";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// Puts the counter word right after the number, so 120 becomes "120枚".
std::string coins(int count) { return std::to_string(count) + "枚"; }

}  // namespace

CCBPartsVothInteriorBuyContainer* CCBPartsVothInteriorBuyContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorBuyContainer>(parent, reader);
}

CCBPartsVothInteriorBuyContainer* CCBPartsVothInteriorBuyContainer::createFromCCB() {
  // The cast gives null both when loading returned null and when the loaded root is of another
  // class, so callers have one failure value to test.
  return dynamic_cast<CCBPartsVothInteriorBuyContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorBuyContainerBuilderLoader::loader()));
}

bool CCBPartsVothInteriorBuyContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only for this part as the target; for another target the answer is false and
  // nothing is bound.
  if (target != this) return false;
  // The strings have to match the member names in the layout exactly. A renamed node falls through
  // to the final false and its pointer stays null.
  if (isMemberName(name, "ccbNodeInterior_")) return bindMember(m_nodeInterior, node, kSource);
  if (isMemberName(name, "ccbNodeThumb_")) return bindMember(m_nodeThumb, node, kSource);
  if (isMemberName(name, "ccbNodeRange_")) return bindMember(m_nodeRange, node, kSource);
  if (isMemberName(name, "ccbNodeInfo_")) return bindMember(m_nodeInfo, node, kSource);
  if (isMemberName(name, "ccbNodeCoin_")) return bindMember(m_nodeCoin, node, kSource);
  if (isMemberName(name, "ccbSpriteInteriorBg_")) return bindMember(m_interiorBg, node, kSource);
  if (isMemberName(name, "ccbLabelRange_")) return bindMember(m_labelRange, node, kSource);
  if (isMemberName(name, "ccbLabelInteriorInfo_")) return bindMember(m_labelInteriorInfo, node, kSource);
  if (isMemberName(name, "ccbSpriteCategory1_")) return bindMember(m_category[0], node, kSource);
  if (isMemberName(name, "ccbSpriteCategory2_")) return bindMember(m_category[1], node, kSource);
  if (isMemberName(name, "ccbSpriteCategory3_")) return bindMember(m_category[2], node, kSource);
  if (isMemberName(name, "ccbLabelNeedCoin_")) return bindMember(m_labelNeedCoin, node, kSource);
  if (isMemberName(name, "ccbLabelHaveCoinTitle_")) return bindMember(m_labelHaveCoinTitle, node, kSource);
  if (isMemberName(name, "ccbLabelHaveCoin_")) return bindMember(m_labelHaveCoin, node, kSource);
  if (isMemberName(name, "ccbLabelNonCoin_")) return bindMember(m_labelNonCoin, node, kSource);
  return false;
}

CCNode* CCBPartsVothInteriorBuyContainer::getMember(const char* name) const {
  // A null name is replaced before the std::string is built, because constructing one from a null
  // pointer is undefined behaviour. A name not listed below gives null, even if the layout binds
  // it.
  const std::string wanted = name ? name : "";
  if (wanted == "ccbNodeRange_") return m_nodeRange.get();
  if (wanted == "ccbNodeInfo_") return m_nodeInfo.get();
  if (wanted == "ccbNodeCoin_") return m_nodeCoin.get();
  if (wanted == "ccbNodeThumb_") return m_nodeThumb.get();
  return nullptr;
}

CCLabelTTF* CCBPartsVothInteriorBuyContainer::getLabel(const char* name) const {
  const std::string wanted = name ? name : "";
  if (wanted == "ccbLabelRange_") return m_labelRange.get();
  if (wanted == "ccbLabelInteriorInfo_") return m_labelInteriorInfo.get();
  if (wanted == "ccbLabelNeedCoin_") return m_labelNeedCoin.get();
  if (wanted == "ccbLabelHaveCoinTitle_") return m_labelHaveCoinTitle.get();
  if (wanted == "ccbLabelHaveCoin_") return m_labelHaveCoin.get();
  if (wanted == "ccbLabelNonCoin_") return m_labelNonCoin.get();
  return nullptr;
}

CCSprite* CCBPartsVothInteriorBuyContainer::getCategorySprite(int slot) const {
  // Slots run from 0 to 2; -1 or 3 gives null, as does a slot whose badge was not bound.
  return slot >= 0 && slot < kCategorySlots ? m_category[slot].get() : nullptr;
}

void CCBPartsVothInteriorBuyContainer::setData(int shopArticleId) {
  MShopArticle article {};
  // The row is fetched before anything is drawn, so an unknown id returns with no node touched.
  if (!Data::ShopDataWork().getMShopArticle(&article, shopArticleId)) {
    engine::errorLine(engine::formatLine("no shop article %d for the purchase content", shopArticleId));
    return;
  }
  showDeadline(article);
  write(m_labelInteriorInfo.get(), article.description);
  // Takes the id and not the row, because the badges come from the article's item list, which is
  // looked up separately.
  showCategories(shopArticleId);
  showThumb(article.articleImagePath);
  showCoins(article.price);
}

void CCBPartsVothInteriorBuyContainer::showDeadline(const MShopArticle& article) {
  // The current Japan time is passed in, so the rule decides against the clock at the moment of
  // the call. When it holds, only the text is written and the layout keeps its full size.
  if (VothInteriorRules::showsDeadline(article, ZelvothTime::sharedTime()->getNowTimeJST())) {
    write(m_labelRange.get(), VothInteriorRules::purchaseDeadlineText(article));
    return;
  }
  show(m_nodeRange.get(), false);
  // With the deadline row hidden, the background shrinks to 264 by 170 and the info and coin nodes
  // move to fixed heights to match. These three values belong together: changing the height alone
  // would leave the text and the coins out of place in the frame.
  if (m_interiorBg) m_interiorBg->setContentSize(CCSize(kShortBgWidth, kShortBgHeight));
  if (m_nodeInfo) m_nodeInfo->setPosition(CCPoint(0, kShortInfoY));
  if (m_nodeCoin) m_nodeCoin->setPosition(CCPoint(0, kShortCoinY));
}

void CCBPartsVothInteriorBuyContainer::showCategories(int shopArticleId) {
  // All badges are hidden first, so the early return below and the skipped slots leave no badge of
  // an earlier article showing.
  for (auto& sprite : m_category) show(sprite.get(), false);
  const std::vector<MShopItem> items = Data::ShopDataWork().getMShopItemList(shopArticleId);
  MMinivothInterior interior {};
  // Only the first item of the article decides the badges; further items are not looked at. The
  // empty test has to stand first, since front() on an empty vector is undefined.
  if (items.empty() || !Data::MiniVothDataWork().getMMinivothInterior(items.front().shopItemId, &interior)) return;
  const int types[kCategorySlots] = { interior.interiorType1, interior.interiorType2, interior.interiorType3 };
  for (int slot = 0; slot < kCategorySlots; ++slot) {
    // Type 0 means the slot has no category. Badges are not moved together: types 4, 0, 2 show the
    // first and third badge and leave a gap between them.
    if (types[slot] == 0 || !m_category[slot]) continue;
    char name[96];
    // The type is padded to three digits, so 4 gives
    // "ui_minivoth_badge_interior_category_004.png". Even the longest int keeps the name well
    // inside the 96 bytes.
    std::snprintf(name, sizeof name, "ui_minivoth_badge_interior_category_%03d.png", types[slot]);
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true)) {
      m_category[slot]->setTexture(texture);
    }
    m_category[slot]->setVisible(true);
  }
}

// The image name comes from the master row; the texture store refuses absolute names and "..".
void CCBPartsVothInteriorBuyContainer::showThumb(const char* imagePath) {
  if (!m_nodeThumb || !imagePath) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath, true);
  if (!texture) return;
  // The old sprite has to leave its parent before reset drops the pointer to it; otherwise it
  // would remain a child of the thumbnail node next to the new one.
  if (m_thumb) m_thumb->removeFromParent();
  m_thumb.reset(CCSprite::createWithTexture(texture));
  if (!m_thumb) return;
  const float width = m_thumb->getContentSize().width;
  // Scales by width alone and keeps the proportions: a 130 wide image gets 65 / 130 = 0.5. The
  // test avoids dividing by zero for an image without width.
  if (width > 0) m_thumb->setScale(kThumbWidth / width);
  // Half of 65 on both axes, 32.5 and 32.5, puts a sprite with the usual centred anchor in the
  // middle of a 65 by 65 square.
  m_thumb->setPosition(CCPoint(kThumbWidth / 2, kThumbWidth / 2));
  m_nodeThumb->addChild(m_thumb.get());
}

void CCBPartsVothInteriorBuyContainer::showCoins(int price) {
  write(m_labelNeedCoin.get(), coins(price));
  // Zeroed first, so if the call below fills nothing in, the player counts as having no coins.
  IUserMinivothMoney money {};
  MiniVothUtil::getMinivothMoney(&money);
  write(m_labelHaveCoin.get(), coins(money.miniCoin));
  // Having exactly the price is enough. With a price of 100, 100 coins show the title and the
  // count, while 80 hide both and show the other label instead. The count is written either way,
  // so the hidden label still holds the current number.
  const bool enough = money.miniCoin >= price;
  show(m_labelHaveCoinTitle.get(), enough);
  show(m_labelHaveCoin.get(), enough);
  show(m_labelNonCoin.get(), !enough);
}
