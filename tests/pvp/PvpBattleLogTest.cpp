// @file The battle log on fixture layouts and a battle answer: the history pages with their HP
// cells, turn-end cells, action lines and page buttons, the status cells' texts and places, the
// skills tab's sections and full lists, and the tab and page changes it reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultStatusCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurn.h"
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCTableView.h"
#include "tests/pvp/PvpBattleLogKit.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using Turn = CCBPartsPvpResultListContainerTurn;
using Skills = CCBPartsPvpResultListContainerSkill;
using Frame = CCBPartsPvpResultListContainer;
using StatusCell = CCBPartsPvpBattleResultStatusCell;

// One effect on one target. A negative `hp` is a loss, as in the attacks of smallBattle; effectId
// -1 stands there for a plain attack without a skill effect, and `source` stays 0 except for the
// counter.
Work::PvpBattleActionDetail detail(const char* to, bool enemy, int effectId, int hp, int source = 0) {
  Work::PvpBattleActionDetail made;
  std::snprintf(made.toUserCardId, sizeof made.toUserCardId, "%s", to);
  made.enemy = enemy;
  made.cardBattleSkillEffectId = effectId;
  made.addHitPoint = hp;
  made.effectSourceType = source;
  return made;
}

// `enemy` is the side of the acting card, while each detail has its own flag for the side of its
// target: an attack by p1 on e1 is false here and true in the detail.
Work::PvpBattleAction action(const char* actor, bool enemy, std::vector<Work::PvpBattleActionDetail> details) {
  Work::PvpBattleAction made;
  std::snprintf(made.userCardId, sizeof made.userCardId, "%s", actor);
  made.enemy = enemy;
  made.pvpBattleActionDetailList = std::move(details);
  return made;
}

// Two groups a side; three turns: an attack and a counter, then an attack with the turn's
// poison, then nothing.
Work::ApiPvpBattleExecuteParam smallBattle() {
  // The hit points differ on purpose between groups: p1 100/120, p2 37/120, e1 0/90, e2 80/90.
  // Many expected values in the tests rest on this data, so adding a card or an action here
  // changes line counts, heights and cell positions there.
  Work::ApiPvpBattleExecuteParam battle;
  battle.userPvpBattleDeck.mainPvpBattleCardList = { battleCard("p1", 1, 100, 120), battleCard("p2", 2, 37, 120) };
  battle.targetUserPvpBattleDeck.mainPvpBattleCardList = { battleCard("e1", 1, 0, 90, true),
                                                           battleCard("e2", 2, 80, 90, true) };
  Work::PvpBattleTurn first;
  // The counter is the second action: e1 hits p1 back for 20, and its detail is the one with
  // source 3.
  first.pvpBattleActionList = { action("p1", false, { detail("e1", true, -1, -50) }),
                                action("e1", true, { detail("p1", false, -1, -20, 3) }) };
  Work::PvpBattleTurn second;
  second.pvpBattleActionList = { action("p2", false, { detail("e2", true, -1, -10) }) };
  Work::TurnEndAction poison;
  // The poison is on e2, an opponent's card, and the player's side gets no turn-end action. That
  // lets the second page show that a side without effects has no turn-end cell.
  poison.enemy = true;
  poison.userCardId = "e2";
  poison.pvpStatusType = 4;
  poison.value = -5;
  second.turnEndActionList = { poison };
  // The default-built third turn has empty lists, which gives the tests a page with no log cells
  // at all.
  battle.pvpBattleTurnList = { first, second, Work::PvpBattleTurn() };
  return battle;
}

// Flattens the cell's lines into one list, label by label. Comparing two results therefore checks
// texts and their order, but neither where a line breaks nor its colours.
std::vector<std::string> words(const CCBPartsPvpBattleResultCell* cell) {
  std::vector<std::string> texts;
  for (const auto& line : cell->getLines()) {
    for (const auto& label : line) texts.push_back(label->getString());
  }
  return texts;
}

std::vector<std::string> statusWords(const StatusCell* cell, size_t line) {
  std::vector<std::string> texts;
  for (CCLabelTTF* label : cell->getStatusLines().at(line)) texts.push_back(label->getString());
  return texts;
}

