// @file The chat over a zoomed student: lines typed in the window through the real touch dispatcher, the chip, the time choice and its answers, and the reward and acceptance popups that restart the place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerAppointmentAccept.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerSchoolMapReward.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBase.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChat.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipe.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MAppointmentReward.h"
#include "data/master/school/MAppointmentTime.h"
#include "data/master/school/MChatAnimation.h"
#include "data/master/school/MChatAppointment.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MSerif.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Plays whole chats over a student and checks the lines, the figure's moves, the time choice and
// the popups at the end. SetUp() writes the layouts and linked master rows, speaker() puts a
// student with its figure on the running scene, and open() starts a chat over it. Taps then drive
// the chat, and stepped frames let its animations run. A chat ends in one of two ways: it tells
// Owner, or it shows a popup whose closing asks for the next scene. The tests check that the other
// way was not taken.
constexpr int kHour = 3600;
// The group numbers tie the typed lines to the appointment rows: appointment 5 opens with group
// 200, goes on to 300 once a time is accepted, and to 400 when the limit refuses it.
constexpr int kPlainGroup = 100;
constexpr int kChoiceGroup = 200;
constexpr int kAcceptedGroup = 300;
constexpr int kFailedGroup = 400;
constexpr int kAppointmentId = 5;
// Away from the rows of the time choice: the invitation test taps here three times and no time
// gets chosen.
const CCPoint kTapPoint(20, 20);

// Ends are counted instead of flagged, so a chat that reports its end twice is noticed.
struct Owner : CCBPartsSchoolMapPlaceChatDelegate {
  int ended { 0 };
  std::vector<std::pair<int, int>> chosen;
  void endChat(CCBPartsSchoolMapPlaceCharacter*) override { ++ended; }
  void selectedAppointmentTimeId(int chatId, int timeId) override { chosen.emplace_back(chatId, timeId); }
};

