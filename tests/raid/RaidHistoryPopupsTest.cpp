// @file The defeat-history and battle-detail popups through the popup factories, the loopback
// server and the development layouts: titles, empty answers, the rows of the popup table.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidCampaignsList.h"
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidSubjugationHistoryList.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidCampaigns.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidSubjugationHistory.h"
#include "Classes/ccb/scene/raid/RaidFeature.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCTableView.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"

namespace raidtest {
namespace {

using Zorvik::CCB::Parts::Cell::CCBPartsCellRaidCampaigns;
using Zorvik::CCB::Parts::Cell::CCBPartsCellRaidSubjugationHistory;

// Declared ahead because the fixture's check methods take them by reference, while their
// definitions stand next to the tests that fill them.
struct HistoryCase;
struct DetailCase;

// The order in a test is fixed: start the event, queue the server's reply, build the popup through
// PopupUtil, then let shown() display it and deliver the reply. The raid and rescue variants run
// through the same check methods with different expected values.
class RaidHistoryPopupsTest : public RaidPreparationTest {
 protected:
  void checkHistory(const HistoryCase& c);
  void checkDetail(const DetailCase& c);

  // The raid panels must be registered before PopupUtil is asked for one; checkHistory() looks in
  // the log for the message about an unregistered panel.
  void SetUp() override {
    RaidPreparationTest::SetUp();
    RaidFeature::registerFeature();
  }

  static CCScene* running() { return CCDirector::sharedDirector()->getRunningScene(); }

  // Puts the popup into the running scene, runs one frame and only then delivers the answer, so
  // the popup is on screen when its data arrives. The reply has to be queued by the caller
  // beforehand.
  template <class Popup>
  Popup* shown(CCBPartsPopupMaster* made) {
    auto* popup = dynamic_cast<Popup*>(made);
    // EXPECT and a separate return are needed because gtest's ASSERT macros work only in functions
    // that return void.
    EXPECT_NE(nullptr, popup);
    if (!popup) return nullptr;
    running()->addChild(popup);
    testsupport::advanceFrames(1);
    answer();
    return popup;
  }

  // The content part of the table row at `index`.
  template <class Row>
  static Row* rowAt(CCBPartsPopupMaster* popup, unsigned index) {
    // Gives nullptr when the popup holds no table, the index has no cell, or the content is of
    // another class than Row. The row part is a tagged child of the cell, not the cell itself.
    auto* table = dynamic_cast<CCBPartsListPopupTableView*>(popup->getContainer());
    if (!table || !table->getTableView()) return nullptr;
    CCTableViewCell* cell = table->getTableView()->cellAtIndex(index);
    return cell ? dynamic_cast<Row*>(cell->getChildByTag(CCBPartsListPopupTableView::kContentTag)) : nullptr;
  }
  // -1 stands for a popup whose container is not a table.
  static int tableKind(CCBPartsPopupMaster* popup) {
    auto* table = dynamic_cast<CCBPartsListPopupTableView*>(popup->getContainer());
    return table ? static_cast<int>(table->getTableCellType()) : -1;
  }
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }

