// @file The opponent choice (scene 6004).
#include "Classes/ccb/scene/pvp/CCBScenePvpSelectTarget.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTop.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellTarget.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionBar.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardHintMessage.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/PvpDeckEditEntry.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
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

const char* const kSource = "Classes/ccb/scene/pvp/CCBScenePvpSelectTarget";
// Offsets added to the bar's own layout position. A bar laid out at y 20 ends at 35 when the list
// has a computer opponent and at 15 when it has none.
constexpr float kPromotionBarRiseWithNpc = 15;
constexpr float kPromotionBarDrop = 5;
constexpr float kNoOpponentFontSize = 12;
constexpr float kNoOpponentCentreY = 65;

// Gives a copy of the shared record. Changes to it are lost unless they are written back with
// setPvpGameData, as pressedBattleTarget does.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

const char* noticeKey(bool empty) { return empty ? "pvp_target_notice_0" : "pvp_target_notice_1"; }

// Builds one notice item, used both to measure the row and to fill it. Both callers pass the same
// emptyList() flag, so the measured height belongs to the text that is shown. Returns null when
// the part cannot be loaded or is of another type; a missing message becomes an empty text.
CCBPartsCommonNoticeItem* noticeItem(bool empty) {
  auto* notice = dynamic_cast<CCBPartsCommonNoticeItem*>(
      Util::loadCustomParts("CCBPartsCommonNoticeItem", CCBPartsCommonNoticeItemBuilderLoader::loader()));
  if (!notice) return nullptr;
  const char* text = Data::CommonDataWork::getMMessageValue(noticeKey(empty));
  notice->setContent(text ? text : "");
  return notice;
}

}  // namespace

CCBScenePvpSelectTarget* CCBScenePvpSelectTarget::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpSelectTarget>(parent, reader);
}

CCBScenePvpSelectTarget::~CCBScenePvpSelectTarget() {
  // The table keeps a plain pointer to its data source. If something else still holds the table
  // when the scene goes, clearing the pointer stops it from calling a destroyed object.
  if (m_table) m_table->setDataSource(nullptr);
}

void CCBScenePvpSelectTarget::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
}

bool CCBScenePvpSelectTarget::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only variables addressed to this object are taken. Names not known here go on to the base
  // class, which binds the common parts.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_container, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_CCControlHandler CCBScenePvpSelectTarget::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The layout may give the selector with or without the trailing colon, so both spellings lead to
  // the same handler.
  if (isMemberName(name, "pressedPvpDeckSetting") || isMemberName(name, "pressedPvpDeckSetting:")) {
    return cccontrol_selector(&CCBScenePvpSelectTarget::pressedPvpDeckSetting);
  }
  return nullptr;
}

void CCBScenePvpSelectTarget::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // The engine can call onEnter again for the same object, so initialize must be repeatable: its
  // one-time parts are guarded by m_laidOut and m_table.
  initialize();
}

