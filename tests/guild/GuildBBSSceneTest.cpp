// @file The guild board on the development layouts against the loopback server: rows from the
// responses with owners, back while loading, the way back from a profile, the delete
// confirmation, the code that returns home and the return to a guild battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBS.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildBBS.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "platform/OSPluginManager.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;

// Checks the board screen from outside: a reply is set on the server, the screen is opened with
// the scene it came from, the request is pumped through, and the rows, sent requests and scene
// changes are compared. Replies have to be in place before the request they answer is pumped. The
// JSON builders number posts and users predictably, so a row can be traced to its post and author.
// The fixture's helpers work on the screen opened last, so a test opens the board before using
// them.
constexpr int kBoard = 12005;
constexpr int kGuildTop = 12000;

// The arguments are pasted in without escaping, so an id or comment with a quote or backslash
// would break the JSON.
std::string response(const char* id, int owner, const char* comment) {
  return std::string("{\"bbsResponseId\":\"") + id + "\",\"ownerUserId\":" + std::to_string(owner) + ",\"comment\":\"" +
         comment + "\",\"deleteFlg\":0,\"updateDatetime\":\"2026-12-30T10:00:00\"}";
}
std::string owner(int id) { return "{\"userId\":" + std::to_string(id) + ",\"name\":\"部員" + std::to_string(id) + "\"}"; }

// Responses "r<first>" on, by users 100 on, or all by `poster` when it is set.
std::string board(int responses, int owners, int poster = 0, int first = 1) {
  // The two counts are separate so that posts can lack an author: board(3, 2) makes r1 to r3 by
  // users 100 to 102 but lists only owners 100 and 101. With a poster set, the same owner is
  // repeated.
  std::string list, users;
  for (int i = 0; i < responses; ++i) {
    const std::string id = "r" + std::to_string(first + i);
    list += (i ? "," : "") + response(id.c_str(), poster ? poster : 100 + i, "こんにちは");
  }
  for (int i = 0; i < owners; ++i) users += (i ? "," : "") + owner(poster ? poster : 100 + i);
  return okReply("\"bbsTopic\":{\"bbsTopicId\":\"t-1\"},\"bbsResponseList\":[" + list + "],\"bbsResponseOwnerUserList\":[" +
                 users + "]");
}

// A missing list, row or key, or a value that is not a string, gives "(none)", so a comparison
// fails with readable text instead of dereferencing null.
std::string text(CCArray* rows, unsigned index, const char* key) {
  auto* row = rows && index < rows->count() ? dynamic_cast<CCDictionary*>(rows->objectAtIndex(index)) : nullptr;
  auto* value = row ? dynamic_cast<CCString*>(row->objectForKey(key)) : nullptr;
  return value ? value->getCString() : "(none)";
}

class GuildBBSSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    storeLocalGuild("g-1");
  }
  // `from` is the scene the board takes as its opener, which the tests use to steer where back
  // leads. With `answer` false nothing is pumped, so the first request is still open on return.
  CCBSceneGuildBBS* openBoard(int from = kGuildTop, bool answer = true) {
    nextRequest();
    m_screen = open<CCBSceneGuildBBS>(kBoard, from);
    if (answer) pump(2);
    return m_screen;
  }
  CCArray* rows() const { return m_screen->getList() ? m_screen->getList()->getTableList() : nullptr; }
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // The table view holds cells only for the rows in view, so a row scrolled out gives null just as
  // a missing list does.
  CCNode* balloon(unsigned int index) const {
    CCTableViewCell* cell = m_screen->getList() ? m_screen->getList()->getTableView()->cellAtIndex(index) : nullptr;
    return cell ? cell->getChildByTag(CCBPartsListCommunityTopicBBS::kBalloonTag) : nullptr;
  }
  // Finds the button by type, as the first control button directly under the balloon, and gives
  // null when there is none.
  CCControlButton* deleteButton(unsigned int index) const {
    CCNode* node = balloon(index);
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) return button;
    }
    return nullptr;
  }
  CCNode* thumb(unsigned int index) const {
    CCNode* node = balloon(index);
    return node ? node->getChildByTag(CCBPartsListCommunityTopicBBS::kThumbTag) : nullptr;
  }
  float offsetY() const { return m_screen->getList()->getTableView()->getContentOffset().y; }
  // A finger that pushes the list up by `by` points from inside it.
  void pushListUp(float by) {
    // A short move of 10 points comes before the long one. For `by` = 140 the finger ends 150
    // above its start, and a frame passes while it is still down, so the list handles the drag
    // before the release.
    const CCPoint start = m_screen->getList()->convertToWorldSpace(CCPoint(160, 60));
    m_finger.down(start);
    m_finger.move(CCPoint(start.x, start.y + 10));
    m_finger.move(CCPoint(start.x, start.y + 10 + by));
    testsupport::advanceFrames(1);
    m_finger.up(CCPoint(start.x, start.y + 10 + by));
    testsupport::advanceFrames(1);
  }

  // Replaced by each opening and not owned here. Most helpers dereference it unchecked.
  CCBSceneGuildBBS* m_screen { nullptr };
};