// Searches depth first and tests the node itself before its children, so the first match in child
// order wins. A null node, a missing child array or no match at all gives null.
template <class T>
T* findIn(CCNode* node) {
  if (!node) return nullptr;
  if (auto* found = dynamic_cast<T*>(node)) return found;
  CCArray* children = node->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (T* found = findIn<T>(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return found;
  }
  return nullptr;
}

// Adds one line of a chat. The action moves the student's figure, the other action brings in the
// chip or the time choice, and an empty string stands for no action. The number sets the line's
// place in its group.
void line(int group, int number, const char* action, const char* other, const char* serif, int face = 1) {
  MChatAnimation row;
  row.chatAnimationGroupId = group;
  row.internalNumber = number;
  row.faceType = face;
  putText(row.actionType, action);
  putText(row.otherActionType, other);
  putText(row.serif, serif);
  testsupport::insertRow(row);
}

class PlaceChatTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    writePlaceCharacterLayouts(bundle);
    writeAppointSelectLayout(bundle);
    writeAppointmentAcceptLayout(bundle);
    LayoutBuilder().root(LayoutNode("CCBPartsCommonChara")).writeTo(bundle, "CCBPartsCommonChara.ccbi");
    writeMessageWindowLayout(bundle);
    // The window sits inside the chat's own layout, while the two nodes start empty: one takes the
    // reward banner, the other the time choice.
    LayoutNode chat("CCBPartsSchoolMapPlaceChat");
    chat.child(testsupport::documentSubFile("ccbMsgWindow", "CCBPartsNovelMsgWindow.ccbi").position(160, 60))
        .child(layoutMember("CCNode", "ccbNodeItemWipe_"))
        .child(layoutMember("CCNode", "ccbNodeAppointSelect_"));
    LayoutBuilder().root(chat).writeTo(bundle, "CCBPartsSchoolMapPlaceChat.ccbi");
    LayoutNode reward("CCBPartsContainerSchoolMapReward");
    reward.child(layoutLabel("ccbLabelReward_"));
    LayoutBuilder().root(reward).writeTo(bundle, "CCBPartsContainerSchoolMapReward.ccbi");
    devlayouts::popupMaster().writeTo(bundle, "CCBPartsSmallPopup.ccbi");
    devlayouts::popupButton().writeTo(bundle, "CCBPartsPopupButton.ccbi");
    devlayouts::popupContainer().writeTo(bundle, "CCBPartsPopupContainer.ccbi");

    testsupport::createMasterTable<MSerif>();
    testsupport::createMasterTable<MChatAnimation>();
    testsupport::createMasterTable<MAppointment>();
    testsupport::createMasterTable<MAppointmentReward>();
    testsupport::createMasterTable<MAppointmentTime>();
    testsupport::createMasterTable<MChatAppointment>();
    // Long lines, so that they are still being typed when the test taps.
    line(kPlainGroup, 1, "CenterToLeft", "", "こんにちは、今日はいい天気だね。図書室へ行こうよ。", 2);
    line(kPlainGroup, 2, "", "ChipIn", "これをあげる。大事に使ってね。また明日も会おうね。", 3);
    // The choice comes in with the group's only line, so there is no later line that a tap could
    // reach while the choice is open.
    line(kChoiceGroup, 1, "CenterToRight", "AppointSelectIn", "いつ会えるかな?時間を選んでほしいな。待ってるよ。");
    line(kAcceptedGroup, 1, "", "", "約束だよ。忘れないでね。ちゃんと待っているからね。");
    line(kFailedGroup, 1, "", "", "もう約束がいっぱいみたい。また今度誘うね。ごめんね。");
    // The rows form a chain: appointment 5 names reward group 50, whose single row offers time 12
    // and the chat group 300 that follows it.
    MAppointment appointment;
    appointment.appointmentId = kAppointmentId;
    appointment.chatAnimationGroupId = kChoiceGroup;
    appointment.failedChatAnimatilnGroupId = kFailedGroup;
    appointment.appointmentRewardGroupId = 50;
    testsupport::insertRow(appointment);
    MAppointmentReward meeting;
    meeting.appointmentRewardGroupId = 50;
    meeting.appointmentTimeId = 12;
    meeting.chatAnimationGroupId = kAcceptedGroup;
    testsupport::insertRow(meeting);
    // The value 30 becomes the choice's row text "30分後", so it is a wait in minutes.
    MAppointmentTime time;
    time.appointmentTimeId = 12;
    time.wateTime = 30;
    testsupport::insertRow(time);
    // The two names differ so that a test can tell which one the message window shows; it is the
    // full one.
    MCharacter alice;
    alice.characterId = 31;
    putText(alice.name, "アリス");
    putText(alice.shortName, "アリ");
    testsupport::insertRow(alice);

    MChatDetail detail;
    detail.chatId = 7;
    detail.chip = 1;
    detail.startTime = 9 * kHour;
    detail.endTime = 10 * kHour;
    Data::SchoolDataWork().setMChatDetail(detail);
    normalZone(3, 9 * kHour, 11 * kHour, "daytime");
    // This window runs to 12:00, longer than the chip's, which ends at 10:00.
    MChatAppointment invitation;
    invitation.chatId = 8;
    invitation.startTime = 9 * kHour;
    invitation.endTime = 12 * kHour;
    Data::SchoolDataWork().setMChatAppointment(invitation);
    // 09:30 is second 34200, inside the chip's window, the time zone and the invitation's window
    // alike.
    setNowJst("2020-06-15T09:30:00");
    record();
  }

  void TearDown() override {
    // Chats on the scene hold a pointer to m_owner, so they have to go before the fixture and its
    // members do.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  static CCScene* running() { return CCDirector::sharedDirector()->getRunningScene(); }

  // Makes a student that is ready to speak. The figure is created once the part is on the scene,
  // and its first fade is waited out so that it does not run into the moves the tests measure.
  // Returns null when the layout cannot be built.
  CCBPartsSchoolMapPlaceCharacter* speaker(int chatId, int status, int chip = 0) {
    CCBPartsSchoolMapPlaceCharacter* part = CCBPartsSchoolMapPlaceCharacter::createFromCCB();
    if (!part) return nullptr;
    Data::SchoolMapCharacterData data;
    data.chat.chatId = chatId;
    data.chat.characterId = 31;
    data.chat.faceType = 1;
    data.chat.normalTimeZoneId = 3;
    data.characterStatus = status;
    data.chipCount = chip;
    data.appointmentId = kAppointmentId;
    part->setCharacterData(data);
    running()->addChild(part);
    part->createChara();
    testsupport::advanceSeconds(0.4f);  // the first fade
    return part;
  }

  // A chat of the group opened for the speaker and shown as the place does once zoomed.
  CCBPartsSchoolMapPlaceChat* open(CCBPartsSchoolMapPlaceCharacter* who, int group, int mode,
                                   const std::vector<Work::Reward>& rewards = {}) {
    CCBPartsSchoolMapPlaceChat* chat = CCBPartsSchoolMapPlaceChat::createFromCCB();
    if (!chat) return nullptr;
    running()->addChild(chat);
    // Owner, rewards, mode and speaker are all set before the group is given and the chat started,
    // because the first line already depends on them: it moves the speaker and may open the
    // choice.
    chat->setOwner(&m_owner);
    chat->setRewards(rewards);
    chat->setChatMode(mode);
    chat->setSpeaker(who);
    chat->initChat(group);
    chat->setVisible(true);
    // The taps come through the touch dispatcher, so the chat hears none of them until touch is
    // enabled.
    chat->setTouchEnabled(true);
    chat->start();
    // Long enough for the window to open, yet too short for the first line to finish typing; the
    // tests count on finding it incomplete.
    testsupport::advanceSeconds(0.25f);  // the window's "In"
    return chat;
  }

  // Gives the full text of the current line even while it is still being typed, so it tells which
  // line is up but not how far it has come. A missing window gives a text that no line equals.
  static std::string shown(CCBPartsSchoolMapPlaceChat* chat) {
    CCBPartsNovelMsgWindow* window = chat->getMessageWindow();
    return window && window->getMessageText() ? window->getMessageText()->getMessage() : "<no window>";
  }

  static void tap() { testsupport::TouchSimulator().tap(kTapPoint); }

  // Looks only at the scene's direct children. The pointers are not retained, so after a popup is
  // closed the list has to be fetched again.
  static std::vector<CCBPartsPopupMaster*> popups() {
    std::vector<CCBPartsPopupMaster*> found;
    CCArray* children = running()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found.push_back(popup);
    }
    return found;
  }

  testsupport::ScopedFileSandbox m_sandbox;
  Owner m_owner;
};

