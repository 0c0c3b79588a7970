// @file The season opponent list.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUser.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonMyUserCell.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeCell.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeContainer.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUserDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCell.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs the season opponent list and its exchange with the versus panel. The first onEnter sorts
// the stored opponents, writes that order back and builds a table whose cells each carry one row
// part, made by kind and refilled on reuse. A pick stores m_chosen, slides the list out and then
// loads the panel from the stored record by that index; returnSelectTarget slides both back and
// clears the panel. m_dragging, set by the table's scroll callback, makes taps and long presses
// count for nothing during a drag.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUser";
const char* const kNoticeTitle = "注意事項";
const char* const kClose = "閉じる";
const char* const kBeltLayout = "CCBPartsCommonBelt";

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

void growHeight(CCNode* node, float by) {
  if (!node) return;
  const CCSize size = node->getContentSize();
  node->setContentSize(CCSize(size.width, size.height + by));
}

// The move is relative, so callers first stop running actions and set a known x; otherwise the
// node would end up off by whatever was left of an earlier slide.
CCFiniteTimeAction* bounceSlide(float dx) {
  return CCEaseBounceOut::create(CCMoveBy::create(CCBPartsPvpSeasonSelectTargerUser::kPickSlideTime, CCPoint(dx, 0)));
}
}  // namespace

CCBPartsPvpSeasonSelectTargerUser* CCBPartsPvpSeasonSelectTargerUser::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonSelectTargerUser>(parent, reader);
}

CCBPartsPvpSeasonSelectTargerUser* CCBPartsPvpSeasonSelectTargerUser::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonSelectTargerUser*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonSelectTargerUserBuilderLoader::loader()));
}

CCBPartsPvpSeasonSelectTargerUser::~CCBPartsPvpSeasonSelectTargerUser() {
  // The table holds this object as plain data source and delegate, so both are cleared in case the
  // table outlives it.
  if (CCTableView* table = getTableView()) {
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
  }
}

void CCBPartsPvpSeasonSelectTargerUser::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsScrollTemplateView",
                                                         CCBPartsScrollTemplateViewBuilderLoader::loader());
}

bool CCBPartsPvpSeasonSelectTargerUser::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeContainerPrepare_")) return bindMember(m_prepareContainer, node, kSource);
  if (isMemberName(name, "ccbPartsScrollViewPrepare_")) return bindMember(m_prepareScroll, node, kSource);
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_container, node, kSource);
  return false;
}

void CCBPartsPvpSeasonSelectTargerUser::onEnter() {
  CCNode::onEnter();
  // onEnter runs again whenever the node is put back on stage. The guard keeps the heights from
  // growing by another 64 and a second table from being added.
  if (m_entered) return;
  m_entered = true;
  // The growth comes before the table is made, because the table takes its size from m_container.
  if (ScreenConst::isTallScreen()) {
    growHeight(m_prepareScroll.get(), kTallScreenGrow);
    growHeight(m_container.get(), kTallScreenGrow);
  }
  Data::PvpGameData record;
  gameData()->getPvpGameData(&record);
  m_rows = std::make_unique<PvpSeasonTargetRows>(record.matchingData.matchingPvpTargetUserList);
  // Rows and record indexes agree from here on: the versus panel reads the record by row index.
  record.matchingData.matchingPvpTargetUserList = m_rows->sorted();
  gameData()->setPvpGameData(&record);
  if (m_container) {
    CCTableView* table = CCTableView::create(this, m_container->getContentSize());
    if (table) {
      table->setDirection(kCCScrollViewDirectionVertical);
      table->setVerticalFillOrder(kCCTableViewFillTopDown);
      table->setDelegate(this);
      table->setTag(kTableTag);
      m_container->addChild(table);
      table->reloadData();
    }
  }
  std::string names;
  for (const Work::PvpTargetUser& target : m_rows->sorted()) names += std::string(names.empty() ? "" : ", ") + target.name;
  CCLog("CCBPartsPvpSeasonSelectTargerUser: the season opponent list shows %zu opponents in %d rows: %s",
        m_rows->sorted().size(), m_rows->rowCount(), names.c_str());
  // Set only after reloadData has built the first visible cells, so those slide in while cells
  // built later by scrolling appear in place.
  m_listShown = true;
  if (m_prepareScroll) m_prepareScroll->setTouchEnabled(true);
}

