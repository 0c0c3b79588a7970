// @file The result list's text row: the promotion line's rules, the records and tickets of a
// ranked battle, the season block's crowns, rank and arrow, and the opponent's profile button.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultText.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/user/IUserSeasonPvpRank.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/MasterRows.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Zorvik::CCBPartsPvpResultText;

// Turns an offset in seconds from the current JST time into the date text used by master rows, so
// at(-86400) is one day ago and a season can be laid around the moment the test runs.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

// Rank 9 is fixed here because the ranked tests look for rank 10 as the next one. A caller that
// wants the user at the top overwrites pvpRank afterwards.
Work::PvpUser rankedUser(int winsToGo, bool promotionBattleNext) {
  Work::PvpUser user;
  user.pvpRank = 9;
  user.remainingPromotionWinRankCount = winsToGo;
  user.nextPromotionHasPromotionBattle = promotionBattleNext;
  return user;
}

// With wins still to go, the flag for a promotion battle picks the wording. With none to go, a
// next rank and a cleared flag announce the promotion battle, while the flag set, or no next rank,
// gives the text for a rank still being prepared.
TEST(PvpResultTextRules, ThePromotionLineOfARankedBattle) {
  MPvpRank next;
  next.pvpRank = 10;
  struct Case {
    int winsToGo;
    bool promotionBattleNext;
    bool hasNextRank;
    const char* text;
    // The ranked text without a promotion battle has a wide gap in it, and the separate number
    // label fills that gap. The other texts either carry the digit themselves or need none, so the
    // label is hidden for them.
    bool numberVisible;
    const char* number;
    // Points added to the font size the layout gives the text label, not an absolute size: a
    // layout size of 14 with -1 ends at 13.
    float fontSizeDelta;
  };
  // The first row still expects number "3" although the label is hidden, so number is filled
  // whenever wins remain. The last two rows reach the same text by different ways: a next rank
  // with the flag set, and no next rank with a negative count.
  const Case cases[] = {
    { 3, true, true, "あと3勝で昇格戦突入!!", false, "3", 0 },
    { 3, false, true, "あと　 勝で昇格!!", true, "3", 0 },
    { 3, false, false, "あと　 勝で昇格!!", true, "3", 0 },
    { 0, false, true, "次の対抗戦から昇格戦突入!!", false, "", -1 },
    { 0, true, false, "上位階級準備中", false, "", 0 },
    { -2, false, false, "上位階級準備中", false, "", 0 },
  };
  for (const Case& c : cases) {
    // The second argument is the battle type, 1 for a ranked battle and 2 for a promotion battle.
    // A null rank means there is nothing above the user's rank.
    const CCBPartsPvpResultText::PromotionLine line = CCBPartsPvpResultText::promotionLine(
        rankedUser(c.winsToGo, c.promotionBattleNext), 1, c.hasNextRank ? &next : nullptr);
    EXPECT_TRUE(line.changeText) << c.text;
    EXPECT_EQ(c.text, line.text);
    EXPECT_EQ(c.numberVisible, line.numberVisible) << c.text;
    EXPECT_EQ(c.number, line.number) << c.text;
    EXPECT_FLOAT_EQ(c.fontSizeDelta, line.fontSizeDelta) << c.text;
  }
}

// The next rank's promotionBattleType chooses the wording. Type 2 asks for a streak and prints the
// wins left, here 2; type 1 prints the battles left and the wins left, here 2 wins out of 4
// battles.
TEST(PvpResultTextRules, ThePromotionLineOfAPromotionBattle) {
  Work::PvpUser user;
  user.pvpUserPromotionBattle.remainingPromotionBattleWinCount = 2;
  user.pvpUserPromotionBattle.remainingPromotionBattleCount = 4;
  MPvpRank successive;
  successive.promotionBattleType = 2;
  MPvpRank outOf;
  outOf.promotionBattleType = 1;
  const auto streak = CCBPartsPvpResultText::promotionLine(user, 2, &successive);
  EXPECT_EQ("あと2連勝で昇格!!", streak.text);
  EXPECT_FLOAT_EQ(-2, streak.fontSizeDelta);
  EXPECT_FALSE(streak.numberVisible);
  EXPECT_EQ("あと4戦中2勝で昇格!!", CCBPartsPvpResultText::promotionLine(user, 2, &outOf).text);
  // Without a next rank there is no battle type to read, so changeText stays false and the caller
  // must leave the label alone rather than write an empty text.
  const auto top = CCBPartsPvpResultText::promotionLine(user, 2, nullptr);
  EXPECT_FALSE(top.changeText) << "no next rank leaves the layout's text";
  EXPECT_FALSE(top.numberVisible);
}