TEST_F(PlaceChatTest, APlainChatTypesItsLinesAndEndsWithItsOwner) {
  CCBPartsSchoolMapPlaceCharacter* student = speaker(9, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT);
  ASSERT_NE(nullptr, student);
  ASSERT_NE(nullptr, student->getFigure());
  CCBPartsSchoolMapPlaceChat* chat = open(student, kPlainGroup, CCBPartsSchoolMapPlaceChat::kChatModePlain);
  ASSERT_NE(nullptr, chat);
  // A lower priority number is served first, so a popup gets its touches ahead of the chat.
  EXPECT_EQ(Util::getPopupToucnPriority() + 2, chat->getTouchPriority());
  EXPECT_STREQ("アリス", chat->getMessageWindow()->getLabelName()->getString());
  EXPECT_EQ("こんにちは、今日はいい天気だね。図書室へ行こうよ。", shown(chat));
  // Face 2 comes from the first line's row; the student itself was set up with face 1.
  EXPECT_EQ(2, student->getFigure()->getFace());
  EXPECT_FALSE(chat->getMessageWindow()->isComplete());

  tap();  // completes the typing, the line stays
  EXPECT_TRUE(chat->getMessageWindow()->isComplete());
  // The index is 1 while the first line is showing, so it counts the lines already begun. The tap
  // that completed the typing did not move it.
  EXPECT_EQ(1, chat->getLineIndex());
  testsupport::advanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(-80, student->getFigure()->getPositionX()) << "CenterToLeft";

  // Each line takes two taps, one to complete it and one to leave it, so this chat of two lines
  // ends on the fourth.
  tap();
  EXPECT_EQ("これをあげる。大事に使ってね。また明日も会おうね。", shown(chat));
  tap();
  EXPECT_EQ(0, m_owner.ended);
  tap();  // past the last line
  EXPECT_EQ(1, m_owner.ended);
  testsupport::advanceSeconds(0.6f);
  EXPECT_FALSE(chat->getMessageWindow()->isVisibleWindow()) << "closed";
  EXPECT_FLOAT_EQ(0, student->getFigure()->getPositionX()) << "back home";
  EXPECT_EQ(1, student->getFigure()->getFace()) << "the record's face again";
  // The chat is still on the scene after its end, so it has to ignore taps by itself; otherwise
  // the owner would be told twice.
  tap();
  EXPECT_EQ(1, m_owner.ended) << "later taps do nothing";
  EXPECT_TRUE(popups().empty());
}

