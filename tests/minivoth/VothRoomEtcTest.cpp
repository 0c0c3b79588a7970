// @file Tests of the room's panel host and its three overlays (greetings, messages, the visited
// user's profile) on layouts written by the layout builder.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Classes/ccb/parts/greeting/CCBPartsGreeting.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoard.h"
#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControl.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreeting.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreetingDelegate.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothMessage.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothOtherUserInfo.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomEtc.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/minivoth/VothRoomPanelsKit.h"
#include "tests/support/FrameStepper.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Views = VothRoomViewTable;

// Length of the "out" timeline in the layouts written here. Tests advance slightly beyond it,
// because a panel leaves its host when that timeline ends and not when it is asked to go.
constexpr float kOutSeconds = 0.2f;

// Makes a node that is bound by name to a member of the layout's root object. The name must match
// the one the panel class assigns, or the panel's getter has no node to return.
LayoutNode member(const char* kind, const char* name) {
  LayoutNode node(kind);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// Writes a full-screen overlay layout with the two timelines that panels are shown and sent out
// with. The root is taken by value, so the background added here does not change the caller's
// node.
void writeOverlay(const testsupport::TempDir& bundle, const char* layout, LayoutNode root) {
  root.contentSize(320, 480).child(member("CCLayerColor", "ccbLayerColorBg_").contentSize(320, 480));
  LayoutBuilder().sequence("in", 0.1f).sequence("out", kOutSeconds).root(root).writeTo(
      bundle, std::string(layout) + ".ccbi");
}

// Counts the coin updates, since the greeting test needs their number and not just the fact that
// one came.
class CoinListener : public CCBPartsVothGreetingDelegate {
 public:
  void updateMiniCoin() override { ++updates; }
  int updates { 0 };
};

// Writes the layouts, then puts one panel host in the scene. Tests ask the host for views and look
// at its children, while time is moved on by hand to let the timelines finish.
class VothRoomEtcTest : public RoomPartsTest {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    const testsupport::TempDir& bundle = m_files->bundle();
    // Layouts have to be in the bundle before a view is requested, as the host loads its panels
    // from them.
    writeRoomPanelLayouts(bundle);
    LayoutBuilder().sequence("in", 0.1f).sequence("out", kOutSeconds).root(
        LayoutNode(CCBPartsVothInteriorControl::kLayout)).writeTo(bundle, "CCBPartsVothInteriorControl.ccbi");
    LayoutBuilder().sequence("in", 0.1f).sequence("out", kOutSeconds).root(
        LayoutNode(CCBPartsVothSelectCommunication::kLayout)).writeTo(bundle, "CCBPartsVothSelectCommunication.ccbi");
    LayoutNode greeting(CCBPartsVothGreeting::kLayout);
    // The header label sits inside the header node, yet both are bound to the panel's root, so the
    // panel reaches either one directly.
    LayoutNode header = member("CCNode", "ccbNodeHeader_");
    header.position(0, 440).child(member("CCLabelTTF", "ccbLabelHeaderTitle_"));
    greeting.child(header).child(member("CCNode", "ccbNodeGreeting_"));
    writeOverlay(bundle, CCBPartsVothGreeting::kLayout, greeting);
    LayoutNode message(CCBPartsVothMessage::kLayout);
    writeOverlay(bundle, CCBPartsVothMessage::kLayout, message.child(member("CCNode", "ccbNodeMessage_")));
    LayoutNode profile(CCBPartsVothOtherUserInfo::kLayout);
    writeOverlay(bundle, CCBPartsVothOtherUserInfo::kLayout, profile.child(member("CCNode", "ccbNodeUserInfo_")));
    // The list and message parts are loaded into their panels by setData, so their layouts are
    // needed besides those of the panels themselves.
    LayoutNode list(CCBPartsGreeting::kLayoutName);
    LayoutBuilder().root(list.contentSize(280, 300).child(member("CCNode", "ccbListNode_"))).writeTo(
        bundle, "CCBPartsGreeting.ccbi");
    LayoutNode messagePart(CCBSceneMessage::kLayoutName);
    LayoutBuilder().root(messagePart.contentSize(320, 400).child(member("CCNode", "ccbMessageListNode_"))).writeTo(
        bundle, "CCBSceneMessage.ccbi");
    // An empty function means that no profile can be made. The registry is global, so the entry is
    // put back to this state before and after each test.
    PopupPanels::add(CCBPartsVothOtherUserInfo::kProfileKind, {});
    m_host = CCBPartsVothRoomEtc::create();
    m_scene->addChild(m_host);
    // Cleared last, so that lines logged while the fixture was being set up do not enter a test's
    // counts.
    engine::LogRecorder::getInstance()->clear();
  }
  void TearDown() override {
    // One test registers a lambda that refers to its own local counter. Replacing it here keeps
    // that reference from being used once the test has ended.
    PopupPanels::add(CCBPartsVothOtherUserInfo::kProfileKind, {});
    RoomPartsTest::TearDown();
  }

  // The child array can be null on a node that has no children, which counts as zero.
  int panelCount() const { return m_host->getChildren() ? static_cast<int>(m_host->getChildren()->count()) : 0; }
  static size_t notBuiltLines() { return engine::LogRecorder::getInstance()->countContaining("is not built"); }

  CCBPartsVothRoomEtc* m_host { nullptr };
};

