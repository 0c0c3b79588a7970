// @file The player's own guild's facilities.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentList.h"

#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills the player's own facility list by adding cells, a notice and a page callback to what
// CCBPartsGuildArticleList provides. setData passes the articles to the base's layoutCells, then
// switches between pager and notice and scrolls to the top. makeCell and pageChosen are the
// overrides that supply a filled row and pass a chosen page to the delegate.
constexpr const char* kSource = "CCBPartsGuildOwnEquipmentList.cpp";
}  // namespace

CCBPartsGuildOwnEquipmentList* CCBPartsGuildOwnEquipmentList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildOwnEquipmentList>(parent, reader);
}

CCBPartsGuildOwnEquipmentList* CCBPartsGuildOwnEquipmentList::createFromCCB() {
  return dynamic_cast<CCBPartsGuildOwnEquipmentList*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildOwnEquipmentListBuilderLoader::loader()));
}

bool CCBPartsGuildOwnEquipmentList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelHaveNot_")) return bindMember(m_labelHaveNot, node, kSource);
  // Names other than the notice label go to the base class, which binds the nodes it shares with
  // its other lists.
  return CCBPartsGuildArticleList::onAssignCCBMemberVariable(target, name, node);
}

CCNode* CCBPartsGuildOwnEquipmentList::makeCell(const MShopArticle& article, int /*index*/) {
  CCBPartsGuildOwnEquipmentListCell* cell = CCBPartsGuildOwnEquipmentListCell::createFromCCB();
  // A layout that cannot be read gives a null cell, which is returned unfilled.
  if (cell) cell->setDataOwnEquipment(article);
  return cell;
}

void CCBPartsGuildOwnEquipmentList::setData(const std::vector<MShopArticle>& articles) {
  layoutCells(articles);
  // Pager and notice are opposites: no articles hides the pager and shows the notice, one article
  // is enough to swap them.
  if (CCBPartsPager* pager = getPager()) pager->setVisible(!articles.empty());
  if (m_labelHaveNot) m_labelHaveNot->setVisible(articles.empty());
  scrollToTop();
}

void CCBPartsGuildOwnEquipmentList::pageChosen(int page) {
  if (m_delegate) m_delegate->pressedPager(page);
}