TEST_F(PlaceChatTest, AChipChatEndsInTheRewardPopupWhoseCloseRestartsThePlaceAfterATenthOfASecond) {
  CCBPartsSchoolMapPlaceCharacter* student = speaker(7, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT, 1);
  ASSERT_TRUE(student->isRewordChip());
  // Each reward gives its count and then its type. The popup writes one line per entry, and { 0,
  // 17, 0 } becomes a line without a number.
  CCBPartsSchoolMapPlaceChat* chat =
      open(student, kPlainGroup, CCBPartsSchoolMapPlaceChat::kChatModePlain, { { 500, 10, 0 }, { 3, 40, 0 }, { 0, 17, 0 } });
  tap();
  tap();  // the ChipIn line
  // The chip leaves the student as soon as the second line starts, not when the chat ends.
  EXPECT_FALSE(student->isRewordChip());
  tap();
  tap();
  // With rewards to show, the owner is not told of the end; the popup takes over and leads to the
  // next scene.
  EXPECT_EQ(0, m_owner.ended);
  std::vector<CCBPartsPopupMaster*> shownPopups = popups();
  ASSERT_EQ(1u, shownPopups.size());
  EXPECT_EQ(CCBPartsSchoolMapPlaceChat::kRewardPopupTag, shownPopups[0]->getTag());
  CCBPartsContainerSchoolMapReward* body = findIn<CCBPartsContainerSchoolMapReward>(shownPopups[0]);
  ASSERT_NE(nullptr, body);
  EXPECT_STREQ("500ゴールド獲得!\nチップ x 3獲得!\nメダル獲得!", body->getRewardLabel()->getString());

  // Lets the popup finish opening before its button is pressed.
  testsupport::advanceSeconds(0.5f);
  // Noted before the press, so that the check after closing can show that no scene was asked for
  // yet.
  const int before = SceneManager::getInstance()->getNextSceneId();
  shownPopups[0]->pressedNeutralButton();
  // Stepping one frame at a time stops right where the popup disappears; a larger step could run
  // past the tenth of a second being measured. The limit of 120 frames keeps a popup that does not
  // close from hanging the test.
  for (int frame = 0; frame < 120 && !popups().empty(); ++frame) testsupport::advanceFrames(1);
  ASSERT_TRUE(popups().empty());
  EXPECT_EQ(before, SceneManager::getInstance()->getNextSceneId()) << "not before a tenth of a second";
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId());
  (void)chat;
}