CCTableView* CCBPartsPvpSeasonSelectTargerUser::getTableView() const {
  return m_container ? dynamic_cast<CCTableView*>(m_container->getChildByTag(kTableTag)) : nullptr;
}

// cellAtIndex knows only the cells now on display, so a row scrolled out of view gives null as
// well, and callers must test the result.
CCNode* CCBPartsPvpSeasonSelectTargerUser::getRowPart(unsigned int row) const {
  CCTableView* table = getTableView();
  CCTableViewCell* cell = table ? table->cellAtIndex(row) : nullptr;
  return cell ? cell->getChildByTag(kRowPartTag) : nullptr;
}

unsigned int CCBPartsPvpSeasonSelectTargerUser::numberOfCellsInTableView(CCTableView* /*table*/) {
  return m_rows ? static_cast<unsigned int>(m_rows->rowCount()) : 0;
}

CCSize CCBPartsPvpSeasonSelectTargerUser::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  const float height = m_rows ? m_rows->heightAt(static_cast<int>(idx)) : 0;
  return CCSize(PvpSeasonTargetRows::kRowWidth, height);
}

CCNode* CCBPartsPvpSeasonSelectTargerUser::makeRowPart(PvpSeasonTargetRows::Kind kind) {
  switch (kind) {
    case PvpSeasonTargetRows::kOwn: return CCBPartsPvpSeasonMyUserCell::createFromCCB();
    case PvpSeasonTargetRows::kBelt:
      return dynamic_cast<CCBPartsCommonBelt*>(
          Util::loadCustomParts(kBeltLayout, CCBPartsCommonBeltBuilderLoader::loader()));
    case PvpSeasonTargetRows::kTarget:
    // The row for no opponents shares the opponent cell; fillRowPart gives it no opponent's data.
    case PvpSeasonTargetRows::kNotFound: return CCBPartsPvpSeasonTargetUserCell::createFromCCB();
    case PvpSeasonTargetRows::kNotice: break;
  }
  return CCBPartsPvpSeasonNoticeCell::createFromCCB();
}

// The part's own type decides how it is filled, so a new kind of row needs a branch here as well
// as in makeRowPart. This runs for fresh and reused parts alike, so whatever differs between rows
// must be set here each time.
void CCBPartsPvpSeasonSelectTargerUser::fillRowPart(CCNode* part, unsigned int row) {
  const int index = static_cast<int>(row);
  if (auto* own = dynamic_cast<CCBPartsPvpSeasonMyUserCell*>(part)) {
    own->setData(CCBPartsPvpSeasonMyUserCell::currentUser());
    own->setDelegate(this);
    own->setDragging(m_dragging);
    // Kept so that scrollViewDidScroll can pass on the drag state without searching the table.
    m_ownCell = own;
  } else if (auto* belt = dynamic_cast<CCBPartsCommonBelt*>(part)) {
    belt->setBeltTitle(kBeltTitle);
  } else if (auto* target = dynamic_cast<CCBPartsPvpSeasonTargetUserCell*>(part)) {
    const int at = m_rows->targetIndexAt(index);
    CCBPartsPvpSeasonTargetUserCell::TargetUserCell data;
    // A row without an opponent has a negative index; the data then keeps its defaults, and the
    // index goes to the cell as it is.
    if (at >= 0) data = CCBPartsPvpSeasonTargetUserCell::copyTargetUserParam(m_rows->sorted()[static_cast<size_t>(at)]);
    target->setData(data, at);
    target->setDelegate(this);
  } else if (auto* notice = dynamic_cast<CCBPartsPvpSeasonNoticeCell*>(part)) {
    notice->setDelegate(this);
  }
}