// Sets the header on every entry, but shifts the layout and builds the table once. The order
// matters: the container gets its final size first, then rows, status and notice height are
// prepared, and only then is the table created, because it reads all of them.
void CCBScenePvpSelectTarget::initialize() {
  CCBPartsInnerHeader* header = getInnerHeader();
  if (header) {
    header->setHeaderTitle(kTitle);
    header->setDelegate(this);
  }
  // The shifts below are relative to the current positions, so a second pass would add them again.
  if (!m_laidOut) {
    m_laidOut = true;
    if (ScreenConst::isTallScreen()) {
      const float shift = ScreenConst::kTallScreenShift;
      if (header) header->setPositionY(header->getPositionY() + shift);
      if (m_container) {
        m_container->setPositionY(m_container->getPositionY() - shift);
        const CCSize size = m_container->getContentSize();
        // The container moves down by one shift and grows by two. For a node placed by its bottom
        // edge with a shift of 40, y 100 and height 300 become y 60 and height 380: the span 100
        // to 400 turns into 60 to 440, one shift more at each end.
        m_container->setContentSize(CCSize(size.width, size.height + 2 * shift));
      }
    }
  }
  // A later entry stops here and keeps the existing table. Rows and status are therefore a
  // snapshot from the first entry that had a container; changes to the stored record after that do
  // not reach them.
  if (m_table || !m_container) return;

  const Data::PvpGameData record = storedRecord();
  // Battle type 2 is the promotion battle; the flag is handed to the row model, which decides the
  // kinds of row.
  const bool promotion = record.matchingData.pvpBattleType == 2;
  m_rows = std::make_unique<PvpTargetRows>(record.matchingData.matchingPvpTargetUserList, promotion);

  Work::MyUserWork user;
  const Work::PvpDeck deck = Work::PvpDeckWork::getActivePvpDeck();
  const bool eventOpen = Work::PvpWork::isOpenedPvpEvent();
  // The event bonus is asked for only while the event is open; otherwise the status gets the pair
  // (0, 0).
  const std::pair<int, int> bonus = eventOpen ? Work::PvpDeckWork::getPvpEventBonus(&deck) : std::make_pair(0, 0);
  m_status = CCBPartsPvpUserStatus::makeStatus(record.topData.pvpUser, Work::MyUserWork::getPartnerUserCardId().c_str(),
                                               Work::MyUserWork::getName().c_str(), user.getLevel(), deck.offense,
                                               deck.defense, eventOpen, bonus);
  // A measuring notice item gives the notice row its height.
  if (CCBPartsCommonNoticeItem* measured = noticeItem(m_rows->emptyList())) {
    // Must be known before the table is created, since tableCellSizeForIndex passes it to the row
    // model. It stays 0 if the notice part cannot be built.
    m_noticeHeight = measured->getContentSize().height;
  }

  CCTableView* table = CCTableView::create(this, m_container->getContentSize());
  if (!table) return;
  table->setDirection(kCCScrollViewDirectionVertical);
  // CCTableView fills from the bottom by default; top-down order puts row 0, the start of the row
  // model, at the top.
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setAnchorPoint(CCPoint(0, 0));
  table->setPosition(CCPoint(0, 0));
  // Besides keeping the table alive, this marks the scene as built for the check at the next
  // entry.
  m_table.reset(table);
  m_container->addChild(table, kTableZOrder);
  table->reloadData();
  std::string names;
  for (const Work::PvpTargetUser& target : m_rows->sorted()) names += std::string(names.empty() ? "" : ", ") + target.name;
  CCLog("CCBScenePvpSelectTarget: the opponent choice lists %zu opponents in %d rows: %s", m_rows->sorted().size(),
        m_rows->rowCount(), names.c_str());
}

CCSize CCBScenePvpSelectTarget::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  if (!m_rows) return CCSizeZero;
  // Heights differ by kind of row, so the row model decides them; the notice is the one whose
  // height is measured at run time and passed in.
  return CCSize(PvpTargetRows::kRowWidth, m_rows->heightAt(static_cast<int>(idx), m_noticeHeight));
}

unsigned int CCBScenePvpSelectTarget::numberOfCellsInTableView(CCTableView* /*table*/) {
  return m_rows ? static_cast<unsigned>(m_rows->rowCount()) : 0;
}

CCTableViewCell* CCBScenePvpSelectTarget::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (cell) {
    // A recycled cell still holds the parts of the row it showed before, possibly of another kind.
    // Without this they would remain under the new content.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = CCTableViewCell::create();
  }
  if (cell && m_rows) fillCell(cell, static_cast<int>(idx));
  return cell;
}