TEST_F(GuildBBSSceneTest, RowsAreBuiltForTheResponsesWithAnOwner) {
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(3, 2)));
  ASSERT_NE(nullptr, openBoard());
  EXPECT_STREQ("サークル掲示板", m_screen->getInnerHeader()->getLabelHeader()->getString());
  ASSERT_EQ(1u, sent(GuildWork::kBbsGet));
  EXPECT_EQ("g-1", apitest::textOf(bodyOf(pathOf(GuildWork::kBbsGet)), "guildId"));
  ASSERT_NE(nullptr, rows());
  EXPECT_EQ(2u, rows()->count()) << "the third response has no owner";
  // The differing counts of posts and owners are logged once, and the rows that do have an owner
  // are still built.
  EXPECT_EQ(1u, logged("Assert failed: 配列の数が違うよ"));
  EXPECT_EQ("r1", text(rows(), 0, "allBbsResponseId"));
  EXPECT_EQ("部員101", text(rows(), 1, "userName"));
  EXPECT_EQ("t-1", text(rows(), 0, "topicId"));
  // If the value were missing, the "(none)" text would make std::stof throw instead of comparing a
  // height.
  EXPECT_FLOAT_EQ(72, std::stof(text(rows(), 0, "cellHeight"))) << "a one-line comment";
  EXPECT_FLOAT_EQ(75, CCBPartsListCommunityTopicBBS::cellHeightForLaidOutHeight(40));
}

TEST_F(GuildBBSSceneTest, BackWhileTheFirstPageLoadsDoesNothing) {
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(1, 1)));
  // The reply is ready but not yet pumped, which holds the screen in its requesting state for the
  // press below.
  ASSERT_NE(nullptr, openBoard(kGuildTop, false));
  ASSERT_TRUE(m_screen->isRequesting());
  m_screen->backButtonClicked(nullptr);
  EXPECT_TRUE(m_asked.empty());
  EXPECT_EQ(0u, sent(GuildWork::kTopGet));
  // Letting the answer in shows that the state ends with the request and does not block the screen
  // for good.
  pump(2);
  EXPECT_FALSE(m_screen->isRequesting());
}

TEST_F(GuildBBSSceneTest, BackFromAProfileShowsTheSameRowsWithoutARequest) {
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(2, 2)));
  ASSERT_NE(nullptr, openBoard());
  ASSERT_NE(nullptr, thumb(1));
  // Read before the tap, because the board is left by it and a new screen is opened afterwards.
  const float seen = offsetY();
  m_finger.tap(thumb(1));  // the board leaves for the profile
  EXPECT_EQ((std::vector<int> { 1003 }), m_asked);
  // The second row is r2 by user 101, so the tap must have stored that author's id for the
  // profile.
  EXPECT_EQ(101, Data::GameDataManager::sharedManager()->getMyDataUserId());
  // Without this the first opening's fetch would still be counted, and the zero below could not
  // show that the rows came back without a request.
  m_server.clearLog();
  ASSERT_NE(nullptr, openBoard(1003));
  EXPECT_EQ(0u, sent(GuildWork::kBbsGet));
  ASSERT_NE(nullptr, rows());
  EXPECT_EQ(2u, rows()->count());
  EXPECT_EQ("r2", text(rows(), 1, "allBbsResponseId"));
  EXPECT_FLOAT_EQ(seen, offsetY());
}