// The first argument is the earlier rank and the second the present one. A larger number is the
// higher rank, so 4 to 5 plays "rankUp" and 6 to 5 "rankDown". Both -1, which stands for no
// earlier rank, and an equal rank give an empty name, meaning no timeline.
TEST(PvpResultTextRules, TheSeasonArrowFollowsTheRankNumber) {
  EXPECT_EQ("", CCBPartsPvpResultText::seasonArrowTimeline(-1, 5));
  EXPECT_EQ("rankUp", CCBPartsPvpResultText::seasonArrowTimeline(4, 5));
  EXPECT_EQ("rankDown", CCBPartsPvpResultText::seasonArrowTimeline(6, 5));
  EXPECT_EQ("", CCBPartsPvpResultText::seasonArrowTimeline(5, 5));
}

// Writes a small layout for the text row and for the two parts nested in it, so the tests can read
// the bound members without the real layout files.
class PvpResultTextTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    // Both tables exist but stay empty here. The season test inserts its own rows, and the ranked
    // tests run without any.
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::createMasterTable<IUserSeasonPvpRank>();
    LayoutBuilder arrow;
    // These names must match what seasonArrowTimeline returns, because the arrow part is asked to
    // run a sequence by that name.
    arrow.sequence("rankUp", 0.5f).sequence("rankDown", 0.5f);
    arrow.root(LayoutNode("CCBPartsBasicAnim"));
    writeLayout("CCBPartsBasicAnim", arrow);
    LayoutNode emblem(Zorvik::CCBPartsPvpTitleName::kLayout);
    emblem.child(popupstest::layouts::sprite("ccbSpriteRank_"));
    writeLayout(Zorvik::CCBPartsPvpTitleName::kLayout, emblem);

    // The two blocks get different heights, 130 here and 160 for the season block, so that
    // getContentHeight shows which block it measured.
    LayoutNode normal = memberNode("CCNode", "ccbNodePvpResultNormal_");
    normal.contentSize(300, 130);
    for (const char* name : { "ccbTotalWinCount_", "ccbTotalLoseCount_", "ccbAttackWinCount_", "ccbAttackLoseCount_",
                              "ccbMedalLabelBefore_", "ccbMedalLabelAfter_", "ccbConsecutiveVictories_" }) {
      normal.child(label(name));
    }
    // The size 14 of ccbRankUpText_ is the base for the font size checks: 13 after a change of -1,
    // and 14 where the text keeps its size.
    normal.child(memberNode("CCNode", "ccbNodeConsecutiveWin_"))
        .child(label("ccbRankUpPoint_"))
        .child(sizedLabel("ccbRankUpText_", 14))
        .child(memberNode("CCNode", "ccbShowUserDataNode_"));
    LayoutNode season = memberNode("CCNode", "ccbNodePvpResultSeason_");
    season.contentSize(300, 160);
    for (const char* name : { "ccbLabelCrownBefore_", "ccbLabelCrownAfter_", "ccbLabelMedalBefore_",
                              "ccbLabelMedalAfter_", "ccbLabelSeasonRank_", "ccbLabelSeasonWin_",
                              "ccbLabelSeasonLose_" }) {
      season.child(label(name));
    }
    // A CCBFile node pulls in another layout by file name. Binding it to the document root makes
    // the nested part a member of the outer text row, so the names must agree with the layouts
    // written above.
    LayoutNode arrowFile("CCBFile");
    arrowFile.member("ccbPartsSeasonArrow_", kCCBTargetTypeDocumentRoot)
        .propCCBFile("ccbFile", "CCBPartsBasicAnim.ccb");
    LayoutNode emblemFile("CCBFile");
    emblemFile.member("ccbPartsPvpTitleName_", kCCBTargetTypeDocumentRoot)
        .propCCBFile("ccbFile", "CCBPartsPvpTitleName.ccb");
    season.child(arrowFile).child(emblemFile);
    LayoutNode root(CCBPartsPvpResultText::kLayout);
    root.contentSize(300, 160).child(normal).child(season);
    writeLayout(CCBPartsPvpResultText::kLayout, root);
  }
  // Returns null if the layout could not be read, so callers assert on the result before using it.
  // Adding the part to the scene keeps it alive for the rest of the test.
  CCBPartsPvpResultText* open() {
    CCBPartsPvpResultText* part = CCBPartsPvpResultText::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
  // The animation manager hangs on the arrow node as its user object. Null comes back both when
  // there is no manager and when no sequence is running, and the season test relies on the second
  // case.
  static const char* runningArrow(CCBPartsPvpResultText* part) {
    auto* manager = dynamic_cast<CCBAnimationManager*>(part->getSeasonArrow()->getUserObject());
    return manager ? manager->getRunningSequenceName() : nullptr;
  }
};