// Looks at direct children only and keeps their order, which the tests use to tell cells apart.
// Since dynamic_cast also accepts derived classes, asking for the log cell returns status cells as
// well; logCellsOf filters those out.
template <class Part>
std::vector<Part*> childrenOf(CCNode* node) {
  std::vector<Part*> found;
  // A cocos2d node may have no children array until its first child is added, so a null array
  // counts as "none found".
  if (!node || !node->getChildren()) return found;
  for (unsigned i = 0; i < node->getChildren()->count(); ++i) {
    if (auto* part = dynamic_cast<Part*>(node->getChildren()->objectAtIndex(i))) found.push_back(part);
  }
  return found;
}

// The log cells only, without the status cells derived from them.
std::vector<CCBPartsPvpBattleResultCell*> logCellsOf(CCNode* node) {
  std::vector<CCBPartsPvpBattleResultCell*> cells;
  for (CCBPartsPvpBattleResultCell* cell : childrenOf<CCBPartsPvpBattleResultCell>(node)) {
    if (!dynamic_cast<StatusCell*>(cell)) cells.push_back(cell);
  }
  return cells;
}

// A delegate that records each report in order instead of reloading a list, so a test can check
// how many came as well as their values.
struct Reports : CCBPartsPvpResultListContainerDelegate {
  struct Report {
    int tab;
    int page;
    float height;
  };
  std::vector<Report> reports;
  void reloadNodeList(int tab, int page, float height) override { reports.push_back({ tab, page, height }); }
};

class PvpBattleLogPartsTest : public PvpBattleLogTest {
 protected:
  // Stores the battle before creating the part, because status heights are worked out from the
  // stored record and not just from what the part is handed. `index` counts from 0 and must lie
  // inside the turn list, or `at` throws. Each call adds another part to the same scene, so tests
  // search the returned part's own node rather than the scene.
  Turn* page(const Work::ApiPvpBattleExecuteParam& battle, int index) {
    storeBattle(battle);
    Turn* turn = Turn::createFromCCB();
    // A layout that fails to load gives null, which callers check before they use the page.
    if (!turn) return nullptr;
    scene()->addChild(turn);
    turn->setApiResponse(battle);
    turn->setTurnData(battle.pvpBattleTurnList.at(static_cast<size_t>(index)));
    turn->setMaxPaging(static_cast<int>(battle.pvpBattleTurnList.size()));
    turn->setPaging(index);
    return turn;
  }
  // Sets the side before the cards, as the side decides both the heading and the text placement.
  // `afterBattle` chooses the hit points: true shows what is left (37/120), false shows the full
  // value (120/120).
  StatusCell* status(const Work::PvpBattleDeck& deck, bool enemy, bool afterBattle) {
    StatusCell* cell = StatusCell::createFromCCB();
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setEnemy(enemy);
    cell->setMainCardData(deck, afterBattle);
    return cell;
  }
  // Popups are found as direct children of the running scene, in the order they were opened.
  // Closed ones aside, earlier popups stay in the list, so a second one is at index 1.
  static std::vector<CCBPartsPopupMaster*> popups() {
    return childrenOf<CCBPartsPopupMaster>(CCDirector::sharedDirector()->getRunningScene());
  }
};

TEST_F(PvpBattleLogPartsTest, APageEstimateIsItsRowsPlusTheStatusCellsOfTheRecord) {
  storeBattle(smallBattle());
  // Three rows add 204 to the 225 of a page without rows, which makes 68 a row. With the flag true
  // the status cells are left out.
  EXPECT_FLOAT_EQ(429, Turn::calcTurnNodeContentsHeight(3, true));
  EXPECT_FLOAT_EQ(225, Turn::calcTurnNodeContentsHeight(0, true));
  const float statusHeights = Turn::getUserStatusHeight();
  // Each side has two cards, so each status cell has a heading and two card lines: 65 a side, 130
  // together.
  EXPECT_FLOAT_EQ(2 * 60 + 2 * 5, statusHeights) << "three lines each: the layout's height + 5";
  // With status cells the estimate is 429 + 130 + 16 = 575, the 16 being extra space on top of the
  // two cells.
  EXPECT_FLOAT_EQ(429 + statusHeights + 16, Turn::calcTurnNodeContentsHeight(3, false));
}

