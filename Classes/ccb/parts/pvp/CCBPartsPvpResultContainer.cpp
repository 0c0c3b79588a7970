// @file The PvP result list.
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"

#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeContainer.h"

#include <algorithm>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeItem.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTop.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionResult.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpReplayAndBattle.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResult.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainerDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultText.h"
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopAndBattle.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/pvp/MPvpWinReward.h"
#include "data/work/CommonDataWork.h"
#include "data/work/PvPDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"

namespace Zorvik {

namespace {

// Builds the PvP result screen as one vertical table whose rows depend on the battle. onEnter runs
// InitializeData once, which copies the record, counts the rows, measures the skills tab and then
// creates the table. The table calls back for sizes and cells, and both go through rowAt to turn
// an index into a kind of row. Parts are rebuilt on each fill, so whatever must survive a reload,
// such as the log's tab and page, is held by the container. The battle log reports changes through
// reloadNodeList, which reloads the table at the same scroll offset.
constexpr int kSeasonBattle = 5;
constexpr int kSkillTab = 2100;
// fillRow puts this tag on the part of a row and getRowPart finds it again by the same tag.
constexpr int kPartTag = 7001;
constexpr float kSkillTabBase = 163;
constexpr float kCooperationRow = 60;
constexpr float kTallScreenGrowth = 64;
constexpr float kButtonRowY = 36;
constexpr const char* kPromotion = "PROMOTION";

}  // namespace

CCBPartsPvpResultContainer* CCBPartsPvpResultContainer::create(CCNode* parent, CCBReader* reader) {
  return CCB::Parts::createPart<CCBPartsPvpResultContainer>(parent, reader);
}

CCBPartsPvpResultContainer* CCBPartsPvpResultContainer::createFromCCB() {
  return dynamic_cast<CCBPartsPvpResultContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpResultContainerBuilderLoader::loader()));
}

// Both cooperation lists share the limit of three rows. With 2 cooperation and 4 super cooperation
// actions, min(3, 6) gives 3 * 60 = 180, plus 163, so 343 on top of the action rows.
float CCBPartsPvpResultContainer::calcSkillNodeHeight(const Work::ApiPvpBattleExecuteParam& battle) {
  const size_t cooperation = battle.cooperationSkillActionList.size() + battle.superCooperationSkillActionList.size();
  const float rows = PvpBattleLogCells::actionRowsHeight(battle.supportSkillActionList, battle.skillActionList);
  return rows + kSkillTabBase + kCooperationRow * static_cast<float>(std::min<size_t>(3, cooperation));
}

int CCBPartsPvpResultContainer::nextConsecutiveWinReward(int consecutiveWins) {
  int next = -1;
  for (const MPvpWinReward& row : Data::PvPDataWork().getMPvpWinRewardListAll()) {
    // There is no early exit, so a later match replaces an earlier one and the list order decides.
    // With rows 10, 5, 3 in that order and a streak of 4, the result is 5.
    if (row.winCount > consecutiveWins) next = row.winCount;
  }
  return next;
}

// A node can enter the stage more than once. The flag keeps the table, its scroll position and the
// log's tab from being set up anew on later entries.
void CCBPartsPvpResultContainer::onEnter() {
  CCNode::onEnter();
  if (!m_initialized) InitializeData();
}

// Everything rowAt, the size callback and fillRow read has to be set before the reloadData at the
// end, because that call comes straight back into them.
void CCBPartsPvpResultContainer::InitializeData() {
  m_initialized = true;
  Data::GameDataManager::sharedManager()->getPvpGameData(&m_record);
  m_target = m_record.targetUser;
  m_battle = m_record.battleData;
  m_consecutiveWins = m_battle.pvpUser.offenseConsecutiveWinCount;
  m_rankId = m_battle.pvpUser.pvpRank;
  m_lastSeasonRank = m_record.lastSeasonRank;
  m_turns = static_cast<int>(m_battle.pvpBattleTurnList.size());
  m_nextReward = nextConsecutiveWinReward(m_consecutiveWins);
  // Five rows are fixed: result, buttons, texts, way back and battle log. A promotion adds one and
  // the notice below another, so the total is 6 or 7.
  m_rows = 5;
  // The limit of 64 is longer than the word, so its terminator is compared too and a longer text
  // with the same beginning does not match.
  m_promotion = std::strncmp(m_battle.pvpUser.promotionDemotionType, kPromotion, 64) == 0;
  if (m_promotion) m_rows = 6;
  m_skillHeight = calcSkillNodeHeight(m_battle);
  ++m_rows;
  // This item is not added to the tree. It is kept to measure the notice row's height; fillRow
  // builds another one for display.
  m_notice.reset(dynamic_cast<CCBPartsCommonNoticeItem*>(
      Util::loadCustomParts("CCBPartsCommonNoticeItem", CCBPartsCommonNoticeItemBuilderLoader::loader())));
  if (m_notice) {
    const char* text = Data::CommonDataWork::getMMessageValue(kNoticeKey);
    m_notice->setContent(text ? text : "");
  }
  // Must come before the table is created, since the table takes its view size from the content
  // size. The change is relative, 64 higher and 32 further down, so it may be applied just once.
  if (ScreenConst::isTallScreen()) {
    setContentSize(CCSize(getContentSize().width, getContentSize().height + kTallScreenGrowth));
    setPositionY(getPositionY() - kTallScreenGrowth / 2);
  }
  // Set ahead of the reload because it decides the button row, the text row's height and whether
  // the notice has any height.
  m_season = m_battle.pvpBattleType == kSeasonBattle;
  // An earlier table leaves the tree before the pointer is replaced, or the node would go on
  // drawing it beneath the new one.
  if (m_table) m_table->removeFromParent();
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setDelegate(this);
  m_table->setPosition(CCPointZero);
  addChild(m_table.get());
  m_table->reloadData();
}

