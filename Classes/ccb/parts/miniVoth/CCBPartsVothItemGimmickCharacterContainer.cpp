// @file The mini characters that react to a room item.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemGimmickCharacterContainer.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothGimmickTargetCell.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"

namespace {

// The x positions handed to the four thumbnails of a row are 50.5, 123.5, 196.5 and 269.5.
constexpr float kThumbFirstX = 50.5f;
constexpr float kThumbStepX = 73;
const char* const kPopupTitle = "ミニアクション対象生徒";

}  // namespace

// The result is autoreleased, so the caller has to add it to a parent or retain it. When init()
// fails the object is deleted at once and null is returned.
CCBPartsVothItemGimmickCharacterContainer* CCBPartsVothItemGimmickCharacterContainer::create() {
  auto* made = new CCBPartsVothItemGimmickCharacterContainer();
  if (made->init()) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

CCBPartsPopupMaster* CCBPartsVothItemGimmickCharacterContainer::createPopup(int minivothItemId,
                                                                            CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup("閉じる", kPopupTitle, "", PopupUtil::kMediumHeaderPopup, delegate);
  if (!popup) return nullptr;
  // The character list is filled before the container goes into the popup, because the table reads
  // it on entering. If the container cannot be made, the popup is still returned, without content.
  if (auto* characters = create()) {
    characters->createCharacterList(minivothItemId);
    popup->setContainer(characters);
  }
  return popup;
}

// Splits the item's characters into owned and not owned and joins the two groups, keeping the
// order inside each. For ids 5, 8, 9 with only 8 owned the result is 8, 5, 9 with an owned count
// of 1. thumbRow() relies on this: an index below m_ownedCount is an owned character.
void CCBPartsVothItemGimmickCharacterContainer::createCharacterList(int minivothItemId) {
  Data::MiniVothDataWork room;
  const int userId = Work::MyUserWork::getUserId();
  std::vector<int> owned;
  std::vector<int> others;
  for (int id : room.getCharacterIdListByItemId(minivothItemId)) {
    MMinivothCharacter master;
    // An id without a master row is left out, so it takes no thumbnail slot and is not in the
    // header's number.
    if (!room.getMMinivothCharacter(id, &master)) continue;
    IUserMinivothCharacter own;
    (room.getIUserMinivothCharacter(userId, id, &own) ? owned : others).push_back(id);
  }
  m_ownedCount = static_cast<int>(owned.size());
  m_characterIds = owned;
  m_characterIds.insert(m_characterIds.end(), others.begin(), others.end());
}

void CCBPartsVothItemGimmickCharacterContainer::onEnter() {
  CCNode::onEnter();
  // A node can enter more than once; the table is built the first time only. The list must
  // therefore be ready by then, as nothing reloads the table later.
  if (m_table) return;
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (!m_table) return;
  m_table->setDelegate(this);
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  // The list lies in a popup, so it takes the priority of popup buttons, not that of the scene.
  m_table->setTouchPriority(Util::getPopupButtonToucnPriority());
  addChild(m_table.get());
  m_table->reloadData();
}

unsigned int CCBPartsVothItemGimmickCharacterContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(VothCharaParamRules::thumbRows(static_cast<int>(m_characterIds.size())));
}

CCSize CCBPartsVothItemGimmickCharacterContainer::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // The header and the thumbnail rows differ in height, so the size depends on the index.
  return CCSize(getContentSize().width, idx == 0 ? kHeaderHeight : kRowHeight);
}

CCTableViewCell* CCBPartsVothItemGimmickCharacterContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // Row 0 is the header, so thumbnail rows are shifted by one: table index 1 is thumbnail row 0,
  // index 5 is row 4.
  return idx == 0 ? headerCell(table) : thumbRow(table, static_cast<int>(idx) - 1);
}

// A reused cell may come from either kind of row, as both share the table's one pool. The header
// is looked up by its tag and kept if present.
CCTableViewCell* CCBPartsVothItemGimmickCharacterContainer::headerCell(CCTableView* table) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  auto* header = dynamic_cast<CCBPartsVothGimmickTargetCell*>(cell->getChildByTag(kHeaderTag));
  if (!header) {
    // The cell last held thumbnails, which would otherwise stay visible behind the header.
    cell->removeAllChildren();
    header = CCBPartsVothGimmickTargetCell::createFromCCB();
    // Without the header layout the row is still returned, but empty, so the table gets a valid
    // cell.
    if (!header) return cell;
    header->setTag(kHeaderTag);
    cell->addChild(header);
  }
  header->setTargetCount(static_cast<int>(m_characterIds.size()));
  return cell;
}

CCTableViewCell* CCBPartsVothItemGimmickCharacterContainer::thumbRow(CCTableView* table, int row) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  // The opposite case: a former header cell is emptied before thumbnails go in. A former thumbnail
  // row is kept.
  if (cell->getChildByTag(kHeaderTag)) cell->removeAllChildren();
  const int count = static_cast<int>(m_characterIds.size());
  for (int position = 0; position < VothCharaParamRules::kThumbsPerRow; ++position) {
    CCBPartsVothCharaThumb* thumb =
        CCBPartsVothCharaThumb::inRow(cell, position, CCPoint(kThumbFirstX + kThumbStepX * position, kRowHeight * 0.5f));
    if (!thumb) continue;
    const int index = VothCharaParamRules::thumbIndex(row, position, count);
    // Set both ways, because a thumbnail hidden at the end of a short last row may be needed again
    // when the cell is reused.
    thumb->setVisible(index >= 0);
    if (index < 0) continue;
    const int id = m_characterIds[index];
    if (index < m_ownedCount) {
      // An owned character is looked up by its id alone.
      thumb->setMinivothCharaInfo(id, false);
      continue;
    }
    // There is no owned record to read here, so the info is filled from the master row only, and
    // the thumbnail is asked for in its disabled form.
    Data::TVothCharaInfo info;
    Data::MiniVothDataWork().getMMinivothCharacter(id, &info.mMinivothCharacter);
    thumb->setMinivothCharaInfo(info, true);
  }
  return cell;
}