TEST_F(PvpBattleLogPartsTest, TheFirstPageEndsWithBothPartiesHpThePlayerOnTop) {
  Turn* first = page(smallBattle(), 0);
  ASSERT_NE(nullptr, first);
  const std::vector<StatusCell*> hp = childrenOf<StatusCell>(first->getTurnNode());
  ASSERT_EQ(2u, hp.size());
  // Child order is build order: the opponent's cell is added first and sits lower, the player's
  // comes second and sits above it.
  StatusCell* enemy = hp[0];
  StatusCell* player = hp[1];
  EXPECT_TRUE(enemy->isEnemy());
  EXPECT_FALSE(player->isEnemy());
  EXPECT_GT(player->getPositionY(), enemy->getPositionY()) << "the player's HP above the opponent's";
  EXPECT_STREQ("ライバル", enemy->getLabelName()->getString());
  const std::vector<CCBPartsPvpBattleResultCell*> actions = logCellsOf(first->getTurnNode());
  ASSERT_EQ(2u, actions.size()) << "two actions, no turn-end cells";
  // The whole action log lies below the HP cells, so comparing with the lower of the two is
  // enough.
  for (CCBPartsPvpBattleResultCell* cell : actions) EXPECT_LT(cell->getPositionY(), enemy->getPositionY());
  EXPECT_GT(actions[1]->getPositionY(), actions[0]->getPositionY()) << "built from the last: the first on top";
  EXPECT_FALSE(actions[1]->isEnemy()) << "the turn's first action is the player's";

  // A second part in the same scene; the search below stays inside its own turn node, so the first
  // page's HP cells are not counted.
  Turn* second = page(smallBattle(), 1);
  ASSERT_NE(nullptr, second);
  EXPECT_TRUE(childrenOf<StatusCell>(second->getTurnNode()).empty()) << "HP cells only on page 0";
}

TEST_F(PvpBattleLogPartsTest, PageButtonsAndLabelsFollowThePage) {
  struct Case {
    int page;
    bool before;
    bool after;
    const char* label;
  };
  // Pages count from 0 while the label counts from 1, so page 0 reads as turn 1. With three turns,
  // page 0 has nothing before it and page 2 nothing after it; page 1 shows both buttons.
  const Case cases[] = { { 0, false, true, "1ターン目" }, { 1, true, true, "2ターン目" }, { 2, true, false, "3ターン目" } };
  for (const Case& c : cases) {
    Turn* turn = page(smallBattle(), c.page);
    ASSERT_NE(nullptr, turn);
    // The upper and lower controls have to agree, so each case is checked on both sets.
    for (bool under : { false, true }) {
      EXPECT_EQ(c.before, turn->getBeforeButton(under)->isVisible()) << c.page;
      EXPECT_EQ(c.after, turn->getAfterButton(under)->isVisible()) << c.page;
      EXPECT_STREQ(c.label, turn->getPageLabel(under)->getString());
    }
  }
}

TEST_F(PvpBattleLogPartsTest, TurnEndCellsOnlyForASideWithEffects) {
  Turn* second = page(smallBattle(), 1);
  ASSERT_NE(nullptr, second);
  // Cells are built from the bottom up, so index 0 is the turn-end cell and index 1 the action.
  const std::vector<CCBPartsPvpBattleResultCell*> cells = logCellsOf(second->getTurnNode());
  ASSERT_EQ(2u, cells.size()) << "the opponent's poison and the one action; the player had no turn-end effect";
  EXPECT_TRUE(cells[0]->isEnemy());
  EXPECT_FLOAT_EQ(0, cells[0]->getPositionY()) << "turn-end cells at the bottom";
  // The actions start 24 above the top of the turn-end cell: one 60 high would put the action at
  // 84.
  EXPECT_FLOAT_EQ(cells[0]->getCellHeight() + 24, cells[1]->getPositionY());

  // The third turn of smallBattle, with both of its lists empty.
  Turn* last = page(smallBattle(), 2);
  EXPECT_TRUE(logCellsOf(last->getTurnNode()).empty()) << "a turn without actions or turn-end actions";
}