// The first rows are counted from the top and the last three from the end. With a promotion (7
// rows) the order is result, promotion, buttons, texts, way back at 4, log at 5 and notice at 6;
// without one (6 rows) the last three are 3, 4 and 5. A new row therefore needs both m_rows and
// these offsets changed.
CCBPartsPvpResultContainer::Row CCBPartsPvpResultContainer::rowAt(unsigned int idx) const {
  const int row = static_cast<int>(idx);
  const int p = m_promotion ? 1 : 0;
  if (row == 0) return Row::kResult;
  if (p == 1 && row == 1) return Row::kPromotion;
  if (row == p + 1) return Row::kButtons;
  if (row == p + 2) return Row::kTexts;
  if (row == m_rows - 3) return Row::kGoToTop;
  if (row == m_rows - 2) return Row::kBattleLog;
  return Row::kNotice;
}

unsigned int CCBPartsPvpResultContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(std::max(m_rows, 0));
}

CCSize CCBPartsPvpResultContainer::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  float height = 0;
  switch (rowAt(idx)) {
    case Row::kResult: height = kResultRowHeight; break;
    case Row::kPromotion: height = kPromotionRowHeight; break;
    case Row::kButtons: height = kButtonRowHeight; break;
    case Row::kTexts: height = m_season ? kSeasonTextRowHeight : kTextRowHeight; break;
    case Row::kGoToTop: height = kGoToTopRowHeight; break;
    // The skills tab has a height computed in advance, so the first layout is right before the log
    // exists. The other tab relies on the last height given to reloadNodeList.
    case Row::kBattleLog: height = (m_logTab == kSkillTab ? m_skillHeight : m_reportedHeight) + kLogRowMargin; break;
    case Row::kNotice:
      // In a season the notice row stays in the count with height 0, which keeps the offsets from
      // the end in rowAt the same for both kinds of battle.
      height = m_season || !m_notice ? 0 : m_notice->getContentSize().height + kNoticeMargin;
      break;
  }
  return CCSize(kRowWidth, height);
}

// A reused cell may still hold the part of a different row, so it is emptied before it is filled.
CCTableViewCell* CCBPartsPvpResultContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  cell->removeAllChildren();
  fillRow(cell, rowAt(idx));
  return cell;
}

