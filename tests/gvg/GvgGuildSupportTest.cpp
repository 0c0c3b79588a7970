// @file The guild-battle member list against a loopback server: opened through the popup factory,
// the own list's support count and rows (the player's own row without a button, a member who
// cannot be supported disabled), the status table, a support that rewrites BP and reloads the
// list, its refusals, the enemy list, and an empty answer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgGuildSupport.h"
#include "Classes/ccb/parts/gvg/CCBPartsPopupGvgGuildSupport.h"
#include "Classes/ccb/parts/gvg/GvgSupportStatus.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Work::GvgWork;

// Makes a node that is bound to the named member of the document root, the object that the layout
// is loaded for.
LayoutNode memberNode(const std::string& className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// Builds one member of the answer as JSON. The name and points follow from the id, so user 8 is
// called m8 and has 8 * 10 = 80 points; the card and the member's BP are the same for everyone. A
// set supportFlg is the case where the row's button is disabled.
std::string memberRow(int userId, int status, bool supportFlag, int life) {
  return "{\"supportFlg\":" + std::string(supportFlag ? "true" : "false") +
         ",\"userBattleType\":" + std::to_string(status) + ",\"userId\":" + std::to_string(userId) +
         ",\"name\":\"m" + std::to_string(userId) + "\",\"partner\":{\"cardId\":11},\"life\":" + std::to_string(life) +
         ",\"bp\":2,\"pt\":" + std::to_string(userId * 10) + "}";
}

class GvgGuildSupportTest : public GvgTest {
 protected:
  void SetUp() override {
    GvgTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    // The large popup with its right-hand title, where the own list shows its support count.
    LayoutNode large = popupstest::masterLayout(true, true);
    large.child(memberNode("CCLabelTTF", "ccbTitleLabelRight_", 250, 275).propText("string", ""));
    popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsLargeHeaderPopup", large);
    writeCell();
    for (const char* icon : { "ui_gvgevent_icon_online.png", "ui_gvgevent_icon_offline.png" }) {
      popupstest::writeImageTo(m_sandbox.bundle(), icon, 20, 20);
    }
    // Comes before any test opens the list, since the tests get the popup from PopupUtil and not
    // from its own class.
    GvgFeature::registerFeature();
  }
  void TearDown() override {
    // The panels and the row contents are static and outlive the fixture, so they are emptied
    // here; otherwise the next test would begin with what this one left.
    PopupPanels::clear();
    CCBPartsListPopupTableView::resetRowContents();
    GvgTest::TearDown();
  }
  // Writes a row's layout with the names the cell binds. The support button has a size of its own,
  // 60 by 40, so that a tap has something to hit, and sends pressed: when the touch is lifted
  // inside it.
  void writeCell() const {
    LayoutNode root(CCBPartsCellGvgGuildSupport::kLayout);
    root.contentSize(270, 75)
        .child(memberNode("CCLabelTTF", "ccbUserName_").propText("string", ""))
        .child(memberNode("CCLabelTTF", "ccbGvgPointLabel_").propText("string", ""))
        .child(memberNode("CCLabelTTF", "ccbStatusLabel_").propText("string", ""))
        .child(memberNode("CCControlButton", "ccbSupportButton_", 220, 37)
                   .contentSize(60, 40)
                   .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside))
        .child(memberNode("CCLabelBMFont", "ccbSupportLabel_"))
        .child(memberNode("CCBPartsGaugeBarSprite", "ccbLifeGauge_"))
        .child(memberNode("CCSprite", "ccbCheckMark_"))
        .child(memberNode("CCNode", "ccbPlusAnimation_"));
    LayoutBuilder layout;
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), std::string(CCBPartsCellGvgGuildSupport::kLayout) + ".ccbi");
  }
  // Opens the list for a guild type, 1 for the player's own and 2 for the enemy. The reply is set
  // before the popup is made, so that it is ready however early the request goes out, and
  // answer(3) then lets it arrive. Returns null after a recorded failure.
  CCBPartsPopupGvgGuildSupport* open(int guildType, const std::string& reply) {
    replyTo(apiOf(GvgWork::kMemberList), reply);
    auto* popup = dynamic_cast<CCBPartsPopupGvgGuildSupport*>(PopupUtil::gvgGuildSupportList(nullptr, guildType));
    EXPECT_NE(nullptr, popup);
    if (!popup) return nullptr;
    scene()->addChild(popup);
    answer(3);
    return popup;
  }
  // Makes a single cell outside the popup's table and fills it from a member. Tests can then look
  // at any row, without depending on which ones the table has built or scrolled into view.
  CCBPartsCellGvgGuildSupport* row(const Work::GuildMemberSupportDetail& member) {
    CCBPartsCellGvgGuildSupport* cell = CCBPartsCellGvgGuildSupport::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setGuildMemberData(&member);
    return cell;
  }
  size_t requestsOf(int kind) const {
    const std::string path = pathOf(apiOf(kind));
    size_t count = 0;
    // The whole path is compared, so requests to the other calls do not count.
    for (const auto& request : m_server.requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  std::string ownAnswer() const {
    // The player's id is read at run time, so the first member is the player whatever id the test
    // data gives. User 7 has supportFlg set and user 8 does not, which makes one row for each
    // state of the button. A maximum life of 100 lets the lives 100, 50 and 25 be read as
    // percentages.
    const int me = Data::MyUserData::getMyUserId();
    return okReply("\"remainingSupportCount\":2,\"maxLife\":100,\"maxBp\":5,\"guildMemberSupportDetailList\":[" +
                   memberRow(me, 1, false, 100) + "," + memberRow(7, 2, true, 50) + "," + memberRow(8, 3, false, 25) +
                   "]");
  }
};

TEST_F(GvgGuildSupportTest, TheOwnListCountsSupportsAndOnlyOthersWhoCanBeSupportedHaveAButton) {
  CCBPartsPopupGvgGuildSupport* popup = open(1, ownAnswer());
  ASSERT_NE(nullptr, popup);
  CCDictionary* body = bodyOf(pathOf(apiOf(GvgWork::kMemberList)));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(1, numberOf(body, "guildType"));
  EXPECT_FALSE(popup->isEnemyList());
  EXPECT_EQ(CCBPartsPopupGvgGuildSupport::kPopupTag, popup->getTag());
  EXPECT_STREQ("サークルメンバー一覧", popup->getTitleLabel()->getString());
  ASSERT_NE(nullptr, popup->getTitleRightLabel());
  EXPECT_STREQ("応援あと2回", popup->getTitleRightLabel()->getString());
  ASSERT_EQ(3u, popup->getMembers().size());
  EXPECT_EQ(8, popup->getMembers()[2].userId) << "in the answer's order";
  // The members carry only their current life; the maximum comes once with the answer and is kept
  // in GvgManager.
  EXPECT_EQ(100, GvgManager::sharedManager()->getSupportMaxLife());

  CCBPartsCellGvgGuildSupport* mine = row(popup->getMembers()[0]);
  CCBPartsCellGvgGuildSupport* flagged = row(popup->getMembers()[1]);
  CCBPartsCellGvgGuildSupport* other = row(popup->getMembers()[2]);
  ASSERT_TRUE(mine && flagged && other);
  EXPECT_FALSE(mine->getSupportButton()->isVisible()) << "the player's own row";
  EXPECT_FALSE(mine->getSupportLabel()->isVisible());
  EXPECT_TRUE(flagged->getSupportButton()->isVisible());
  // The flag greys the button out but leaves it in view, unlike the player's own row, where it is
  // hidden altogether.
  EXPECT_FALSE(flagged->getSupportButton()->isEnabled()) << "supportFlg";
  EXPECT_TRUE(other->getSupportButton()->isEnabled());
  // User 8 has 25 of 100 life, so the gauge is scaled to 0.25 of its width.
  EXPECT_FLOAT_EQ(0.25f, other->getLifeGauge()->getScaleX());
  EXPECT_STREQ("m8", other->getNameLabel()->getString());
  EXPECT_STREQ("獲得pt:80", other->getPointLabel()->getString());
  // User 8 was sent with status 3.
  EXPECT_STREQ("気絶", other->getStatusLabel()->getString());
}

TEST_F(GvgGuildSupportTest, StatusesReadFromTheTableAndAnUnknownOneIsAnAssertion) {
  CCBPartsPopupGvgGuildSupport* popup = open(1, ownAnswer());
  ASSERT_NE(nullptr, popup);
  CCBPartsCellGvgGuildSupport* cell = row(popup->getMembers()[2]);
  ASSERT_NE(nullptr, cell);
  struct Case {
    int status;
    const char* text;
    ccColor3B color;
    bool icon;
  };
  // Statuses 3 and 4 read the same in text and colour. Status 9 is not in the table: it gets no
  // text, the colour of status 2 and no icon, and it writes an assertion to the log.
  const std::vector<Case> cases { { 1, "参戦", { 0, 122, 208 }, true },
                                  { 2, "待機", { 41, 38, 31 }, true },
                                  { 3, "気絶", { 240, 47, 84 }, true },
                                  { 4, "気絶", { 240, 47, 84 }, true },
                                  { 9, "", { 41, 38, 31 }, false } };
  // The same cell takes all the statuses, so the unknown one must also clear the text, colour and
  // icon that status 4 left behind.
  for (const Case& c : cases) {
    cell->setCurrentUserStatus(c.status);
    EXPECT_STREQ(c.text, cell->getStatusLabel()->getString()) << c.status;
    EXPECT_EQ(c.color, cell->getStatusLabel()->getColor()) << c.status;
    EXPECT_EQ(c.icon, cell->getCheckMark()->isVisible()) << c.status;
    EXPECT_FALSE(cell->getPlusAnimation()->isVisible());
  }
  // One line for five statuses, so the four known ones do not log it.
  EXPECT_EQ(1u, logged("Assert failed: 無効なユーザステータスです。"));
}

TEST_F(GvgGuildSupportTest, ASupportRewritesBpAndReloadsTheOwnListWhileRefusalsStayOrLeave) {
  CCBPartsPopupGvgGuildSupport* popup = open(1, ownAnswer());
  ASSERT_NE(nullptr, popup);
  CCBPartsCellGvgGuildSupport* cell = row(popup->getMembers()[2]);
  ASSERT_NE(nullptr, cell);
  // The BP of 4 differs from the 2 that every member row carries, so the value checked below can
  // only come from this answer.
  replyTo(apiOf(GvgWork::kSupport), okReply("\"bp\":4,\"bpRecoveryDatetime\":\"2020-01-01T12:00:00\""));
  testsupport::TouchSimulator finger;
  finger.tap(cell->getSupportButton());
  // Looked at before the answer is let through: the animation starts with the press and does not
  // wait for the server.
  EXPECT_TRUE(cell->getPlusAnimation()->isVisible());
  answer(3);
  CCDictionary* body = bodyOf(pathOf(apiOf(GvgWork::kSupport)));
  ASSERT_NE(nullptr, body);
  // The user id goes out as text and is that of the row pressed.
  EXPECT_EQ("8", apitest::textOf(body, "supportUserId"));
  EXPECT_EQ(4, Data::GameDataManager::sharedManager()->getPvpBp());
  // The first wait brought the answer to the support, which already set the BP; this one is for
  // the list request that follows from it.
  answer(3);
  // One request from opening the list and one from the reload.
  EXPECT_EQ(2u, requestsOf(GvgWork::kMemberList)) << "the own list is asked for again";

  replyTo(apiOf(GvgWork::kSupport), codeReply(24104, "\"errorMessage\":\"もう応援できません\""));
  // The handler is called directly from here on, so the refusals do not depend on whether the
  // button can still be tapped after the first support.
  cell->pressed(nullptr, CCControlEventTouchUpInside);
  answer(3);
  EXPECT_EQ(0u, logged("SceneManager: error popup")) << "24104 stays on the list";
  // The very same popup is still in place, so the refusal neither closed the list nor opened a new
  // one.
  EXPECT_EQ(popup, scene()->getChildByTag(CCBPartsPopupGvgGuildSupport::kPopupTag));

  replyTo(apiOf(GvgWork::kSupport), codeReply(24108, "\"errorMessage\":\"終了しました\""));
  cell->pressed(nullptr, CCControlEventTouchUpInside);
  answer(3);
  // Unlike 24104, this code raises an error popup whose close button leads to scene 16000. Both
  // codes carry a message from the server, so it is the code that decides between staying and
  // leaving.
  EXPECT_EQ(1u, logged("SceneManager: error popup [エラー] 終了しました (閉じる leads to scene 16000)"));
}

TEST_F(GvgGuildSupportTest, TheEnemyListHasNoButtonsOrCountAndAnEmptyAnswerKeepsTheRows) {
  // The answer is the same as for the own list, so whatever differs below comes from the guild
  // type alone.
  CCBPartsPopupGvgGuildSupport* popup = open(2, ownAnswer());
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(popup->isEnemyList());
  EXPECT_STREQ("敵サークルメンバー一覧", popup->getTitleLabel()->getString());
  // The label on the right may be absent or just empty on this list; either will do, as long as it
  // does not show a number of supports left.
  const std::string right = popup->getTitleRightLabel() ? popup->getTitleRightLabel()->getString() : "";
  EXPECT_EQ(std::string::npos, right.find("応援あと"));
  CCBPartsCellGvgGuildSupport* cell = row(popup->getMembers()[2]);
  ASSERT_NE(nullptr, cell);
  EXPECT_FALSE(cell->getSupportButton()->isVisible());
  EXPECT_FALSE(cell->getSupportLabel()->isVisible());
  // Pressed directly although the button is hidden: the handler itself must refuse on an enemy
  // list and send nothing, whatever the button looks like.
  cell->pressed(nullptr, CCControlEventTouchUpInside);
  answer(2);
  EXPECT_EQ(0u, requestsOf(GvgWork::kSupport));

  // An answer without members is a success, not an error, so it is the popup that has to notice
  // the empty list: it keeps the three rows it has and shows a notice.
  replyTo(apiOf(GvgWork::kMemberList), okReply("\"remainingSupportCount\":0,\"guildMemberSupportDetailList\":[]"));
  popup->callGvgMemberListAPI(GvgCommon::kGvgGuildTypeEnemy);
  answer(3);
  EXPECT_EQ(3u, popup->getMembers().size()) << "the rows stay";
  bool noticed = false;
  CCArray* children = scene()->getChildren();
  for (unsigned int index = 0; index < children->count(); ++index) {
    // The notice is not known by a tag, so the scene's children are searched for it. The list is
    // itself a CCBPartsPopupMaster and has to be left out.
    auto* notice = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(index));
    // A popup may have no text label, so that is tested before its string is read. The std::string
    // makes the comparison one of contents and not of pointers.
    if (notice && notice != popup && notice->getContainerStringLabel() &&
        std::string(notice->getContainerStringLabel()->getString()) == CCBPartsPopupGvgGuildSupport::kEmptyText) {
      noticed = true;
    }
  }
  EXPECT_TRUE(noticed);
}

// Reads a reply file of the development server from the directory named by the build's macro.
// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error, so the trouble shows only in the checks that follow.
std::string standIn(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/gvg/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(GvgGuildSupportTest, TheStandInsAnswersFillTheListAndASupport) {
  CCBPartsPopupGvgGuildSupport* popup = open(1, standIn("member.json"));
  ASSERT_NE(nullptr, popup);
  // The numbers here and just below are those in member.json, so a change to that file has to be
  // carried over to this test.
  ASSERT_EQ(3u, popup->getMembers().size());
  EXPECT_EQ(2, popup->getRemainingSupportCount());
  EXPECT_EQ(1001, popup->getMembers()[0].userId);
  CCBPartsCellGvgGuildSupport* cell = row(popup->getMembers()[1]);
  ASSERT_NE(nullptr, cell);
  replyTo(apiOf(GvgWork::kSupport), standIn("support.json"));
  cell->pressed(nullptr, CCControlEventTouchUpInside);
  answer(3);
  // This is the BP given in support.json, which shows that the file's answer is read in the same
  // way as the one built by hand above.
  EXPECT_EQ(2, Data::GameDataManager::sharedManager()->getPvpBp());
}

}  // namespace
}  // namespace gvgtest