CCTableViewCell* CCBPartsPvpSeasonSelectTargerUser::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell || !m_rows) return cell;
  const int row = static_cast<int>(idx);
  const int tag = m_rows->tagAt(row);
  // The cell's tag records which sort of part it carries. A reused cell with the same tag keeps
  // its part and is only refilled; with another tag the old part is dropped and a new one is made
  // below.
  if (cell->getTag() != tag) {
    if (CCNode* old = cell->getChildByTag(kRowPartTag)) {
      // Cleared before the removal, since removeChild may free the part and m_ownCell doesn't
      // retain it.
      if (old == m_ownCell) m_ownCell = nullptr;
      cell->removeChild(old, true);
    }
    cell->setTag(tag);
  }
  CCNode* part = cell->getChildByTag(kRowPartTag);
  if (!part) {
    part = makeRowPart(m_rows->kindAt(row));
    if (!part) return cell;
    part->setTag(kRowPartTag);
    cell->addChild(part);
  }
  fillRowPart(part, idx);
  // A reused part may still be in the middle of its slide, so it is stopped and put back to x 0
  // before anything else moves it.
  part->stopAllActions();
  part->setPositionX(0);
  if (!m_listShown) {
    // The part starts one design width to the right and moves back by the same width, so it ends
    // at x 0. The duration depends on the row.
    part->setPositionX(ScreenConst::kDesignWidth);
    part->runAction(CCEaseSineOut::create(CCMoveBy::create(PvpSeasonTargetRows::slideInDuration(row),
                                                           CCPoint(-ScreenConst::kDesignWidth, 0))));
  }
  return cell;
}

void CCBPartsPvpSeasonSelectTargerUser::scrollViewDidScroll(CCScrollView* view) {
  // The callbacks of the rows read this flag, so it must follow the table on every scroll.
  m_dragging = view && view->isDragging();
  if (m_ownCell) m_ownCell->setDragging(m_dragging);
}

void CCBPartsPvpSeasonSelectTargerUser::targetUserClickCallback(int index) {
  // With three opponents the indexes 0 to 2 pass; the negative index of a row without an opponent
  // is dropped here.
  if (m_dragging || !m_rows || index < 0 || index >= static_cast<int>(m_rows->sorted().size())) return;
  m_chosen = index;
  if (!m_container) return loadBattlePrepareNode();
  m_container->stopAllActions();
  // A second tap during the slide starts again from 0. Without the reset, a list caught at x 100
  // would stop 100 beyond its place.
  m_container->setPositionX(0);
  // The panel is loaded by the callback at the end of the slide, so it appears only when the list
  // has left.
  m_container->runAction(CCSequence::createWithTwoActions(
      bounceSlide(ScreenConst::kDesignWidth),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonSelectTargerUser::loadBattlePrepareNode))));
}

void CCBPartsPvpSeasonSelectTargerUser::loadBattlePrepareNode() {
  if (m_delegate) m_delegate->loadBattlePrepareNodeCallback();
  CCBPartsPvpSeasonPrepare* prepare = CCBPartsPvpSeasonPrepare::createFromCCB();
  if (!prepare || !m_prepareScroll) return;
  Data::PvpGameData record;
  gameData()->getPvpGameData(&record);
  const auto& list = record.matchingData.matchingPvpTargetUserList;
  // The index was taken from the sorted rows and fits this list only because onEnter stored that
  // same order. The record is read afresh, so the size is checked again.
  if (m_chosen >= 0 && static_cast<size_t>(m_chosen) < list.size()) {
    prepare->setTargetUser(list[static_cast<size_t>(m_chosen)]);
  }
  prepare->setUserRatingCount(record.matchingData.ratingCount);
  prepare->setVsEndListener([this] { endPrepareAnim(); });
  prepare->setTag(kPrepareTag);
  m_prepareScroll->setContainer(prepare);
  // Shows the panel from its top at once, without a scroll animation.
  m_prepareScroll->setContentOffset(m_prepareScroll->minContainerOffset(), false);
  m_prepareScroll->setTouchEnabled(true);
}