TEST_F(GuildBBSSceneTest, ACancelledDeleteSendsNothingAndALaterOneDeletesOnlyTheLastChosen) {
  OSPluginManager::setUserId("100");
  const int me = Work::MyUserWork::getUserId();
  ASSERT_EQ(100, me);
  // Every post is given to the player, since the test needs a delete button on both rows. Without
  // a poster, r2 would belong to user 101.
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(2, 2, me)));
  ASSERT_NE(nullptr, openBoard());
  ASSERT_NE(nullptr, deleteButton(0)) << "the player's own post";
  m_finger.tap(deleteButton(0));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("本当に削除しますか？", popupText(topPopup()));
  answerPopup(topPopup(), PopupMasterTypes::kNegative);
  // Gives a wrongly sent request the chance to reach the server before the count is read.
  pump(1);
  EXPECT_EQ(0u, sent(GuildWork::kBbsDelete));

  // r1 is chosen and cancelled again, then r2 is chosen and confirmed. Had the cancelled choice
  // been kept, the request would carry r1.
  m_finger.tap(deleteButton(0));
  testsupport::advanceSeconds(0.5f);
  answerPopup(topPopup(), PopupMasterTypes::kNegative);
  m_finger.tap(deleteButton(1));
  testsupport::advanceSeconds(0.5f);
  m_server.setReply(pathOf(GuildWork::kBbsDelete), LoopbackReply::json(board(1, 1, me)));
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  pump(2);
  ASSERT_EQ(1u, sent(GuildWork::kBbsDelete));
  EXPECT_EQ("r2", apitest::textOf(bodyOf(pathOf(GuildWork::kBbsDelete)), "bbsResponseId"));
  EXPECT_EQ("", m_screen->getPendingDelete());
  EXPECT_EQ(1u, rows()->count());
}

TEST_F(GuildBBSSceneTest, PushingTheListToItsEndAppendsOlderPostsWhereTheListStood) {
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(5, 5)));
  ASSERT_NE(nullptr, openBoard());
  ASSERT_EQ(5u, rows()->count());
  // Gives r6 and r7, following r1 to r5. The authors start at user 100 again, because only the
  // post ids follow `first`. It is set after the first page has arrived, so only the second fetch
  // receives it.
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(2, 2, 0, 6)));
  nextRequest();
  pushListUp(140);
  pump(2);
  ASSERT_EQ(2u, sent(GuildWork::kBbsGet));
  // Index 1 is the second request; its offset equals the five rows already shown.
  EXPECT_EQ(5, apitest::numberOf(bodyOf(pathOf(GuildWork::kBbsGet), 1), "offset"));
  ASSERT_EQ(7u, rows()->count());
  EXPECT_EQ("r5", text(rows(), 4, "allBbsResponseId"));
  EXPECT_EQ("r6", text(rows(), 5, "allBbsResponseId")) << "the older posts come after";
  // The minimum offset is where the list shows its first row, so a greater value means the view
  // stayed scrolled when the rows were appended.
  EXPECT_GT(offsetY(), m_screen->getList()->getTableView()->minContainerOffset().y) << "not back at the top";
}

TEST_F(GuildBBSSceneTest, AfterTheReturnHomeCodeThePopupOpensHome) {
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(codeReply(22715)));
  ASSERT_NE(nullptr, openBoard());
  pump(2);
  CCBPartsPopupMaster* popup = topPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(CCBSceneGuildBBS::kTagErrorPopup, popup->getTag());
  // The failed fetch must end the requesting state too, even while the popup is still waiting for
  // its answer.
  EXPECT_FALSE(m_screen->isRequesting());
  answerPopup(popup, PopupMasterTypes::kNeutral);
  EXPECT_EQ((std::vector<int> { 1000 }), m_asked);
}

TEST_F(GuildBBSSceneTest, BackReturnsToAGuildBattleThatOpenedTheBoard) {
  m_server.setReply(pathOf(GuildWork::kBbsGet), LoopbackReply::json(board(1, 1)));
  // The whole list of asked scenes is compared, so the second pass expects 16002 alone, without
  // the entry from the first.
  for (int battle : { 16001, 16002 }) {
    ASSERT_NE(nullptr, openBoard(battle));
    m_finger.tap(m_screen->getInnerHeader()->getBackButton());
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ((std::vector<int> { battle }), m_asked) << battle;
  }
  // From the guild top, back first fetches the top's data, so this reply must be ready before the
  // press. The scene then shows up among the direct openings instead of the asked ones.
  m_server.setReply(pathOf(GuildWork::kTopGet),
                    LoopbackReply::json(okReply("\"ownGuildId\":\"g-1\",\"guildRoleId\":1,\"guild\":{\"guildId\":\"g-1\"}")));
  ASSERT_NE(nullptr, openBoard(kGuildTop));
  // Emptied after the board is open, so that only the scene opened by the back press is compared.
  m_directScenes.clear();
  nextRequest();
  m_screen->backButtonClicked(nullptr);
  pump(3);
  EXPECT_EQ((std::vector<int> { kGuildTop }), m_directScenes) << "the own guild top";
}

}  // namespace