TEST_F(PvpResultTextTest, ARankedBattleShowsRecordsTicketsThePromotionLineAndTheStreak) {
  // Master row for rank 10, which gives the rank 9 user a next rank. No rank 11 is added, so a
  // user at rank 10 is at the top.
  addRank(10);
  CCBPartsPvpResultText* part = open();
  ASSERT_NE(nullptr, part);
  Work::PvpUser user = rankedUser(3, false);
  // Total wins and losses add attack and defence: 5 + 2 = 7 and 1 + 4 = 5. The attack labels take
  // the RankCount fields instead, 3 and 1, so the values differ on purpose from the sums.
  user.offenseWinCountSum = 5;
  user.defenseWinCountSum = 2;
  user.offenseLoseCountSum = 1;
  user.defenseLoseCountSum = 4;
  user.offenseWinRankCount = 3;
  user.offenseLoseRankCount = 1;
  // The sum already includes the tickets just won, so the label for before the battle is 120 - 20
  // = 100.
  user.pvpTicketSum = 120;
  user.addedPvpTicket = 20;
  user.offenseConsecutiveWinCount = 4;
  part->setPvpUserAndBattleType(user, 1);
  EXPECT_TRUE(part->getNormalNode()->isVisible());
  EXPECT_FALSE(part->getSeasonNode()->isVisible());
  EXPECT_STREQ("7", part->getTotalWinLabel()->getString());
  EXPECT_STREQ("5", part->getTotalLoseLabel()->getString());
  EXPECT_STREQ("3", part->getAttackWinLabel()->getString());
  EXPECT_STREQ("1", part->getAttackLoseLabel()->getString());
  EXPECT_STREQ("100", part->getMedalBeforeLabel()->getString());
  EXPECT_STREQ("120", part->getMedalAfterLabel()->getString());
  EXPECT_STREQ("あと　 勝で昇格!!", part->getRankUpTextLabel()->getString());
  EXPECT_STREQ("3", part->getRankUpPointLabel()->getString());
  EXPECT_TRUE(part->getRankUpPointLabel()->isVisible());
  EXPECT_STREQ("4", part->getConsecutiveWinLabel()->getString());
  EXPECT_TRUE(part->getConsecutiveWinNode()->isVisible());
  EXPECT_FLOAT_EQ(130, part->getContentHeight(false));

  // A new part starts again from the layout's font size of 14, so the reduction is measured from a
  // known value.
  CCBPartsPvpResultText* soon = open();
  Work::PvpUser atTheGate = rankedUser(0, false);
  soon->setPvpUserAndBattleType(atTheGate, 1);
  EXPECT_STREQ("次の対抗戦から昇格戦突入!!", soon->getRankUpTextLabel()->getString());
  EXPECT_FLOAT_EQ(13, soon->getRankUpTextLabel()->getFontSize()) << "one point smaller";
  EXPECT_FALSE(soon->getRankUpPointLabel()->isVisible());
  EXPECT_FALSE(soon->getConsecutiveWinNode()->isVisible()) << "no streak";

  CCBPartsPvpResultText* top = open();
  Work::PvpUser highest = rankedUser(0, false);
  // At rank 10 the lookup for the next rank finds no row, so zero wins to go no longer announces a
  // promotion battle and the font size is left as it was.
  highest.pvpRank = 10;
  top->setPvpUserAndBattleType(highest, 1);
  EXPECT_STREQ("上位階級準備中", top->getRankUpTextLabel()->getString());
  EXPECT_FLOAT_EQ(14, top->getRankUpTextLabel()->getFontSize());
}