// Both slides run side by side: the list comes in from one design width to the right while the
// panel leaves to the right. The panel is removed only by the callback after its slide; without a
// container to move, it is removed at once.
void CCBPartsPvpSeasonSelectTargerUser::returnSelectTarget() {
  if (m_container) {
    m_container->stopAllActions();
    m_container->setPositionX(ScreenConst::kDesignWidth);
    m_container->runAction(bounceSlide(-ScreenConst::kDesignWidth));
  }
  if (!m_prepareContainer) return clearBattlePrepareNode();
  m_prepareContainer->stopAllActions();
  m_prepareContainer->setPositionX(0);
  m_prepareContainer->runAction(CCSequence::createWithTwoActions(
      bounceSlide(ScreenConst::kDesignWidth),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonSelectTargerUser::clearBattlePrepareNode))));
}

void CCBPartsPvpSeasonSelectTargerUser::clearBattlePrepareNode() {
  // The slide left the container one design width to the right; back at 0 it is ready for the next
  // panel.
  if (m_prepareContainer) m_prepareContainer->setPositionX(0);
  if (m_prepareScroll) {
    if (CCNode* content = m_prepareScroll->getContainer()) {
      // The tag tells a versus panel from the empty node that an earlier call left as content, so
      // only a panel is removed.
      if (content->getTag() == kPrepareTag) content->removeFromParentAndCleanup(true);
    }
    m_prepareScroll->setContainer(CCNode::create());
    m_prepareScroll->setTouchEnabled(false);
  }
  m_chosen = -1;
  if (m_delegate) m_delegate->clearBattlePrepareNodeCallback();
}

void CCBPartsPvpSeasonSelectTargerUser::endPrepareAnim() {
  if (m_delegate) m_delegate->endPrepareAnim();
}

void CCBPartsPvpSeasonSelectTargerUser::deactiveTableView() {
  CCTableView* table = getTableView();
  if (!table) return;
  table->setVisible(false);
  table->setTouchEnabled(false);
}

// The table is hidden and its touches stopped first, so no further row can be pressed while the
// scene changes. Callers store what the next scene needs before they call this.
void CCBPartsPvpSeasonSelectTargerUser::leaveForScene(int sceneId) {
  deactiveTableView();
  gameData()->setPvpGameDataKeepCount(1);
  SceneManager::getInstance()->changeScene(sceneId, false);
}

void CCBPartsPvpSeasonSelectTargerUser::userThumbnailLongTaped(int userId) {
  if (m_dragging) return;
  gameData()->setMyDataUserId(userId);
  leaveForScene(kProfileScene);
}

void CCBPartsPvpSeasonSelectTargerUser::myThumbnailLongTaped(int userId) { userThumbnailLongTaped(userId); }

// A computer opponent leads to the detail of its card, so the card's ids are stored here in place
// of a user id.
void CCBPartsPvpSeasonSelectTargerUser::npcThumbnailLongTaped(const std::string& userCardId, int cardId) {
  if (m_dragging) return;
  gameData()->setCardDetailData(userCardId, static_cast<uint32_t>(cardId));
  leaveForScene(kCardDetailScene);
}

void CCBPartsPvpSeasonSelectTargerUser::noticeBtnClickCallback() {
  if (m_dragging) return;
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup(kClose, kNoticeTitle, "", PopupUtil::kLargeHeaderPopup, nullptr);
  if (!popup) return;
  if (CCLabelTTF* body = CCBPartsPvpSeasonNoticeContainer::create()) popup->setContainer(body);
  // The popup is added to the running scene and not to this node, so it doesn't move with the
  // list's slides.
  if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(popup);
}