  // The battle id is 700 plus the boss id, so boss 3 gives 703. Names are inserted without JSON
  // escaping and must not contain quotes or backslashes.
  static std::string historyRow(int bossId, bool success, const char* mvp) {
    return "{\"bossId\":" + std::to_string(bossId) +
           ",\"bossLevel\":12,\"raidBattleId\":" + std::to_string(700 + bossId) +
           ",\"findUserName\":\"Aki\",\"successFlg\":" + (success ? "true" : "false") +
           ",\"resultDateTime\":\"2020-03-04 05:06:07\",\"bossName\":\"Golem\",\"mvpUserName\":\"" + mvp +
           "\",\"bossAttribute\":2}";
  }
};

// `kind` is the table cell type as a number, and `icon` is the bundle file that the first row is
// expected to load.
struct HistoryCase {
  bool rescue;
  const char* title;
  const char* empty;
  int kind;
  const char* finder;
  const char* icon;
};

// Checks the empty answer first and a list of two battles afterwards. A failed ASSERT leaves only
// this method, which is enough because the tests do nothing after calling it.
void RaidHistoryPopupsTest::checkHistory(const HistoryCase& c) {
  runEvent(c.rescue ? kPreparationReverseEvent : kPreparationEvent, c.rescue);
  // The size 48 x 36 serves as a mark: the icon check at the end recognises this image by it, so
  // the file must exist before the rows are built.
  popupstest::writeImageTo(m_sandbox.bundle(), c.icon, 48, 36);
  replyOk(Work::RaidWork::kApiHistoryListGet, "\"raidBattleHistoryList\":[]");
  auto* empty = shown<CCBPartsPopupRaidSubjugationHistoryList>(PopupUtil::raidSubjugationHistoryList(nullptr));
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("no panel is registered"));
  EXPECT_EQ(c.rescue, empty->isRescue());
  EXPECT_EQ(c.title, text(empty->getTitleLabel()));
  // An empty history puts its message into the popup itself, unlike the detail, which opens a
  // second popup.
  EXPECT_EQ(c.empty, messageOf(empty));
  EXPECT_EQ(1u, sent(Work::RaidWork::kApiHistoryListGet));
  EXPECT_EQ(std::vector<std::string>{ "閉じる" }, buttonTexts(empty));
  // Clears the empty popup away before the same factory is used for the filled one.
  closePopups();

  // The two rows differ in result and MVP: boss 3 is a success with an empty name, boss 4 a
  // failure with "Mio". An empty name must appear as "MVP:なし".
  replyOk(Work::RaidWork::kApiHistoryListGet,
          "\"raidBattleHistoryList\":[" + historyRow(3, true, "") + "," + historyRow(4, false, "Mio") + "]");
  auto* popup = shown<CCBPartsPopupRaidSubjugationHistoryList>(PopupUtil::raidSubjugationHistoryList(nullptr));
  ASSERT_NE(nullptr, popup);
  ASSERT_EQ(2u, popup->getRows().size());
  EXPECT_EQ(c.kind, tableKind(popup));
  auto* won = rowAt<CCBPartsCellRaidSubjugationHistory>(popup, 0);
  auto* lost = rowAt<CCBPartsCellRaidSubjugationHistory>(popup, 1);
  ASSERT_TRUE(won && lost);
  EXPECT_EQ("MVP:なし", text(won->getMvpLabel()));
  EXPECT_EQ("MVP:Mio", text(lost->getMvpLabel()));
  EXPECT_EQ(c.finder, text(won->getDiscovererLabel()));
  EXPECT_EQ("Lv.12", text(won->getBossLevelLabel()));
  EXPECT_EQ("Golem", text(won->getBossNameLabel()));
  EXPECT_NE("", text(won->getDateTimeLabel()));
  // Exactly one of the two badges may be visible in a row, so both are checked for the won and the
  // lost battle.
  EXPECT_TRUE(won->getSuccessBadge()->isVisible());
  EXPECT_FALSE(won->getFailedBadge()->isVisible());
  EXPECT_FALSE(lost->getSuccessBadge()->isVisible());
  EXPECT_TRUE(lost->getFailedBadge()->isVisible());
  EXPECT_EQ(CCSize(48, 36), won->getBossIcon()->getContentSize()) << "the boss icon of the event and boss";
}

TEST_F(RaidHistoryPopupsTest, TheRaidHistoryListsTheBattlesWithTheirRowsOrTellsItIsEmpty) {
  checkHistory({ false, "討伐履歴", "討伐履歴はありません。", 25, "発見者:Aki", "event_501_raid_bossthumb_3.jpg" });
}

TEST_F(RaidHistoryPopupsTest, TheRescueHistoryHasItsOwnTextsRowKindAndIcons) {
  checkHistory({ true, "お助け履歴", "お助け履歴はありません。", 27, "初お助け:Aki", "event_502_rescue_bossthumb_3_2.jpg" });
}

// `damage` is the whole label text, because the words before the number differ between raid and
// rescue.
struct DetailCase {
  bool rescue;
  const char* title;
  const char* empty;
  int kind;
  const char* damage;
};