TEST_F(PvpBattleLogPartsTest, ACounteredNormalAttackIsACounterLine) {
  Turn* first = page(smallBattle(), 0);
  ASSERT_NE(nullptr, first);
  const std::vector<CCBPartsPvpBattleResultCell*> cells = logCellsOf(first->getTurnNode());
  ASSERT_EQ(2u, cells.size());
  // The expected words come from a separate cell filled through the setter for counters. The test
  // thus checks which setter the page chose and with which names and values, without repeating the
  // sentence itself.
  CCBPartsPvpBattleResultCell* counterExpected = CCBPartsPvpBattleResultCell::createFromCCB();
  counterExpected->setEnemy(true);
  // Group 1 on both sides comes from the dispNo of e1 and p1, and the acting side is named first.
  counterExpected->setDetailInfoForCounterNormalAttack("敵パーティ第1班", "自パーティ第1班", 1);
  EXPECT_EQ(words(counterExpected), words(cells[0])) << "the opponent's action, drawn last-first";
  CCBPartsPvpBattleResultCell* attackExpected = CCBPartsPvpBattleResultCell::createFromCCB();
  attackExpected->setDetailInfoForNormalAttack("自パーティ第1班", "敵パーティ第1班", -50);
  EXPECT_EQ(words(attackExpected), words(cells[1]));
  // Guards the two comparisons above: if both setters gave the same words, a mix-up would go
  // unnoticed.
  EXPECT_NE(words(counterExpected), words(attackExpected));
}

TEST_F(PvpBattleLogPartsTest, StatusCellsTellGroupsHitPointsAndShares) {
  Work::PvpBattleDeck deck;
  // The list starts with group 2, so the expected 【2班】 shows that the number comes from dispNo and
  // not from the place in the list. The second card has a maximum of 0 to reach the division case.
  deck.mainPvpBattleCardList = { battleCard("p2", 2, 37, 120), battleCard("p3", 3, 5, 0) };
  StatusCell* after = status(deck, false, true);
  ASSERT_NE(nullptr, after);
  // The heading plus one line per card.
  ASSERT_EQ(3, after->getLineCount());
  EXPECT_EQ((std::vector<std::string> { "自パーティHP" }), statusWords(after, 0));
  // 37 of 120 is 30.8 %, shown as 30: the share is cut, not rounded.
  EXPECT_EQ((std::vector<std::string> { "【2班】", " (37/120 ", " 30%", ")" }), statusWords(after, 1));
  EXPECT_EQ((std::vector<std::string> { "【3班】", " (5/0 ", " 0%", ")" }), statusWords(after, 2))
      << "no maximum: 0 %, no division";
  // Label 2 of a card line is the percentage, which has its own colour; the check compares the
  // blue channel.
  const ccColor3B blue = after->getStatusLines()[1][2]->getColor();
  EXPECT_EQ(CCBPartsPvpBattleResultCell::kBlue.b, blue.b);
  EXPECT_FLOAT_EQ(StatusCell::kPlayerTextX, after->getStatusLines()[1][0]->getPositionX());

  // The same deck as an opponent's before the battle: the remaining 37 is ignored and the maximum
  // shown on both sides of the slash, hence 100 %.
  StatusCell* before = status(deck, true, false);
  EXPECT_EQ((std::vector<std::string> { "敵パーティHP" }), statusWords(before, 0));
  EXPECT_EQ((std::vector<std::string> { "【2班】", " (120/120 ", " 100%", ")" }), statusWords(before, 1));
  // Enemy lines are aligned to the right, so the end of the last label is what is fixed: its x
  // plus its width. The player's lines are checked by their first label's x instead.
  CCLabelTTF* last = before->getStatusLines()[1].back();
  EXPECT_FLOAT_EQ(CCBPartsPvpBattleResultCell::kEnemyLineRight, last->getPositionX() + last->getContentSize().width)
      << "enemy lines end at 204";
  // Three lines need 5 more than the layout's 60, and the background has to grow with them.
  EXPECT_FLOAT_EQ(60 + 5, before->getStatusHeight());
  EXPECT_FLOAT_EQ(65, before->getBackground()->getContentSize().height);

  Work::PvpBattleDeck one;
  // A heading and a single card fit into the layout's height, so nothing is added.
  one.mainPvpBattleCardList = { battleCard("p1", 1, 1, 2) };
  EXPECT_FLOAT_EQ(60, status(one, false, true)->getStatusHeight()) << "two lines keep the layout's height";
}