TEST_F(PvpResultTextTest, ASeasonBattleShowsCrownsTicketsRankAndTheArrow) {
  // The season started a day ago and ends in a day, with the public period one day wider on both
  // sides, so the current time lies inside both periods.
  testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", "4" }, { "startDatetime", at(-86400) },
                                            { "endDatetime", at(86400) }, { "publicStartDatetime", at(-2 * 86400) },
                                            { "publicEndDatetime", at(2 * 86400) } });
  // The win and loss labels must come from this row, found by the user's id and the season: the
  // result object below sets no such counts, yet 8 and 2 are expected.
  testsupport::insertMaster("IUserSeasonPvpRank",
                            { { "userId", std::to_string(Work::MyUserWork::getUserId()) }, { "seasonPvpId", "4" },
                              { "ratingCount", "33" }, { "offenseWinCountSum", "8" }, { "offenseLoseCountSum", "2" } });
  // ratingCount is the value after the battle, so the crowns before it are 33 - 3 = 30. seasonRank
  // is the number printed on the rank label, while seasonPvpRank selects the emblem and is
  // compared with the last rank for the arrow.
  Work::SeasonPvpResult result;
  result.userSeasonPvpRank.ratingCount = 33;
  result.addRatingCount = 3;
  result.seasonRank = 120;
  result.seasonPvpRank = 5;
  Work::PvpUser user;
  user.pvpTicketSum = 40;
  user.addedPvpTicket = 10;

  struct Case {
    int lastSeasonRank;
    bool arrowVisible;
    const char* timeline;
  };
  // Visibility and movement are separate: -1 hides the arrow, while an equal rank of 5 keeps it
  // visible but starts no sequence. From 3 to 5 is up and from 7 to 5 is down.
  const Case cases[] = { { -1, false, nullptr }, { 3, true, "rankUp" }, { 7, true, "rankDown" }, { 5, true, nullptr } };
  for (const Case& c : cases) {
    CCBPartsPvpResultText* part = open();
    ASSERT_NE(nullptr, part);
    part->setSeasonResult(result, user, c.lastSeasonRank);
    EXPECT_FALSE(part->getNormalNode()->isVisible());
    EXPECT_TRUE(part->getSeasonNode()->isVisible());
    EXPECT_STREQ("30", part->getCrownBeforeLabel()->getString());
    EXPECT_STREQ("33", part->getCrownAfterLabel()->getString());
    EXPECT_STREQ("30", part->getSeasonMedalBeforeLabel()->getString());
    EXPECT_STREQ("40", part->getSeasonMedalAfterLabel()->getString());
    EXPECT_STREQ("120", part->getSeasonRankLabel()->getString());
    EXPECT_STREQ("8", part->getSeasonWinLabel()->getString());
    EXPECT_STREQ("2", part->getSeasonLoseLabel()->getString());
    // The season rank is padded to three digits in the image name, so 5 becomes 005.
    EXPECT_EQ("ui_pvp_season_rank_005.png", part->getTitleName()->getImageName());
    EXPECT_EQ(c.arrowVisible, part->getSeasonArrow()->isVisible()) << c.lastSeasonRank;
    const char* running = runningArrow(part);
    if (c.timeline) {
      ASSERT_NE(nullptr, running) << c.lastSeasonRank;
      EXPECT_STREQ(c.timeline, running);
    } else {
      EXPECT_EQ(nullptr, running) << c.lastSeasonRank;
    }
    EXPECT_FLOAT_EQ(160, part->getContentHeight(true));
  }
}

// The record is stored before the part is opened, and the click takes the opponent's id from it.
// The handler is called directly with the touch-up event, so no touch has to be simulated.
TEST_F(PvpResultTextTest, TheProfileButtonOpensTheOpponentAndHidesForAnNpc) {
  Data::PvpGameData record;
  record.targetUser.userId = 7788;
  store(record);
  CCBPartsPvpResultText* part = open();
  ASSERT_NE(nullptr, part);
  part->setIsNpc(false);
  EXPECT_TRUE(part->getShowUserDataNode()->isVisible());
  part->goUserDataClicked(nullptr, CCControlEventTouchUpInside);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
  EXPECT_EQ(7788, data->getMyDataUserId());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(1003, askedScenes().back());
  // The same part is switched over, which shows that setIsNpc works both ways and not just on a
  // fresh part.
  part->setIsNpc(true);
  EXPECT_FALSE(part->getShowUserDataNode()->isVisible());
}

}  // namespace
}  // namespace pvptest