// Builds the part for one row from scratch. If a part can't be created the cell stays empty, yet
// the row keeps the height that tableCellSizeForIndex gives it.
void CCBPartsPvpResultContainer::fillRow(CCNode* cell, Row row) {
  CCNode* part = nullptr;
  switch (row) {
    case Row::kResult: {
      CCBPartsPvpResult* result = CCBPartsPvpResult::createFromCCB();
      if (result) {
        result->setPosition(CCPointZero);
        // The panel reads the hand-over record by itself, not the copy in m_record.
        result->InitializeData();
      }
      part = result;
      break;
    }
    case Row::kPromotion: {
      CCBPartsPvpPromotionResult* promotion = CCBPartsPvpPromotionResult::createFromCCB();
      if (promotion) promotion->setRankId(m_rankId);
      part = promotion;
      break;
    }
    case Row::kButtons: part = getBtnNode(m_season); break;
    case Row::kTexts: {
      CCBPartsPvpResultText* texts = CCBPartsPvpResultText::createFromCCB();
      if (!texts) break;
      texts->setAnchorPoint(CCPointZero);
      texts->setPositionX((kRowWidth - texts->getContentSize().width) / 2);
      if (m_season) {
        texts->setSeasonResult(m_battle.seasonPvpResult, m_battle.pvpUser, m_lastSeasonRank);
      } else {
        texts->setIsNpc(m_target.npc);
        texts->setPvpUserAndBattleType(m_battle.pvpUser, m_battle.pvpBattleType);
      }
      part = texts;
      break;
    }
    case Row::kGoToTop: {
      CCBPartsPvpBtnGoToTop* button = CCBPartsPvpBtnGoToTop::createFromCCB();
      if (!button) break;
      button->setAnchorPoint(CCPoint(0.5f, 0.5f));
      button->setPosition(CCPoint(kRowWidth / 2, 20));
      // The title has to agree with goToTopPressed, which opens the notes in a season and changes
      // the scene otherwise.
      button->setTitle(m_season ? kSeasonNoticeTitle : kGoToTopTitle);
      button->setDelegate(this);
      part = button;
      break;
    }
    case Row::kBattleLog: {
      CCBPartsPvpResultListContainer* log = CCBPartsPvpResultListContainer::createFromCCB();
      if (!log) break;
      // Battle, page and tab are handed over before the log is added to the cell, because its
      // onEnter builds the content from them. That onEnter stores its height without calling
      // reportHeight, so filling this row does not itself ask for another reload.
      log->setApiResponse(m_battle);
      log->setCurrentPagingIndex(m_logPage);
      log->setCurrentTabButton(m_logTab);
      log->setDelegate(this);
      part = log;
      break;
    }
    case Row::kNotice: {
      if (m_season || !m_notice) break;
      CCBPartsCommonNoticeItem* notice = dynamic_cast<CCBPartsCommonNoticeItem*>(
          Util::loadCustomParts("CCBPartsCommonNoticeItem", CCBPartsCommonNoticeItemBuilderLoader::loader()));
      if (!notice) break;
      const char* text = Data::CommonDataWork::getMMessageValue(kNoticeKey);
      notice->setContent(text ? text : "");
      // Lifted by the margin that the row's height includes, which leaves the gap below the
      // notice.
      notice->setPosition(CCPoint(0, kNoticeMargin));
      part = notice;
      break;
    }
  }
  if (!part) return;
  part->setTag(kPartTag);
  cell->addChild(part);
}

// Both kinds of buttons report to this container. The node is centred: a width of 300 gives x =
// (320 - 300) * 0.5 = 10, and y = 36 is the middle of the 72 high row, given the anchor at half
// height.
CCNode* CCBPartsPvpResultContainer::getBtnNode(bool season) {
  CCNode* node = nullptr;
  if (season) {
    CCBPartsPvpTopAndBattle* buttons = CCBPartsPvpTopAndBattle::createFromCCB();
    if (buttons) {
      buttons->setDelegate(this);
      buttons->playBtnAnimation("Default Timeline");
    }
    node = buttons;
  } else {
    CCBPartsPvpReplayAndBattle* buttons = CCBPartsPvpReplayAndBattle::createFromCCB();
    if (buttons) buttons->setDelegate(this);
    node = buttons;
  }
  if (!node) return nullptr;
  node->setAnchorPoint(CCPoint(0, 0.5f));
  node->setPosition(CCPoint((kRowWidth - node->getContentSize().width) * 0.5f, kButtonRowY));
  return node;
}

// Gives null for a row that is scrolled out, as the table holds cells just for the visible rows.
CCNode* CCBPartsPvpResultContainer::getRowPart(unsigned int idx) const {
  CCTableViewCell* cell = m_table ? m_table->cellAtIndex(idx) : nullptr;
  return cell ? cell->getChildByTag(kPartTag) : nullptr;
}

void CCBPartsPvpResultContainer::tableViewReload() {
  if (!m_table) return;
  // Read before the reload and put back after it, so the player stays at the same offset when the
  // log changes its height.
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  m_table->setContentOffset(offset);
}

// The three values are stored first, since the reload reads them for the row's height and for the
// new log part. The reload can replace the very log that is calling.
void CCBPartsPvpResultContainer::reloadNodeList(int tab, int page, float height) {
  m_logTab = tab;
  m_logPage = page;
  m_reportedHeight = height;
  tableViewReload();
}

void CCBPartsPvpResultContainer::pressedBattleStart() {
  if (m_delegate) m_delegate->battleStartFromResultContainer();
}

// The same button serves two ends: a scene change outside a season, a popup in one.
void CCBPartsPvpResultContainer::goToTopPressed() {
  if (!m_season) {
    SceneManager::getInstance()->changeScene(kPvpTopScene, false);
    return;
  }
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup("閉じる", kSeasonNoticeTitle, "", PopupUtil::kMediumHeaderPopup, nullptr);
  if (!popup) return;
  // Without the label the popup still opens, with its title and close button alone.
  if (CCLabelTTF* label = CCBPartsPvpSeasonNoticeContainer::create()) popup->setContainer(label);
  if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(popup);
}

// The table holds raw pointers to this object and may be retained elsewhere, so both are cleared
// before they dangle.
CCBPartsPvpResultContainer::~CCBPartsPvpResultContainer() {
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

}  // namespace Zorvik
