// @file The battle log's frame: tabs, rebuilt content and the full skill lists' popups.
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurn.h"
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the battle log inside a frame with two tabs, one for the skills used and one for the
// turns. The owner sets the battle, page, tab and delegate first; onEnter then records the frame's
// own measures and setNodeContainer builds the content of the current tab. A tab or page change
// rebuilds the content, resizes the frame and reports the new height to the owner. The full skill
// lists open in popups, for which this object measures the rows and serves as the table's data
// source.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer";
constexpr float kCooperationRowX = -25;

// Popups go onto the running scene and not into the log, so they are not clipped or scrolled with
// the table. With no scene running, nothing is added.
void addToRunningScene(CCNode* node) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && node) scene->addChild(node);
}

// Shared by both action lists. An index outside the list gives null, which callers have to expect;
// the negative test comes first because the cast would turn -1 into a huge number.
CCBPartsPvpBattleResultCell* actionCell(const std::vector<Work::PvpBattleAction>& actions, int index,
                                        PvpBattleLogCells::Lines lines) {
  if (index < 0 || static_cast<size_t>(index) >= actions.size()) return nullptr;
  CCBPartsPvpBattleResultCell* cell = CCBPartsPvpBattleResultCell::createFromCCB();
  if (cell) PvpBattleLogCells::fillAction(cell, actions[static_cast<size_t>(index)], lines);
  return cell;
}

}  // namespace

CCBPartsPvpResultListContainer* CCBPartsPvpResultListContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpResultListContainer>(parent, reader);
}

CCBPartsPvpResultListContainer* CCBPartsPvpResultListContainer::createFromCCB() {
  return dynamic_cast<CCBPartsPvpResultListContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpResultListContainerBuilderLoader::loader()));
}

std::string CCBPartsPvpResultListContainer::getUserName(bool enemy) { return PvpBattleLogCells::userName(enemy); }

// Both nested classes must be known to the library before the reader reaches their nodes.
void CCBPartsPvpResultListContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpResultListContainerSkill::kLayout,
                                CCBPartsPvpResultListContainerSkillBuilderLoader::loader());
}

bool CCBPartsPvpResultListContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbResultContainerNode_")) return bindMember(m_resultContainer, node, kSource);
  if (isMemberName(name, "ccbHeaderNode_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsTwoTabs_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbBeltName_")) return bindMember(m_beltName, node, kSource);
  return false;
}

// The measures below are valid just once, while the frame still has its layout size. On a second
// entry the height would already include the content and would be added again.
void CCBPartsPvpResultListContainer::onEnter() {
  CCNode::onEnter();
  if (m_entered) return;
  m_entered = true;
  // The bare frame's height, without content. setNodeContainer adds to this value and not to the
  // current height, so switching tabs does not let the frame grow step by step.
  m_ownHeight = getContentSize().height;
  m_headerY = m_header ? m_header->getPositionY() : 0;
  if (m_tabs) {
    m_tabs->setDelegate(this);
    m_tabs->setCurrentTab(m_tab);
    m_tabs->setButtonTitle("発動したスキル", "対戦履歴");
    // In the wish event's use the log takes the popup scroll view's touch priority, which the
    // tabs, the skills and the turn view all have to share to receive touches there.
    if (m_wish) m_tabs->setTouchPriority(Util::getPopupScrollViewToucnPriority());
  }
  if (m_beltName) m_beltName->setString(m_tab == kSkillTab ? "連携スキル" : "対戦履歴");
  // The height is stored and not reported, as the owner may be in the middle of filling its table
  // row.
  m_lastHeight = setNodeContainer();
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  m_opponent = record.targetUser;
}