TEST_F(PvpBattleLogPartsTest, StatusCellsArePlacedByTheirLineCount) {
  struct Case {
    int cards;
    float lift;  // above y + the cell's own position
    bool centred;
  };
  // For 1 and 6 cards the lift is 110 - (3 + (11 - cards) * 10), giving 7 and 57. Two and three
  // cards have their own values, 22 and 30, where that formula would give 17 and 27. Ten cards
  // take the full 110 and are not centred.
  const Case cases[] = { { 1, 110 - (3 + 10 * 10), true }, { 2, 22, true }, { 3, 30, true },
                         { 6, 110 - (3 + 5 * 10), true }, { 10, 110, false } };
  for (const Case& c : cases) {
    Work::ApiPvpBattleExecuteParam battle = smallBattle();
    // Only the opponent's cards are replaced, matching the side passed to setUserStatusNode below.
    battle.targetUserPvpBattleDeck.mainPvpBattleCardList.clear();
    for (int i = 0; i < c.cards; ++i) {
      battle.targetUserPvpBattleDeck.mainPvpBattleCardList.push_back(battleCard("e" + std::to_string(i), i + 1, 1, 9, true));
    }
    // Page 2 has neither HP cells nor actions of its own, so the one status cell found afterwards
    // is the one this test adds.
    Turn* turn = page(battle, 2);
    ASSERT_NE(nullptr, turn);
    // Places the opponent's cell from y = 40 and returns its height. With three cards the cell
    // ends up at 40 + 30 = 70.
    const float height = turn->setUserStatusNode(40, true);
    const std::vector<StatusCell*> cells = childrenOf<StatusCell>(turn->getTurnNode());
    ASSERT_EQ(1u, cells.size());
    EXPECT_EQ(c.cards + 1, cells[0]->getLineCount());
    EXPECT_FLOAT_EQ(40 + c.lift, cells[0]->getPositionY()) << c.cards;
    EXPECT_FLOAT_EQ(c.centred ? 150 : 0, cells[0]->getPositionX()) << c.cards;
    EXPECT_FLOAT_EQ(cells[0]->getStatusHeight(), height);
  }
}

TEST_F(PvpBattleLogPartsTest, ABattleWithoutSkillsShowsTheThreeNoEntryLabels) {
  storeBattle(smallBattle());
  Skills* skills = Skills::createFromCCB();
  ASSERT_NE(nullptr, skills);
  scene()->addChild(skills);
  // Label and button exclude each other here: an empty section shows its label, hides its button
  // and gets no rows.
  for (int tag : { Skills::kCooperationTag, Skills::kSupportTag, Skills::kSkillTag }) {
    EXPECT_TRUE(skills->getNoEntryLabel(tag)->isVisible()) << tag;
    EXPECT_FALSE(skills->getListButton(tag)->isVisible()) << tag;
    EXPECT_EQ(0u, skills->getAddNode(tag)->getChildrenCount()) << tag;
  }
  // Without rows nothing is added to the height of the layout.
  EXPECT_FLOAT_EQ(kSkillPartHeight, skills->getContentSize().height);
}