TEST_F(PlaceChatTest, AnInvitationWaitsForItsChoiceThenPlaysTheMeetingChatAndTheAcceptancePopup) {
  CCBPartsSchoolMapPlaceCharacter* student = speaker(8, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER);
  // Opened only to measure the window's normal height. It is removed before the real chat opens,
  // or both would receive the taps.
  CCBPartsSchoolMapPlaceChat* plain = open(student, kChoiceGroup, CCBPartsSchoolMapPlaceChat::kChatModePlain);
  const float plainY = plain->getMessageWindow()->getPositionY();
  plain->removeFromParent();
  CCBPartsSchoolMapPlaceChat* chat = open(student, kChoiceGroup, CCBPartsSchoolMapPlaceChat::kChatModeInvitation);
  EXPECT_FLOAT_EQ(plainY + 40, chat->getMessageWindow()->getPositionY()) << "raised for the choice";
  CCBPartsSchoolAppointSelectBase* choice = chat->getAppointSelect();
  ASSERT_NE(nullptr, choice);
  EXPECT_EQ(chat->getAppointSelectNode(), choice->getParent());
  EXPECT_STREQ("30分後", choice->getRow(0).title->getString());
  // The first tap completes the typing; the next two would leave the line and end the chat if the
  // open choice did not hold it.
  tap();
  tap();
  tap();
  EXPECT_EQ(1, chat->getLineIndex()) << "the choice is waited for";
  EXPECT_EQ(0, m_owner.ended);

  chat->appointmentAcceptChangeChat({});
  EXPECT_FALSE(chat->isAccepted()) << "no answer counts before a choice";
  // This tap goes to the centre of the row's button, so the choice is made through the dispatcher
  // as well. The owner hears the chat id 8 together with the time id 12.
  testsupport::TouchSimulator().tap(testsupport::TouchSimulator::worldCenterOf(choice->getRow(0).button.get()));
  ASSERT_EQ((std::vector<std::pair<int, int>> { { 8, 12 } }), m_owner.chosen);

  Work::MapAppointmentAcceptParam answer;
  // The clock stands at 09:30, so this end lies 30 minutes back and the popup must show zero, not
  // a negative time. Had it counted to the valid end at 11:00, it would show one hour and 30
  // minutes.
  answer.appointmentEndDatetime = "2020-06-15T09:00:00";  // Japan time: already passed
  answer.validEndDateTime = "2020-06-15T11:00:00";
  chat->appointmentAcceptChangeChat(answer);
  EXPECT_TRUE(chat->isAccepted());
  // The answer itself switches to the lines of group 300; no tap is needed.
  EXPECT_EQ("約束だよ。忘れないでね。ちゃんと待っているからね。", shown(chat));
  tap();
  tap();
  EXPECT_EQ(0, m_owner.ended);
  // Together with the 0.3 seconds below this makes 1.1, so the two checks lie on either side of
  // the one-second wait.
  testsupport::advanceSeconds(0.8f);
  EXPECT_FLOAT_EQ(300, student->getFigure()->getPositionX()) << "walks out";
  EXPECT_TRUE(popups().empty()) << "the acceptance waits a second";
  testsupport::advanceSeconds(0.3f);
  std::vector<CCBPartsPopupMaster*> shownPopups = popups();
  ASSERT_EQ(1u, shownPopups.size());
  EXPECT_EQ(CCBPartsSchoolMapPlaceChat::kAcceptPopupTag, shownPopups[0]->getTag());
  CCBPartsContainerAppointmentAccept* body = findIn<CCBPartsContainerAppointmentAccept>(shownPopups[0]);
  ASSERT_NE(nullptr, body);
  EXPECT_STREQ("残り 0時間0分0秒", body->getEndTimeLabel()->getString());

  testsupport::advanceSeconds(0.5f);
  shownPopups[0]->pressedNeutralButton();
  for (int frame = 0; frame < 120 && !popups().empty(); ++frame) testsupport::advanceFrames(1);
  // Checked without any further time, unlike the reward popup, which waits a moment after closing.
  EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId()) << "at once";
}

TEST_F(PlaceChatTest, CancellingOrTheLimitErrorTakesTheChoiceAway) {
  CCBPartsSchoolMapPlaceCharacter* student = speaker(8, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER);
  CCBPartsSchoolMapPlaceChat* cancelled = open(student, kChoiceGroup, CCBPartsSchoolMapPlaceChat::kChatModeInvitation);
  ASSERT_NE(nullptr, cancelled->getAppointSelect());
  cancelled->appointmentCancelChat();
  // Cancelling starts the choice's way out, and the end is reported only after that; the 0.3
  // seconds below cover it.
  EXPECT_EQ(0, m_owner.ended) << "the choice goes out first";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1, m_owner.ended);
  EXPECT_EQ(nullptr, cancelled->getAppointSelect());
  EXPECT_EQ(0u, cancelled->getAppointSelectNode()->getChildrenCount());
  // Both chats report to the same owner and would both hear the taps, so the first one leaves the
  // scene.
  cancelled->removeFromParent();

  CCBPartsSchoolMapPlaceChat* refused = open(student, kChoiceGroup, CCBPartsSchoolMapPlaceChat::kChatModeInvitation);
  testsupport::advanceSeconds(0.6f);
  // Asserted so that the later return to 0 is known to be a real move and not a figure that never
  // left its place.
  ASSERT_FLOAT_EQ(80, student->getFigure()->getPositionX()) << "CenterToRight";
  refused->appointmentAcceptOverErrorChangeChat();
  EXPECT_EQ("もう約束がいっぱいみたい。また今度誘うね。ごめんね。", shown(refused));
  testsupport::advanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(0, student->getFigure()->getPositionX());
  EXPECT_EQ(nullptr, refused->getAppointSelect());
  tap();
  tap();
  // One end comes from the cancelled chat and one from this one, so the refusal went to the owner
  // and opened no popup.
  EXPECT_EQ(2, m_owner.ended) << "a refusal is not an acceptance";
  EXPECT_TRUE(popups().empty());
}