// Replaces the content with that of the current tab and returns its height. If the content can't
// be created it returns 0 and leaves the header and the frame's size as they were.
float CCBPartsPvpResultListContainer::setNodeContainer() {
  if (!m_resultContainer) return 0;
  m_resultContainer->removeAllChildren();
  float height = 0;
  if (m_tab == kSkillTab) {
    CCBPartsPvpResultListContainerSkill* skills = CCBPartsPvpResultListContainerSkill::createFromCCB(m_wish);
    if (!skills) return 0;
    if (m_wish) skills->setTouchPriority(Util::getPopupScrollViewToucnPriority());
    skills->setDelegate(this);
    skills->setSkillList(m_battle.skillActionList);
    skills->setSupportSkillList(m_battle.supportSkillActionList);
    skills->setCooperationSkillList(m_battle.superCooperationSkillActionList, m_battle.cooperationSkillActionList);
    m_resultContainer->addChild(skills);
    // The sections are laid out after all three lists are set, and the height is read after that,
    // because the layout determines it.
    skills->layOutSections();
    height = skills->getContentSize().height;
  } else {
    CCBPartsPvpResultListContainerTurn* turn = CCBPartsPvpResultListContainerTurn::createFromCCB(m_wish);
    if (!turn) return 0;
    if (m_wish) turn->setTouchPriority(Util::getPopupScrollViewToucnPriority());
    turn->setApiResponse(m_battle);
    const int turns = static_cast<int>(m_battle.pvpBattleTurnList.size());
    // A page outside the turns, as with a battle of no turns, leaves the view without turn data
    // instead of reading past the list.
    if (m_page >= 0 && m_page < turns) turn->setTurnData(m_battle.pvpBattleTurnList[static_cast<size_t>(m_page)]);
    turn->setMaxPaging(turns);
    turn->setPaging(m_page);
    turn->setDelegate(this);
    m_resultContainer->addChild(turn);
    height = turn->getContentHeight();
  }
  // The header rides on top of the content. With a header at 10, a frame of 40 and content of 300,
  // the header moves to 310 and the frame becomes 340 high; a later content of 200 gives 210 and
  // 240.
  if (m_header) m_header->setPositionY(height + m_headerY);
  setContentSize(CCSize(getContentSize().width, height + m_ownHeight));
  return height;
}

// Has to be the caller's last step: the owner reloads its table in response and may replace this
// log while doing so.
void CCBPartsPvpResultListContainer::reportHeight() {
  if (m_delegate) m_delegate->reloadNodeList(m_tab, m_page, m_lastHeight);
}

// The page is kept, so going back to the turns shows the one seen last. The content is rebuilt
// before the report, since the report carries its height.
void CCBPartsPvpResultListContainer::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  m_tab = tab;
  if (m_beltName) m_beltName->setString(m_tab == kSkillTab ? "連携スキル" : "対戦履歴");
  m_lastHeight = setNodeContainer();
  reportHeight();
}

// Called when the turn view moves to another page; the rebuilt view may have a different height,
// hence the report.
void CCBPartsPvpResultListContainer::reloadTurnNodeList(int page) {
  m_page = page;
  m_lastHeight = setNodeContainer();
  reportHeight();
}

CCBPartsPvpBattleResultCell* CCBPartsPvpResultListContainer::createSkillCell(int index) {
  return actionCell(m_battle.skillActionList, index, PvpBattleLogCells::Lines::kSkill);
}

CCBPartsPvpBattleResultCell* CCBPartsPvpResultListContainer::createSupportSkillCell(int index) {
  return actionCell(m_battle.supportSkillActionList, index, PvpBattleLogCells::Lines::kSupport);
}

// The position is given from the lower edge upwards. An index outside the list yields null, which
// the stacking in presseShowCooperationSkillList skips.
CCNode* CCBPartsPvpResultListContainer::createCooperationSkillCell(int index, float y) {
  const auto& list = m_battle.cooperationSkillActionList;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  // The id goes along with a kind, which tells the shared cell builder whether it is a plain or a
  // super cooperation skill.
  CCNode* cell = CCBPartsPvpResultListContainerSkill::createCooperationCell(
      { list[static_cast<size_t>(index)].cooperationSkillId, CCBPartsPvpResultListContainerSkill::kCooperationKind });
  if (cell) cell->setPosition(CCPoint(kCooperationRowX, y));
  return cell;
}

CCNode* CCBPartsPvpResultListContainer::createSuperCooperationSkillCell(int index, float y) {
  const auto& list = m_battle.superCooperationSkillActionList;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  CCNode* cell = CCBPartsPvpResultListContainerSkill::createCooperationCell(
      { list[static_cast<size_t>(index)].superCooperationSkillId,
        CCBPartsPvpResultListContainerSkill::kSuperCooperationKind });
  if (cell) cell->setPosition(CCPoint(kCooperationRowX, y));
  return cell;
}