TEST_F(PvpBattleLogPartsTest, AFullSectionShowsItsButtonWhoseListHoldsTheWholeBattle) {
  Work::ApiPvpBattleExecuteParam battle = smallBattle();
  // A skill action differs from the plain attacks of smallBattle by its effect id and by the
  // invocation flag set next.
  Work::PvpBattleAction skill = action("p1", false, { detail("e1", true, 5, -30) });
  skill.invocationSkill = true;
  // Five entries are more than the three a section shows, which is what brings up the list button.
  // The single support skill below stays under that limit and gets no button.
  battle.skillActionList.assign(5, skill);
  Work::PvpBattleAction support = action("p2", false, { detail("p1", false, 6, 10) });
  support.invocationSupportSkill = true;
  battle.supportSkillActionList = { support };
  Work::PvpBattleCooperationSkillAction cooperation;
  cooperation.cooperationSkillId = 40;
  battle.cooperationSkillActionList = { cooperation, cooperation };
  // Copied from the skill, so it keeps that flag too. It goes into the super-cooperation list
  // alone, so the number of skills stays five.
  Work::PvpBattleAction super = skill;
  super.invocationSuperCooperationSkill = true;
  super.superCooperationSkillId = 61;
  battle.superCooperationSkillActionList = { super };
  // After the last change to the battle, since the record holds a copy; the frame is then given
  // the same finished battle.
  storeBattle(battle);

  Frame* frame = Frame::createFromCCB();
  ASSERT_NE(nullptr, frame);
  frame->setApiResponse(battle);
  // Tab and page are set before the frame enters the scene, and the tab's contents are looked up
  // after that.
  frame->setCurrentTabButton(Frame::kSkillTab);
  frame->setCurrentPagingIndex(0);
  scene()->addChild(frame);
  const std::vector<Skills*> tab = childrenOf<Skills>(frame->getResultContainerNode());
  ASSERT_EQ(1u, tab.size());
  Skills* skills = tab[0];
  EXPECT_TRUE(skills->getListButton(Skills::kSkillTag)->isVisible()) << "three of five skills shown";
  EXPECT_EQ(3u, skills->getAddNode(Skills::kSkillTag)->getChildrenCount());
  EXPECT_FALSE(skills->getListButton(Skills::kSupportTag)->isVisible());
  EXPECT_FALSE(skills->getNoEntryLabel(Skills::kSupportTag)->isVisible());
  EXPECT_TRUE(skills->getListButton(Skills::kCooperationTag)->isVisible()) << "one super and two cooperation";
  using Entry = Skills::CooperationEntry;
  // Each entry is an id and a kind, 2 for super-cooperation and 1 for cooperation. The super one
  // comes first although the battle lists were filled the other way round.
  EXPECT_EQ((std::vector<Entry> { { 61, 2 }, { 40, 1 }, { 40, 1 } }), skills->getCooperationEntries());
  // The estimate gets all five skills but counts the rows the tab shows: one support and three
  // skill rows, at least 65 each, so about 260. The 1 taken off leaves room for rounding.
  const float rows = PvpBattleLogCells::actionRowsHeight(battle.supportSkillActionList, battle.skillActionList);
  EXPECT_GT(rows, 4 * (60 + 5) - 1) << "one support row and three skill rows";
  // Cooperation rows are not part of that estimate, so their heights are added up from the tab
  // itself.
  float cooperationRows = 0;
  for (CCNode* row : childrenOf<CCNode>(skills->getAddNode(Skills::kCooperationTag))) {
    cooperationRows += row->getContentSize().height;
  }
  EXPECT_FLOAT_EQ(kSkillPartHeight + cooperationRows + rows, frame->getLastHeight())
      << "the tab's action rows are what the estimate measures";
  EXPECT_STREQ("連携スキル", frame->getBeltName()->getString());

  // Calls the handler directly with the button as sender, so no touch has to hit it.
  skills->pressedButton(skills->getListButton(Skills::kSkillTag), CCControlEventTouchUpInside);
  std::vector<CCBPartsPopupMaster*> opened = popups();
  ASSERT_EQ(1u, opened.size());
  EXPECT_STREQ("発動したスキル", opened[0]->getTitleLabel()->getString());
  EXPECT_EQ(5u, frame->numberOfCellsInTableView(nullptr)) << "every skill of the battle";
  ASSERT_EQ(5u, frame->getPopupRowHeights().size());
  // The five skills are copies of one action, so a single cell's advance plus the row gap is the
  // height expected for each row of the list.
  const float rowHeight = PvpBattleLogCells::advance(frame->createSkillCell(0)) + PvpBattleLogCells::kRowGap;
  EXPECT_GT(rowHeight, 60);
  for (float height : frame->getPopupRowHeights()) EXPECT_FLOAT_EQ(rowHeight, height);

  skills->pressedButton(skills->getListButton(Skills::kCooperationTag), CCControlEventTouchUpInside);
  // The skill popup is still open, so the cooperation popup is the second one found.
  opened = popups();
  ASSERT_EQ(2u, opened.size());
  EXPECT_STREQ("発動した連携スキル", opened[1]->getTitleLabel()->getString());
  CCNode* list = opened[1]->getContainer();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(3u, list->getChildrenCount()) << "both cooperation rows and the super-cooperation row";
}