// Adds the parts for one row to an empty cell. The caller has checked m_rows, which is
// dereferenced here without a test. A part that cannot be created leaves its cell blank, while the
// row keeps its height and the other rows are unaffected.
void CCBScenePvpSelectTarget::fillCell(CCTableViewCell* cell, int row) {
  const PvpTargetRows& rows = *m_rows;
  switch (rows.kindAt(row)) {
    case PvpTargetRows::kHint: {
      CCBPartsPvpRewardHintMessage* hint = CCBPartsPvpRewardHintMessage::createFromCCB();
      if (!hint) return;
      hint->setMessageKey(rows.emptyList() ? "pvp_target_uno_0" : "pvp_target_uno_1");
      cell->addChild(hint);
      return;
    }
    case PvpTargetRows::kPromotionBar: {
      CCBPartsPvpPromotionBar* bar = CCBPartsPvpPromotionBar::createFromCCB();
      if (!bar) return;
      if (rows.hasNpc()) bar->hasNpc();
      bar->setPositionY(bar->getPositionY() + (rows.hasNpc() ? kPromotionBarRiseWithNpc : -kPromotionBarDrop));
      cell->addChild(bar);
      return;
    }
    case PvpTargetRows::kUserStatus: {
      CCBPartsPvpUserStatus* status = CCBPartsPvpUserStatus::createFromCCB();
      if (!status) return;
      status->setPosition(CCPoint(5, 10));
      status->setDelegate(this);
      // Uses the status computed in initialize, so scrolling the row out and back does not work
      // out deck values and bonus again.
      status->setMyPvpStatusData(m_status);
      cell->addChild(status);
      return;
    }
    case PvpTargetRows::kSpacer: return;
    case PvpTargetRows::kNoTarget: {
      CCLabelTTF* label = CCLabelTTF::create(kNoOpponent, "Helvetica-Bold", kNoOpponentFontSize);
      if (!label) return;
      label->setAnchorPoint(CCPoint(0.5f, 0.5f));
      // The anchor is the label's centre, so subtracting half its height keeps the top edge at 65
      // whatever the height. A label 14 high is centred at 58 and reaches from 51 to 65.
      label->setPosition(CCPoint(PvpTargetRows::kRowWidth / 2, kNoOpponentCentreY - label->getContentSize().height / 2));
      cell->addChild(label);
      return;
    }
    case PvpTargetRows::kTarget: {
      // Converts the table row into an index in the sorted opponent list, as the table also has
      // rows that are not opponents. A negative result means there is no opponent to show.
      const int index = rows.targetIndexAt(row);
      CCBPartsPvpCellTarget* target = CCBPartsPvpCellTarget::createFromCCB();
      if (!target || index < 0) return;
      const Work::PvpTargetUser& user = rows.sorted()[static_cast<size_t>(index)];
      target->setPosition(CCPoint(17, 0));
      target->setDelegate(this);
      // Has to be the list index, not the table row, because pressedBattleTarget uses its argument
      // as an index into the same sorted list.
      target->setIndex(index);
      target->setWinAndLose(user.defenseWinRankCount, user.defenseLoseRankCount);
      target->setTargetName(user.name);
      // Calling front() on an empty list is undefined, so an opponent without main cards keeps the
      // card view as the part was created.
      if (!user.mainPvpCardList.empty()) {
        const Work::PvpCard& card = user.mainPvpCardList.front();
        target->setCardIdAndLimitbreakCount(card.cardId, card.limitBreakCount, card.cardBelovedPoint,
                                            card.maxCardBelovedPoint);
      }
      target->setLevel(user.level);
      target->setUserId(user.userId);
      target->setNpc(user.npc, user.npcType);
      target->setPvpRank(user.pvpRank);
      cell->addChild(target);
      return;
    }
    case PvpTargetRows::kGoToTop: {
      CCBPartsPvpBtnGoToTop* button = CCBPartsPvpBtnGoToTop::createFromCCB();
      if (!button) return;
      button->setContentSize(CCSize(160, 30));
      button->setAnchorPoint(CCPoint(0.5f, 0.5f));
      button->setTitle(kGoToTopTitle);
      button->setDelegate(this);
      cell->addChild(button);
      return;
    }
    case PvpTargetRows::kNotice: {
      CCBPartsCommonNoticeItem* notice = noticeItem(rows.emptyList());
      if (!notice) return;
      notice->setPosition(CCPoint(0, PvpTargetRows::kNoticeMargin));
      cell->addChild(notice);
      return;
    }
  }
}

void CCBScenePvpSelectTarget::pressedBattleTarget(int index) {
  // Accepts one pick in the lifetime of the scene, since m_picked is never reset here. An index
  // outside the sorted list is ignored without using up that pick: with three opponents, 0 to 2
  // are valid.
  if (m_picked || !m_rows || index < 0 || index >= static_cast<int>(m_rows->sorted().size())) return;
  m_picked = true;
  // No further touches until the scene changes.
  if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) {
    // The guard goes on the running scene rather than on this layer, to cover what lies outside it
    // too. The m_picked flag alone would not hold back the back or deck buttons.
    if (CCNode* guard = SceneManager::createTouchGuard()) scene->addChild(guard, 0, SceneManager::kTagTouchGuard);
  }
  // Reads the whole record, replaces just the opponent and writes it back, so the matching data
  // stays as it was. This has to happen before changeScene, which is given only a scene number;
  // the choice itself travels in the record.
  Data::PvpGameData record = storedRecord();
  record.targetUser = m_rows->sorted()[static_cast<size_t>(index)];
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  SceneManager::getInstance()->changeScene(kPrepareScene, false);
}

void CCBScenePvpSelectTarget::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kTopScene, false);
}

void CCBScenePvpSelectTarget::pressedPvpDeckSetting(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpGameDataKeepCount(1);
  // The return scene is registered before the change, because changeScene carries only the number
  // of the deck scene.
  PvpDeckEditEntry::openFromPvp(kSceneId);
  SceneManager::getInstance()->changeScene(kDeckScene, false);
}