TEST_F(VothRoomEtcTest, ViewTypesShowTheirPanelsWithoutAnErrorLine) {
  struct Case {
    int viewType;
    const std::type_info* panel;  // null: not built
  };
  // View 13 is left out because it has no panel; the next test covers it. Views 10 and 11 share
  // one panel class.
  const Case cases[] = {
    { 0, &typeid(CCBPartsVothRoomFooter) },
    { 1, &typeid(CCBPartsVothCommunication) },
    { 2, &typeid(CCBPartsVothSelectCommunication) },
    { 3, &typeid(CCBPartsVothItemSetting) },
    { 4, &typeid(CCBPartsVothDeck) },
    { 5, &typeid(CCBPartsVothCharaList) },
    { 6, &typeid(CCBPartsVothShopItemList) },
    { 7, &typeid(CCBPartsVothSkillBoard) },
    { 8, &typeid(CCBPartsVothItemMenu) },
    { 9, &typeid(CCBPartsVothInteriorMenu) },
    { 10, &typeid(CCBPartsVothInteriorControl) },
    { 11, &typeid(CCBPartsVothInteriorControl) },
    { 12, &typeid(CCBPartsVothOtherRoomFooter) },
    { 14, &typeid(CCBPartsVothOtherUserInfo) },
    { 15, &typeid(CCBPartsVothMessage) },
    { 16, &typeid(CCBPartsVothGreeting) },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.viewType));
    engine::LogRecorder::getInstance()->clear();
    m_host->setViewType(c.viewType);
    // View types and panel tags are separate numberings, so the tag has to be looked up before the
    // child can be found.
    const int tag = Views::panelTagOf(c.viewType);
    CCNode* panel = m_host->getChildByTag(tag);
    if (c.panel) {
      ASSERT_NE(panel, nullptr);
      // Compares the exact dynamic type, where a dynamic_cast would also accept a subclass. The
      // dereference needs the null assertion above it, as typeid on a null polymorphic object
      // throws.
      EXPECT_TRUE(typeid(*panel) == *c.panel) << typeid(*panel).name();
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(notBuiltLines(), 0u);
    } else {
      EXPECT_EQ(panel, nullptr);
      EXPECT_EQ(notBuiltLines(), 1u);
    }
    // Every panel shown before plays its out and leaves.
    testsupport::advanceSeconds(kOutSeconds + 0.1f);
  }
  // The message and profile panels have already left at this point, so getPanelNode makes a panel
  // when none is standing. That is also why the checks for absence use getChildByTag.
  EXPECT_NE(dynamic_cast<CCBPartsVothGreeting*>(m_host->getPanelNode(Views::kPanelGreeting)), nullptr);
  EXPECT_NE(dynamic_cast<CCBPartsVothMessage*>(m_host->getPanelNode(Views::kPanelMessage)), nullptr);
  EXPECT_NE(dynamic_cast<CCBPartsVothOtherUserInfo*>(m_host->getPanelNode(Views::kPanelOtherUserInfo)), nullptr);
  // 15 is the view type of the message panel but not a panel tag, so nothing is made for it.
  EXPECT_EQ(m_host->getPanelNode(15), nullptr);
}

TEST_F(VothRoomEtcTest, ViewThirteenShowsNoPanelAndSendsTheOthersOut) {
  m_host->setViewType(Views::kViewInteriorControl);
  // Asking for the greeting panel creates it beside the bar, which gives two panels although one
  // view was requested. View 13 must then clear both, not merely the one that was shown by a view.
  CCBPartsVothGreeting* greeting = m_host->getGreetingNode();
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(panelCount(), 2);
  m_host->setViewType(Views::kViewVisitFromSeason);
  EXPECT_EQ(notBuiltLines(), 0u);
  testsupport::advanceSeconds(kOutSeconds + 0.1f);
  EXPECT_EQ(panelCount(), 0);
}

TEST_F(VothRoomEtcTest, TheSameViewTypePlaysTheOutAndShowsThePanelAgain) {
  m_host->setViewType(Views::kViewInteriorControl);
  CCBPartsVothInteriorControl* bar = m_host->getVothInteriorControlNode();
  ASSERT_NE(bar, nullptr);
  // Lets the 0.1 s "in" finish, so the second request meets a bar at rest.
  testsupport::advanceSeconds(0.2f);
  m_host->setViewType(Views::kViewInteriorControl);
  // The host reuses the bar that is still standing, so for the length of the "out" it is visible
  // and already marked as leaving.
  EXPECT_EQ(m_host->getVothInteriorControlNode(), bar);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->getControlType(), CCBPartsVothInteriorControl::kControlOut);
  // The bar leaves when its out ends; the next request makes a new one.
  testsupport::advanceSeconds(kOutSeconds + 0.1f);
  EXPECT_EQ(m_host->getChildByTag(Views::kPanelInteriorControl), nullptr);
  // The placing view uses the same panel tag as the control view. Once the old bar is gone a new
  // one appears under it, without the leaving state of the old.
  m_host->setViewType(Views::kViewInteriorPlacing);
  ASSERT_NE(m_host->getChildByTag(Views::kPanelInteriorControl), nullptr);
  EXPECT_NE(m_host->getVothInteriorControlNode()->getControlType(), CCBPartsVothInteriorControl::kControlOut);
}

