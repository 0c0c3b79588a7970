// @file What the invitation lists' tables share.
#include "Classes/ccb/scene/guild/GuildTableRows.h"

#include "Classes/Work/PartnerRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/ui/CCTableViewCell.h"

namespace GuildTableRows {

// Builds, fills and reuses the rows that the invitation lists' tables have in common. A reused row
// holds either a status cell or a pager, told apart by child tag: for a record the order is
// clearPagerRow, statusCellOf, then fillPlayer, while fillPagerRow empties the row itself. The
// helpers keep no state, and each one returns early when its node, row or cell is null.
CCTableView* makeTable(CCNode* node, CCTableViewDataSource* source, CCTableViewDelegate* delegate) {
  if (!node) return nullptr;
  CCTableView* table = CCTableView::create(source, node->getContentSize());
  if (!table) return nullptr;
  table->setDelegate(delegate);
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setPosition(CCPoint(0, 0));
  node->addChild(table, 1);
  return table;
}

// The shift is added to the current position and height, so a second call moves the node again.
// Call it before makeTable, which reads the node's content size when it creates the table.
void lowerForTallScreen(CCNode* node) {
  if (!node || !ScreenConst::isTallScreen()) return;
  node->setPositionY(node->getPositionY() - ScreenConst::kTallScreenShift);
  const CCSize size = node->getContentSize();
  node->setContentSize(CCSize(size.width, size.height + GuildSceneLayout::kTallGrowth));
}

void fillPagerRow(CCTableViewCell* row, CCBPartsPagerDelegate* owner, const GuildSearchRules::Pages& pages) {
  if (!row) return;
  row->removeAllChildrenWithCleanup(true);
  // When the part cannot be loaded or has another type, the row stays empty, since its old
  // children are already gone.
  auto* pager = dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader()));
  if (!pager) return;
  pager->setPosition(CCPoint(0, 0));
  pager->setDelegate(owner);
  pager->setMaxPage(pages.count);
  pager->setPage(pages.current);
  pager->setTag(kPagerTag);
  row->addChild(pager);
}

void clearPagerRow(CCTableViewCell* row) {
  // The tag test spares a row that already holds a status cell, so statusCellOf can reuse it.
  if (row && row->getChildByTag(kPagerTag)) row->removeAllChildrenWithCleanup(true);
}

void fillPlayer(CCBPartsGuildMemberStatusCell* cell, const Work::UserDetail& detail, int userId) {
  if (!cell) return;
  cell->setUserName(detail.name);
  cell->setUserLevel(detail.level);
  cell->setTotalAtkPoint(detail.totalOffense + detail.totalDefense);
  cell->setCardIdAndLimitbreakcount(detail.partner.cardId, detail.partner.limitBreakCount, 0, 0);
  cell->setRookie(detail.rookieFlg);
  cell->setUserId(userId);
}

CCBPartsGuildMemberStatusCell* statusCellOf(CCTableViewCell* row, CCBPartsGuildMemberStatusCellDelegate* owner) {
  if (!row) return nullptr;
  // A reused cell keeps the delegate it was given on creation; `owner` only counts for a new one.
  // The lookup goes by kCellTag, so a pager left in the row would stay beside the new cell.
  if (auto* cell = dynamic_cast<CCBPartsGuildMemberStatusCell*>(row->getChildByTag(kCellTag))) return cell;
  CCBPartsGuildMemberStatusCell* cell = CCBPartsGuildMemberStatusCell::createFromCCB();
  if (!cell) return nullptr;
  cell->setPosition(CCPoint(0, 0));
  cell->setTag(kCellTag);
  cell->setDelegate(owner);
  row->addChild(cell);
  return cell;
}

}  // namespace GuildTableRows