// Opens the popup with the whole list of one kind. The rows differ in height and the table asks
// for sizes before it shows cells, so each cell is built once here just to be measured.
void CCBPartsPvpResultListContainer::showActionList(bool skills) {
  // Kept in a member because tableCellAtIndex runs later and has to know which list the popup
  // shows.
  m_popupKind = skills ? 1 : 0;
  const auto& list = skills ? m_battle.skillActionList : m_battle.supportSkillActionList;
  // The heights belong to the popup opened last; without clearing, the former list's rows would be
  // counted too.
  m_rowHeights.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    CCBPartsPvpBattleResultCell* cell =
        skills ? createSkillCell(static_cast<int>(i)) : createSupportSkillCell(static_cast<int>(i));
    m_rowHeights.push_back(PvpBattleLogCells::advance(cell) + PvpBattleLogCells::kRowGap);
  }
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup(
      "閉じる", skills ? "発動したスキル" : "発動したサポートスキル", "", PopupUtil::kMediumHeaderPopup, nullptr);
  if (!popup) return;
  CCNode* content = CCNode::create();
  content->setContentSize(CCSize(kPopupWidth, kPopupHeight));
  CCTableView* table = CCTableView::create(this, content->getContentSize());
  if (table) {
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    // The popup lies above the screen, so its table needs the priority meant for scrolling inside
    // popups.
    table->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
    content->addChild(table);
    table->reloadData();
  }
  popup->setContainer(content);
  addToRunningScene(popup);
}

void CCBPartsPvpResultListContainer::presseShowSkillList() { showActionList(true); }

void CCBPartsPvpResultListContainer::presseShowSupportSkillList() { showActionList(false); }

// Stacks the rows from the bottom up, as y grows upwards, and therefore walks both lists
// backwards. With 2 cooperation skills, 1 super one and rows 60 high, cooperation 1 lies at 0,
// cooperation 0 at 60 and the super one on top at 120, for a content height of 180.
void CCBPartsPvpResultListContainer::presseShowCooperationSkillList() {
  CCNode* content = CCNode::create();
  float y = 0;
  const auto stack = [&](CCNode* row) {
    if (!row) return;
    row->setPositionY(y);
    content->addChild(row);
    // A row that couldn't be made returned above, so it leaves no gap.
    y += row->getContentSize().height;
  };
  for (int i = static_cast<int>(m_battle.cooperationSkillActionList.size()) - 1; i >= 0; --i) {
    stack(createCooperationSkillCell(i, y));
  }
  for (int i = static_cast<int>(m_battle.superCooperationSkillActionList.size()) - 1; i >= 0; --i) {
    stack(createSuperCooperationSkillCell(i, y));
  }
  content->setContentSize(CCSize(kCooperationListWidth, y));
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup("閉じる", "発動した連携スキル", kCooperationListFailed,
                                                                 PopupUtil::kMediumHeaderPopup, nullptr);
  if (!popup) return;
  // An empty node is not handed over, so the popup keeps the text it was created with.
  if (content->getChildrenCount() > 0) popup->setContainer(content);
  addToRunningScene(popup);
}

// Counts the measured heights and not the battle's list, so count and sizes come from one source.
unsigned int CCBPartsPvpResultListContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rowHeights.size());
}

CCSize CCBPartsPvpResultListContainer::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  return CCSize(kPopupWidth, idx < m_rowHeights.size() ? m_rowHeights[idx] : 0);
}

// Builds the same cell that showActionList measured, now for display. The reused cell is cleared
// first, or the rows of two actions would overlap.
CCTableViewCell* CCBPartsPvpResultListContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  cell->removeAllChildren();
  CCBPartsPvpBattleResultCell* row =
      m_popupKind == 1 ? createSkillCell(static_cast<int>(idx)) : createSupportSkillCell(static_cast<int>(idx));
  if (row) {
    // Anchored at the middle of its lower edge, so half the popup's width centres the row whatever
    // its own width is.
    row->setAnchorPoint(CCPoint(0.5f, 0));
    row->setPosition(CCPoint(kPopupWidth / 2, 0));
    cell->addChild(row);
  }
  return cell;
}

CCBPartsPvpResultListContainer::~CCBPartsPvpResultListContainer() = default;
