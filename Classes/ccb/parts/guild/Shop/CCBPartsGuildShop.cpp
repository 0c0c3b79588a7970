// @file The guild shop's list.
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCell.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopDelegate.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills the shared article list with guild shop cells and adds the info node with the guild's
// fund. The base list does the common work, while this class supplies the cells, the gap and the
// reaction to growth and paging. A buy press travels from the cell to pressedButton and on to the
// delegate as the article's index; a chosen page goes to the same delegate.
constexpr const char* kSource = "CCBPartsGuildShop.cpp";
}  // namespace

CCBPartsGuildShop* CCBPartsGuildShop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildShop>(parent, reader);
}

CCBPartsGuildShop* CCBPartsGuildShop::createFromCCB() {
  return dynamic_cast<CCBPartsGuildShop*>(Util::loadCustomParts(kLayout, CCBPartsGuildShopBuilderLoader::loader()));
}

bool CCBPartsGuildShop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeInfo_")) return bindMember(m_nodeInfo, node, kSource);
  if (isMemberName(name, "ccbLabelGuildHoldings_")) return bindMember(m_labelGuildHoldings, node, kSource);
  // Names not known here belong to the base list, which must still get its chance to bind them.
  return CCBPartsGuildArticleList::onAssignCCBMemberVariable(target, name, node);
}

SEL_CCControlHandler CCBPartsGuildShop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedInvest:")) return cccontrol_selector(&CCBPartsGuildShop::pressedInvest);
  return nullptr;
}

CCNode* CCBPartsGuildShop::makeCell(const MShopArticle& article, int index) {
  CCBPartsGuildShopCell* cell = CCBPartsGuildShopCell::createFromCCB();
  if (!cell) return nullptr;
  // The index ends up as the buy button's tag, which pressedButton reads back.
  cell->setDataShop(article, index);
  cell->setDelegate(this);
  return cell;
}

void CCBPartsGuildShop::moveWithGrowth(float dy) {
  CCBPartsGuildArticleList::moveWithGrowth(dy);
  // Moves by the same amount as the base's own nodes, so the info node keeps its place relative to
  // them.
  if (m_nodeInfo) m_nodeInfo->setPositionY(m_nodeInfo->getPositionY() + dy);
}

void CCBPartsGuildShop::setData(const std::vector<MShopArticle>& articles) {
  layoutCells(articles);
  if (CCNode* list = getListNode(); list && m_nodeInfo) {
    // Done after layoutCells, so that the list follows the info node's final place. With the info
    // node at 500 and 60 high, the list goes to 500 - 60 - 40 = 400.
    list->setPositionY(m_nodeInfo->getPositionY() - m_nodeInfo->getContentSize().height - kListBelowInfo);
  }
  scrollToTop();
  if (!m_labelGuildHoldings) return;
  char fund[32];
  // The fund comes from the manager's stored product list, not from the articles passed in, so
  // that list must be up to date before this call.
  LibString::GetDigetString(fund, sizeof fund, GuildManager::sharedManager()->getApiShopProductListParam().guild.fund);
  m_labelGuildHoldings->setString(fund);
}

void CCBPartsGuildShop::pressedButton(CCObject* sender) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node && m_delegate) m_delegate->pressedBuyButton(node->getTag());
}

void CCBPartsGuildShop::pressedInvest(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(kSceneIdInvest, false);
}

void CCBPartsGuildShop::pageChosen(int page) {
  if (m_delegate) m_delegate->pressedPager(page);
}