// Follows the same two steps as checkHistory(), but for one battle, whose id must also reach the
// server in the request body.
void RaidHistoryPopupsTest::checkDetail(const DetailCase& c) {
  runEvent(c.rescue ? kPreparationReverseEvent : kPreparationEvent, c.rescue);
  replyOk(Work::RaidWork::kApiHistoryDetailGet, "\"raidBattleHistoryDetailList\":[]");
  auto* empty = shown<CCBPartsPopupRaidCampaignsList>(PopupUtil::raidCampaignsList(kPreparationBattle, nullptr));
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(c.title, text(empty->getTitleLabel()));
  CCDictionary* body = bodyOf(pathOf(Work::RaidWork::kApiHistoryDetailGet));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kPreparationBattle, static_cast<int>(apitest::numberOf(body, "raidBattleId")));
  // The detail popup stays open beneath and the message lies over it, so the order in popups()
  // matters: index 0 is the detail, index 1 the message.
  ASSERT_EQ(2u, popups().size()) << "the extra popup over the detail";
  EXPECT_EQ(empty, popups()[0]);
  EXPECT_EQ(c.empty, messageOf(popups()[1]));
  EXPECT_EQ(std::vector<std::string>{ "閉じる" }, buttonTexts(popups()[1]));
  // Both popups have to go, or the count of one for the filled list further down would be wrong.
  closePopups();

  replyOk(Work::RaidWork::kApiHistoryDetailGet,
          "\"raidBattleHistoryDetailList\":[{\"damage\":1234,\"attackUserName\":\"Rin\","
          "\"attackUserPartnerCardId\":101,\"attackUserPartnerCardLimitBreakCount\":1,\"attackUserLv\":30,"
          "\"attackDatetime\":\"2020-03-04 05:06:07\",\"attackUserId\":9}]");
  auto* popup = shown<CCBPartsPopupRaidCampaignsList>(PopupUtil::raidCampaignsList(kPreparationBattle, nullptr));
  ASSERT_NE(nullptr, popup);
  // With an attack to list, no message popup may be opened over the detail.
  EXPECT_EQ(1u, popups().size());
  EXPECT_EQ(c.kind, tableKind(popup));
  auto* row = rowAt<CCBPartsCellRaidCampaigns>(popup, 0);
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(c.damage, text(row->getDamageLabel()));
  EXPECT_EQ("Lv.30", text(row->getUserLevelLabel()));
  EXPECT_EQ("Rin", text(row->getUserNameLabel()));
  EXPECT_NE("", text(row->getDateTimeLabel()));
  EXPECT_NE(nullptr, row->getUserThumbnail());
}

TEST_F(RaidHistoryPopupsTest, TheDetailListsTheAttacksOrOpensItsOwnPopupOverIt) {
  checkDetail({ false, "戦歴", "戦歴はありません。", 24, "ダメージ：1234" });
}

TEST_F(RaidHistoryPopupsTest, TheRescueDetailShowsRescuePowerAndItsOwnTexts) {
  checkDetail({ true, "詳細", "詳細がありません。", 26, "お助けパワー：1234" });
}

TEST_F(RaidHistoryPopupsTest, AClosedPopupHearsNothingOfItsRequest) {
  runEvent(kPreparationEvent, false);
  // The empty list is chosen on purpose: it is the answer that makes a living detail popup open a
  // second one, so a reaction would be visible.
  replyOk(Work::RaidWork::kApiHistoryDetailGet, "\"raidBattleHistoryDetailList\":[]");
  CCBPartsPopupMaster* popup = PopupUtil::raidCampaignsList(kPreparationBattle, nullptr);
  ASSERT_NE(nullptr, popup);
  running()->addChild(popup);
  // The popup leaves the scene before the answer is delivered. The pointer is not used after this,
  // since removal may have destroyed the object.
  popup->removeFromParent();
  testsupport::advanceFrames(2);
  answer();
  EXPECT_TRUE(popups().empty()) << "no empty-detail popup from a popup already gone";
}

}  // namespace
}  // namespace raidtest