TEST_F(PlaceChatTest, MissingLinesEndOnTheFirstTapAndAKeptAppointmentEndsInItsRewards) {
  CCBPartsSchoolMapPlaceCharacter* idle = speaker(9, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT);
  // No row belongs to group 999. With nothing to type, a single tap is enough to end the chat.
  CCBPartsSchoolMapPlaceChat* empty = open(idle, 999, CCBPartsSchoolMapPlaceChat::kChatModePlain);
  EXPECT_TRUE(empty->getLines().empty());
  tap();
  EXPECT_EQ(1, m_owner.ended);
  empty->removeFromParent();

  CCBPartsSchoolMapPlaceCharacter* due = speaker(6, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED);
  CCBPartsSchoolMapPlaceChat* kept =
      open(due, kAcceptedGroup, CCBPartsSchoolMapPlaceChat::kChatModePlain, { { 2, 11, 0 } });
  tap();
  tap();
  // Still the count from the empty chat: the one with rewards ends in its popup and does not
  // report to the owner.
  EXPECT_EQ(1, m_owner.ended);
  std::vector<CCBPartsPopupMaster*> shownPopups = popups();
  ASSERT_EQ(1u, shownPopups.size());
  EXPECT_EQ(CCBPartsSchoolMapPlaceChat::kRewardPopupTag, shownPopups[0]->getTag());
  EXPECT_STREQ("2コイン獲得!", findIn<CCBPartsContainerSchoolMapReward>(shownPopups[0])->getRewardLabel()->getString());
  // True although no time was chosen here: for a student whose appointment was already accepted,
  // the chat counts as accepted too.
  EXPECT_TRUE(kept->isAccepted());
}

TEST_F(PlaceChatTest, ABannerUnderTheChatLeavesWhenItsRewardOutEnds) {
  // SetUp() writes no layout for the banner, so the chats in the other tests run without this
  // file.
  LayoutNode banner("CCBPartsSchoolMapPlaceChatItemWipe");
  banner.child(layoutMember("CCSprite", "ccbSpriteRewardItem")).child(layoutMember("CCSprite", "ccbSpriteRewardItemFrame"));
  LayoutBuilder().sequence("RewardIn", 0.2f).sequence("RewardOut", 0.2f).root(banner)
      .writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapPlaceChatItemWipe.ccbi");
  // The chat is held here because it joins the scene only after the banner has been put into it.
  engine::RetainPtr<CCBPartsSchoolMapPlaceChat> chat(CCBPartsSchoolMapPlaceChat::createFromCCB());
  ASSERT_NE(nullptr, chat.get());
  CCBPartsSchoolMapPlaceChatItemWipe* wipe = CCBPartsSchoolMapPlaceChatItemWipe::createFromCCB();
  ASSERT_NE(nullptr, wipe);
  chat->getItemWipeNode()->addChild(wipe);
  running()->addChild(chat.get());
  wipe->playAnimation("RewardIn");
  // Each sequence lasts 0.2 seconds, so 0.3 lets it end; the banner has to outlast the end of
  // "RewardIn" and go at the end of "RewardOut".
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1u, chat->getItemWipeNode()->getChildrenCount()) << "only RewardOut takes it away";
  wipe->playAnimation("RewardOut");
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0u, chat->getItemWipeNode()->getChildrenCount());
}

}  // namespace
}  // namespace schoolmaptest