TEST_F(VothRoomEtcTest, GreetingPanelListsLikesOrMessages) {
  CoinListener listener;
  // Both modes run through the same host. The panel of the first pass is sent out at the end of
  // the loop body, so the likes start on a new panel.
  for (bool isMessage : { true, false }) {
    SCOPED_TRACE(isMessage ? "messages" : "likes");
    m_host->setViewType(Views::kViewGreeting);
    CCBPartsVothGreeting* panel = m_host->getGreetingNode();
    ASSERT_NE(panel, nullptr);
    panel->setDelegate(&listener);
    panel->setData(isMessage);
    panel->setData(isMessage);  // a second call replaces the list
    // One child after two calls shows that setData removes the earlier list before it adds the
    // next.
    ASSERT_EQ(panel->getGreetingNode()->getChildren()->count(), 1u);
    auto* list = dynamic_cast<CCBPartsGreeting*>(panel->getGreetingNode()->getChildren()->objectAtIndex(0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMode(), isMessage ? CCBPartsGreeting::kModeMessage : CCBPartsGreeting::kModeLike);
    // The mode is also written to the shared game data, 1 for messages and 0 for likes, besides
    // being set on the list itself.
    EXPECT_EQ(Data::GameDataManager::sharedManager()->m_messageSceneMode, isMessage ? 1 : 0);
    panel->changeHeaderTitle(isMessage);
    EXPECT_STREQ(panel->getHeaderTitle()->getString(), isMessage ? "メッセージ" : "イイネ!");
    panel->updateHeaderCoin(12);
    m_host->setViewType(Views::kViewTop);
    testsupport::advanceSeconds(kOutSeconds + 0.1f);
    EXPECT_EQ(m_host->getChildByTag(Views::kPanelGreeting), nullptr);
  }
  // One update per pass. As setData runs twice in each pass, it cannot be what reports the coins;
  // that would give four.
  EXPECT_EQ(listener.updates, 2);
}

TEST_F(VothRoomEtcTest, MessagePanelSlidesTheMessagePartUpForThePartner) {
  m_host->setViewType(Views::kViewMessage);
  CCBPartsVothMessage* panel = m_host->getMessageNode();
  ASSERT_NE(panel, nullptr);
  panel->setData(4321);
  // The partner's id is stored in the shared game data as well as in the message part, and the two
  // have to agree.
  EXPECT_EQ(Data::GameDataManager::sharedManager()->getMessageTargetUserId(), 4321);
  ASSERT_EQ(panel->getMessageNode()->getChildren()->count(), 1u);
  auto* message = dynamic_cast<CCBSceneMessage*>(panel->getMessageNode()->getChildren()->objectAtIndex(0));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getPartnerUserId(), 4321);
  // The part starts one content height below its place: its layout is 400 high, so y is −400.
  // After the slide it rests at 0.
  EXPECT_FLOAT_EQ(message->getPosition().y, -400);
  testsupport::advanceSeconds(CCBPartsVothMessage::kSlideSeconds + 0.05f);
  EXPECT_FLOAT_EQ(message->getPosition().y, 0);
}

TEST_F(VothRoomEtcTest, ProfileComesFromThePopupPanelsOrNotAtAll) {
  m_host->setViewType(Views::kViewOtherUserInfo);
  CCBPartsVothOtherUserInfo* panel = m_host->getOtherUserInfoNode();
  ASSERT_NE(panel, nullptr);
  // Drops whatever showing the panel logged, so that the single line counted below comes from
  // setData.
  engine::LogRecorder::getInstance()->clear();
  panel->setData(77);
  // The user id is stored even though no profile could be made; the failure shows as an empty node
  // and one log line naming the kind.
  EXPECT_EQ(Data::GameDataManager::sharedManager()->getMyDataUserId(), 77);
  EXPECT_EQ(panel->getUserInfoNode()->getChildrenCount(), 0u);
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining(CCBPartsVothOtherUserInfo::kProfileKind), 1u);

  int made = 0;
  // Registering under the same kind replaces the empty function from SetUp. The counter tells how
  // often the panel asks for a profile.
  PopupPanels::add(CCBPartsVothOtherUserInfo::kProfileKind, [&made](const PopupPanelArgs&) -> CCNode* {
    ++made;
    return CCNode::create();
  });
  panel->setData(78);
  panel->setData(79);  // replaces the profile
  // Two builds but one child: setData makes a new profile for each user and takes the former one
  // away, and the stored id follows the last call.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(panel->getUserInfoNode()->getChildrenCount(), 1u);
  EXPECT_EQ(Data::GameDataManager::sharedManager()->getMyDataUserId(), 79);
}

}  // namespace
}  // namespace minivothtest