TEST_F(PvpBattleLogPartsTest, TabAndPageChangesRebuildAndReportTheHeight) {
  const Work::ApiPvpBattleExecuteParam battle = smallBattle();
  storeBattle(battle);
  Frame* frame = Frame::createFromCCB();
  ASSERT_NE(nullptr, frame);
  Reports reports;
  // Set before the frame enters the scene, so a report made while entering would be recorded and
  // fail the check below.
  frame->setDelegate(&reports);
  frame->setApiResponse(battle);
  frame->setCurrentTabButton(Frame::kSkillTab);
  frame->setCurrentPagingIndex(0);
  scene()->addChild(frame);
  EXPECT_TRUE(reports.reports.empty()) << "entering reports nothing";
  // Frame and contents are stacked: 55 + 163 = 218 with the empty skills tab.
  EXPECT_FLOAT_EQ(kFrameHeight + kSkillPartHeight, frame->getContentSize().height);

  // The second tab is the battle history, and it opens on page 0.
  frame->tabClicked(CCBPartsTwoTabs::kTabSecond);
  ASSERT_EQ(1u, reports.reports.size());
  EXPECT_EQ(Frame::kTurnTab, reports.reports[0].tab);
  EXPECT_EQ(0, reports.reports[0].page);
  std::vector<Turn*> turn = childrenOf<Turn>(frame->getResultContainerNode());
  ASSERT_EQ(1u, turn.size());
  // One height has to agree in three places: the page itself, the report, and the frame's size,
  // which adds its own 55. The header node moves up by it as well, from the 10 of its layout.
  EXPECT_FLOAT_EQ(turn[0]->getContentHeight(), reports.reports[0].height);
  EXPECT_FLOAT_EQ(kFrameHeight + reports.reports[0].height, frame->getContentSize().height);
  EXPECT_FLOAT_EQ(10 + reports.reports[0].height, frame->getHeaderNode()->getPositionY());
  EXPECT_STREQ("対戦履歴", frame->getBeltName()->getString());

  // Pressed on the lower "after" button; the way back further down uses the upper "before" button,
  // so both sets are tried.
  turn[0]->presseButton(turn[0]->getAfterButton(true), CCControlEventTouchUpInside);
  ASSERT_EQ(2u, reports.reports.size());
  EXPECT_EQ(1, reports.reports[1].page);
  // Changing the page replaces the part, so the pointer from before must not be used again and the
  // list is fetched anew.
  turn = childrenOf<Turn>(frame->getResultContainerNode());
  ASSERT_EQ(1u, turn.size()) << "the old page is gone";
  EXPECT_EQ(1, turn[0]->getPage());
  EXPECT_LT(reports.reports[1].height, reports.reports[0].height) << "no HP cells on page 1";
  turn[0]->presseButton(turn[0]->getBeforeButton(false), CCControlEventTouchUpInside);
  EXPECT_EQ(0, reports.reports.back().page);
}

TEST_F(PvpBattleLogPartsTest, ALongTapOnTheOpponentsHpThumbnailKeepsTheRecordForTheWayBack) {
  Turn* first = page(smallBattle(), 0);
  ASSERT_NE(nullptr, first);
  const std::vector<StatusCell*> hp = childrenOf<StatusCell>(first->getTurnNode());
  ASSERT_EQ(2u, hp.size());
  // The opponent's cell is the first child, as it is built before the player's.
  StatusCell* opponent = hp[0];
  // The manager is shared between tests, so the count is set to 0 first; the 1 expected below then
  // comes from this long tap.
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(0);
  // The middle of the tile's 60 by 60 plate, turned into world coordinates because the simulated
  // touch is given in those.
  const CCPoint centre = opponent->getThumb()->convertToWorldSpace(CCPoint(30, 30));
  // Holds 0.05 longer than the threshold, so the press counts as long without sitting right on the
  // limit.
  testsupport::TouchSimulator().longPress(centre, testsupport::TouchSimulator::kLongPressShort + 0.05f);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
}

}  // namespace
}  // namespace pvptest
