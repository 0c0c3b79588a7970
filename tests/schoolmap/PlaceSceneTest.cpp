// @file The place scene 5002: students by count and parity, the clamped parallax scroll and its balloon, invitations against the appointment maximum, the accept request and its errors, neighbouring places, the status refresh and the time-zone change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChat.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherControl.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/schoolMap/CCBSceneSchoolMapPlace.h"
#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MChatAnimation.h"
#include "data/master/school/MPlace.h"
#include "data/master/school/MSerif.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tools/dev-layouts/SchoolMapPlaceDevLayouts.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Scene = CCBSceneSchoolMapPlace;

// SetUp creates the places kPlace to kPlace + 2 in area kArea, so 101 and 102 are the neighbours
// of place 100. Tests that need a different place add their own row under an id outside this
// range, 200 or 300.
constexpr int kPlace = 100;
constexpr int kArea = 10;
// Ties invited() to the MAppointment row from SetUp; that row names the chat groups for the
// question and for the failure, so both must use this id.
constexpr int kAppointmentId = 5;

// The label under `node` showing `text`, or null.
CCNode* findLabel(CCNode* node, const std::string& text) {
  // The node itself is tested before its children, so the search runs depth first and stops at the
  // first match. A null node fails the cast here and has no children below, which makes null a
  // valid argument.
  if (auto* label = dynamic_cast<CCLabelTTF*>(node)) {
    if (text == label->getString()) return label;
  }
  CCArray* children = node ? node->getChildren() : nullptr;
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    // A child that is not a CCNode turns into null here, and the recursion answers null for it, so
    // the loop simply goes on to the next one.
    if (CCNode* found = findLabel(dynamic_cast<CCNode*>(children->objectAtIndex(i)), text)) return found;
  }
  return nullptr;
}

// Gives an empty string for a missing manager or when no sequence has a name to report. Building a
// std::string from a null pointer is undefined, and this way a comparison in a test fails with a
// readable value instead.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Fixture with one area of three open places, seven chat rows of one character and one
// appointment. A test fills the work record first, with students() and the fields of record(), and
// calls enter() afterwards, because the scene is built from that record.
class PlaceSceneTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    for (const auto& [name, layout] : devlayouts::schoolMapPlaceLayouts()) layout.writeTo(bundle, name);
    // An empty root is enough for the character figure: the tests look at the position, scale and
    // balloon of the student part around it, not at the figure.
    LayoutBuilder().root(LayoutNode("CCBPartsCommonChara")).writeTo(bundle, "CCBPartsCommonChara.ccbi");
    writeMessageWindowLayout(bundle);

    testsupport::createMasterTable<MSerif>();
    testsupport::createMasterTable<MChatAnimation>();
    testsupport::createMasterTable<MAppointment>();
    normalZone(3, 0, 86399, "daytime");
    oneMapOneArea();
    testsupport::createMasterTable<MCharacterStandImage>();
    // The display numbers 1, 2 and 3 give the places their order, and having three of them keeps
    // the previous and the next neighbour of kPlace distinct.
    for (int n = 0; n < 3; ++n) {
      MPlace row = place(kPlace + n, kArea, 1, "2000-01-01T00:00:00");
      row.dispNo = n + 1;
      putText(row.backgroundImagePath, "place");
      testsupport::insertRow(row);
    }
    MCharacter alice;
    alice.characterId = 31;
    putText(alice.name, "アリス");
    testsupport::insertRow(alice);
    // Group 200 is the question of an invitation and group 400 its failure line. The appointment
    // row below refers to both, and the tests recognise the failure chat by the text of group 400.
    for (auto [group, text] : { std::pair<int, const char*> { 200, "いつ会える?" }, { 400, "もう約束がいっぱいみたい。" } }) {
      MChatAnimation line;
      line.chatAnimationGroupId = group;
      line.internalNumber = 1;
      putText(line.serif, text);
      testsupport::insertRow(line);
    }
    MSerif serif;
    serif.serifGroupId = 40;
    serif.internalNumber = 1;
    putText(serif.serif, "やあ");
    testsupport::insertRow(serif);
    // Every student's chat row at once: the school tables are read once.
    for (int id = 1; id <= 7; ++id) {
      MChat row = chat(id, kPlace, 31);
      row.serifGroupId = 40;
      testsupport::insertRow(row);
    }
    MAppointment appointment;
    appointment.appointmentId = kAppointmentId;
    appointment.chatAnimationGroupId = 200;
    appointment.failedChatAnimatilnGroupId = 400;
    testsupport::insertRow(appointment);
    setNowUtc("2020-06-15T09:30:00");
    // The scene takes its map, area and place from this record. Tests for other places overwrite
    // the selection before they call enter().
    Data::SchoolMapGameData* handOver = record();
    handOver->activeMapId = 1;
    handOver->selectAreaId = kArea;
    handOver->selectPlaceId = kPlace;
  }

  void TearDown() override {
    // Takes down the place scene and a popup that may still hang beside it while the base
    // fixture's set-up still stands; the base TearDown has to come second.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  // `count` idle students at the place (chats 1.. of character 31).
  void students(int count, int placeId = kPlace) {
    // Ids start at 1 to match the chat rows from SetUp, so a count of up to 7 is backed by master
    // data.
    Work::PlaceInfo info;
    info.placeId = placeId;
    for (int id = 1; id <= count; ++id) {
      Work::MapChat waiting;
      waiting.chatId = id;
      waiting.chatType = "NOTHING";
      info.chatList.push_back(waiting);
    }
    // Replaces the whole list, so a second call in the same test leaves no students from the first
    // one behind.
    record()->placeInfoList = { info };
  }

  // Attaches a new scene to the running one and steps two frames so that it can build itself. It
  // returns null on failure because the fatal gtest assertions need a void function; the callers
  // assert on the result.
  Scene* enter() {
    Scene* scene = Scene::createFromCCB();
    if (!scene) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
    testsupport::advanceFrames(2);
    return scene;
  }

  // An offer from character 31 for the fixture's appointment. Chat id 8 lies outside the ids 1 to
  // 7 that students() hands out, so it cannot be confused with a waiting student's own chat.
  static Data::SchoolMapCharacterData invited() {
    Data::SchoolMapCharacterData data;
    data.chat.chatId = 8;
    data.chat.characterId = 31;
    data.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER;
    data.appointmentId = kAppointmentId;
    return data;
  }

  // Opens the student's invitation and checks the state and chat mode it leads to.
  void expectInvitation(int state, int mode) {
    // The caller must have put at least one student in the record, as the first one is taken below
    // without a check on the size.
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    CCBPartsSchoolMapPlaceCharacter* student = scene->getStudents()[0].get();
    scene->startAppointmentBefore(invited(), student);
    // Checked before a frame has passed: the decision between choice and failure falls inside
    // startAppointmentBefore itself, not at the end of the zoom.
    EXPECT_EQ(state, scene->getState());
    ASSERT_NE(nullptr, scene->getChat());
    EXPECT_EQ(mode, scene->getChat()->getChatMode());
    testsupport::advanceSeconds(0.6f);  // the zoom, then the window's "In"
    // Each opening state has its own shown state. The failure path ends as an ordinary chat, the
    // other one as an invitation that waits for a time.
    EXPECT_EQ(state == Scene::kStateChatOpening ? Scene::kStateChatShown : Scene::kStateInvitationShown, scene->getState());
    EXPECT_TRUE(scene->getChat()->isVisible());
    EXPECT_FLOAT_EQ(1.2f, student->getScale());
    if (state == Scene::kStateChatOpening) {
      EXPECT_EQ("もう約束がいっぱいみたい。", scene->getChat()->getMessageWindow()->getMessageText()->getMessage());
    }
    // Opening an invitation sends nothing to the server on either path; the accept request goes
    // out with the chosen time, as a later test shows.
    EXPECT_EQ(0u, m_server.sendCount(pathOf(Work::SchoolWork::kApiMapAppointmentAccept)));
  }

  // gtest builds a new fixture object for each test, so a layout that one test writes into its
  // bundle goes to that test's own sandbox. As a member it also outlives TearDown.
  testsupport::ScopedFileSandbox m_sandbox;
};

TEST_F(PlaceSceneTest, TheFeatureRegistersTheSceneLoader) {
  // The loader is removed first, so finding it afterwards proves that registerFeature put it there
  // and not some earlier registration in the same process.
  SceneLoaderRegistry::remove("CCBSceneSchoolMapPlace");
  SchoolMapFeature::registerFeature();
  EXPECT_NE(nullptr, SceneLoaderRegistry::find("CCBSceneSchoolMapPlace"));
}

TEST_F(PlaceSceneTest, StudentsStandByCountAndParityAndAtMostSixAreShown) {
  // Students are placed outwards in steps of 140, right before left. An odd count starts at 440:
  // 440, 580, 300. An even count starts at 360: 360, 500, 220, 640, 80, 780. Seven students are
  // cut to six before the parity is taken, which is why that case starts at 360 and not at 440.
  // The side of -1 for zero students is not read.
  struct Case {
    int count;
    std::vector<float> xs;
    int firstSide;
  } cases[] = {
    { 0, {}, -1 },
    { 3, { 440, 580, 300 }, CCBPartsSchoolMapPlaceCharacter::kFukidashiCenter },
    { 4, { 360, 500, 220, 640 }, CCBPartsSchoolMapPlaceCharacter::kFukidashiRight },
    { 7, { 360, 500, 220, 640, 80, 780 }, CCBPartsSchoolMapPlaceCharacter::kFukidashiRight },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    students(c.count);
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    // Fatal on purpose: the loop below indexes the students by the number of expected positions
    // and would run past the end of a shorter list.
    ASSERT_EQ(c.xs.size(), scene->getStudents().size());
    for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(c.xs[i], scene->getStudents()[i]->getPositionX()) << i;
    if (c.count == 0) {
      EXPECT_EQ("NoCharacter", running(scene->getAnimationManager()));
    } else {
      const float balloonX = scene->getStudents()[0]->getBalloonNode()->getPositionX();
      // The balloon's x is relative to its student: 0 when centred, 70 when it leans to the right.
      // In an even row the first student stands left of the middle, so its balloon leans right.
      EXPECT_FLOAT_EQ(c.firstSide == CCBPartsSchoolMapPlaceCharacter::kFukidashiCenter ? 0 : 70, balloonX);
      // All students share character 31, yet the queue holds one entry for each of them, so
      // requests are not merged by character.
      EXPECT_EQ(c.xs.size(), scene->getDownloadQueue().size()) << "no stand image here: every figure is fetched";
    }
    EXPECT_TRUE(scene->getFooter()->getRightButton()->isEnabled()) << "three places in the area";
    // Without this the scenes of the earlier cases would stay attached and go on running beside
    // the next one.
    scene->removeFromParent();
  }
}

TEST_F(PlaceSceneTest, TheScrollStaysInItsRangeMovesTheLayersByTheirFactorsAndEndsOnTheNearestBalloon) {
  students(3);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  CCBPartsScrollTemplateView* view = scene->getScrollView();
  // The scene opens in the middle of its scroll range: halfway between 0 and -540 is -270.
  EXPECT_FLOAT_EQ(-270, view->getContentOffset().x);
  const float bgFactor = scene->getBackgroundFactor();
  EXPECT_FLOAT_EQ(Scene::kDefaultBackgroundWidth * 2 / 1180, bgFactor) << "the placeholder background";
  // The weather moves at a speed halfway between the background and the students, whose own factor
  // is 1. With a background factor of 0.6, for example, it would be 0.6 + 0.4 * 0.5 = 0.8.
  EXPECT_FLOAT_EQ(bgFactor + (1 - bgFactor) * 0.5f, scene->getWeatherFactor());

  // One value beyond each end of the range: 50 is brought back to 0 and -700 to -540.
  view->setContentOffset(CCPoint(50, 0), false);
  EXPECT_FLOAT_EQ(0, view->getContentOffset().x);
  view->setContentOffset(CCPoint(-700, 0), false);
  EXPECT_FLOAT_EQ(-540, view->getContentOffset().x);
  // This offset lies inside the range and is kept as it is. It also sets up the balloon check
  // below, because it puts the middle of the view at 460 in the content, near the student at 440.
  view->setContentOffset(CCPoint(-300, 0), false);
  EXPECT_FLOAT_EQ(-300 * bgFactor, scene->getBackgroundNode()->getPositionX());
  EXPECT_FLOAT_EQ(-300 * scene->getWeatherFactor(), scene->getWeatherNode()->getPositionX());

  // Puts each student back on a neutral sequence, so that a "FukidashiIn" seen below was started
  // by the end of this scroll and not by the scene's entrance.
  for (auto& student : scene->getStudents()) student->getAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
  testsupport::advanceFrames(3);  // the offset has come to rest: the scroll's end
  // d = 160 + 300 − x: 20 for the student at 440 (centred), −120 at 580, 160 at 300.
  CCBPartsSchoolMapPlaceCharacter* nearest = scene->getStudents()[0].get();
  EXPECT_EQ("FukidashiIn", running(nearest->getAnimationManager()));
  EXPECT_FLOAT_EQ(0, nearest->getBalloonNode()->getPositionX());
  // The student at 580 is 120 away, so its balloon must not open along with the nearest one.
  EXPECT_NE("FukidashiIn", running(scene->getStudents()[1]->getAnimationManager()));
}

TEST_F(PlaceSceneTest, WithoutAMaximumEveryInvitationOffersTheTimeChoice) {
  students(1);
  // Nine appointments and no APPOINTMENT_ACCEPT_MAX_COUNT in the config: a missing limit must
  // count as no limit, not as a limit of zero.
  record()->appointmentList.assign(9, Work::MapAppointment {});
  expectInvitation(Scene::kStateInvitationOpening, CCBPartsSchoolMapPlaceChat::kChatModeInvitation);
}

TEST_F(PlaceSceneTest, BelowTheMaximumTheChoiceIsOfferedAndAtItTheFailureChatPlays) {
  students(1);
  // The limit is reached when the number of appointments equals it: with a maximum of 2, one
  // appointment still leaves room and two do not. The entries are default values, so their number
  // decides.
  config("APPOINTMENT_ACCEPT_MAX_COUNT", "2");
  record()->appointmentList.assign(1, Work::MapAppointment {});
  expectInvitation(Scene::kStateInvitationOpening, CCBPartsSchoolMapPlaceChat::kChatModeInvitation);
  // The helper enters a new scene on each call. The first one is removed so that its open chat
  // does not run on beside the second.
  CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  record()->appointmentList.assign(2, Work::MapAppointment {});
  expectInvitation(Scene::kStateChatOpening, CCBPartsSchoolMapPlaceChat::kChatModePlain);
}

TEST_F(PlaceSceneTest, AChosenTimeSendsTheAcceptAndItsErrorsPlayTheFailureOrDropTheChat) {
  students(1);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  CCBPartsSchoolMapPlaceCharacter* student = scene->getStudents()[0].get();
  // The student has to carry the offer as well, not just the call below: the student built from
  // the record holds a plain chat with id 1, while the choice is reported for chat 8.
  student->setCharacterData(invited());
  scene->startAppointmentBefore(invited(), student);
  testsupport::advanceSeconds(0.6f);
  m_server.setReply(pathOf(Work::SchoolWork::kApiMapAppointmentAccept), LoopbackReply::json(apitest::okReply()));
  // Hidden by hand, so that finding it visible after the answer shows that the answer handler did
  // it.
  scene->getAppointmentIcon()->setVisible(false);
  // The first argument is the chat id from invited(), the second the id of the chosen time.
  scene->selectedAppointmentTimeId(8, 12);
  // The buttons are locked as soon as the request is made, before the answer is pumped, so the
  // player cannot leave while it is under way.
  EXPECT_FALSE(scene->getFooter()->getBackButton()->isEnabled());
  EXPECT_FALSE(scene->getFooter()->getStudentsButton()->isEnabled());
  pumpAnswer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(Work::SchoolWork::kApiMapAppointmentAccept)));
  EXPECT_TRUE(scene->getAppointmentIcon()->isVisible()) << "the answer brings the list button back";

  // The error callback is called directly, which needs no failing server reply. Code 20313
  // replaces the invitation with the failure chat of group 400 and keeps a chat open; code 20400
  // removes the chat and returns to idle at once.
  scene->callbackApiMapStatusError(20313, "");
  ASSERT_NE(nullptr, scene->getChat());
  EXPECT_EQ("もう約束がいっぱいみたい。", scene->getChat()->getMessageWindow()->getMessageText()->getMessage());
  scene->callbackApiMapStatusError(20400, "");
  EXPECT_EQ(nullptr, scene->getChat());
  EXPECT_EQ(Scene::kStateIdle, scene->getState());
}

TEST_F(PlaceSceneTest, APlainChatZoomsTheStudentInAndItsEndBringsTheSceneBackToIdle) {
  students(2);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  // The second student is used so that the read flag and the scroll target can be told apart from
  // those of the first. It belongs to chat 2, which is chatList[1] in the record.
  CCBPartsSchoolMapPlaceCharacter* student = scene->getStudents()[1].get();
  Data::SchoolMapCharacterData data = student->getCharacterData();
  scene->startChat(data, student, nullptr);
  EXPECT_EQ(Scene::kStateChatOpening, scene->getState());
  EXPECT_TRUE(record()->placeInfoList[0].chatList[1].chatReadFlg) << "the chat counts as read";
  EXPECT_FALSE(record()->placeInfoList[0].chatList[0].chatReadFlg);
  CCBPartsSchoolMapPlaceChat* first = scene->getChat();
  // Comparing the pointer shows that the running chat was neither replaced nor rebuilt by the
  // refused call.
  scene->startChat(scene->getStudents()[0]->getCharacterData(), scene->getStudents()[0].get(), nullptr);
  EXPECT_EQ(first, scene->getChat()) << "a second chat is refused outside idle";
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(Scene::kStateChatShown, scene->getState());
  // With two students the second stands at 500. The middle of the view is at 160, so the offset
  // becomes 160 - 500 = -340, which is inside the scroll range and not clamped.
  EXPECT_FLOAT_EQ(160 - 500, scene->getScrollView()->getContentOffset().x) << "the student in the middle";

  // Closing takes time as well: the chat is released and the scale is back at 1 after the zoom
  // out, and until then the state stays at closing.
  scene->endChat(student);
  EXPECT_EQ(Scene::kStateChatClosing, scene->getState());
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(Scene::kStateIdle, scene->getState());
  EXPECT_EQ(nullptr, scene->getChat());
  EXPECT_FLOAT_EQ(1.0f, student->getScale());
}

TEST_F(PlaceSceneTest, AKeptAppointmentPlaysItsClearChatWithItsRewardsOnlyForItsOwnChat) {
  // The row reuses chat group 400, so the clear chat is recognised by the same text as the failure
  // chat and needs no line of its own.
  MAppointmentClearAnimation clear;
  clear.appointmentId = kAppointmentId;
  clear.elapsedMinute = 0;
  clear.chatAnimationGroupId = 400;
  Data::SchoolDataWork().setMAppointmentClearAnimation(clear);
  students(2);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  CCBPartsSchoolMapPlaceCharacter* student = scene->getStudents()[0].get();
  Data::SchoolMapCharacterData data = student->getCharacterData();
  // Same appointment and same place, but chat 2 while the student has chat 1. The chat id alone
  // must decide whether the appointment belongs to the student.
  Work::MapAppointment other { 2, kAppointmentId, "2020-06-15T08:00:00", kPlace };
  scene->startAppointmentAfter(data, student, { { 10, 0, 300 } }, { other });
  EXPECT_EQ(Scene::kStateIdle, scene->getState()) << "another student's appointment";
  EXPECT_EQ(nullptr, scene->getChat());

  Work::MapAppointment kept { data.chat.chatId, kAppointmentId, "2020-06-15T08:00:00", kPlace };
  // The foreign entry comes first, so the search has to go past it to find the matching one.
  scene->startAppointmentAfter(data, student, { { 10, 0, 300 } }, { other, kept });
  EXPECT_EQ(Scene::kStateChatOpening, scene->getState());
  ASSERT_NE(nullptr, scene->getChat());
  EXPECT_EQ("300ゴールド獲得!", scene->getChat()->createRewardText());
  // The student cannot be tapped while its clear chat is running.
  EXPECT_FALSE(student->getButton()->isEnabled());
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(Scene::kStateChatShown, scene->getState());
  EXPECT_EQ("もう約束がいっぱいみたい。", scene->getChat()->getMessageWindow()->getMessageText()->getMessage());
}

TEST_F(PlaceSceneTest, TheFooterMovesToTheNeighbouringPlacesAfterTheWipe) {
  students(1);
  struct Case {
    // From the first of three places, Right wraps round to the last one, 102, and Left goes on to
    // the second, 101. The state is named after the opposite side of the button.
    CCBPartsSchoolMapFooter::eFOOTER_ACTION action;
    int state;
    int place;
  } cases[] = {
    { CCBPartsSchoolMapFooter::kActionRight, Scene::kStateMoveLeft, kPlace + 2 },
    { CCBPartsSchoolMapFooter::kActionLeft, Scene::kStateMoveRight, kPlace + 1 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // The case before has moved the selection, so it is set back before the next scene reads it.
    record()->selectPlaceId = kPlace;
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    scene->footerBtnClicked(c.action);
    EXPECT_EQ(c.state, scene->getState());
    EXPECT_EQ(kPlace, record()->selectPlaceId) << "not before the wipe";
    testsupport::advanceSeconds(0.3f);
    EXPECT_EQ(c.place, record()->selectPlaceId);
    // 5002 is the place scene itself: moving to a neighbour means starting the same scene again
    // with the new selectPlaceId, which therefore has to be written first.
    EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId());
    scene->removeFromParent();
  }
}

TEST_F(PlaceSceneTest, TheFooterLeavesForTheMapAndOpensTheStudentList) {
  // The popup's layout is not part of SetUp and must be in the bundle before the footer opens the
  // list.
  LayoutBuilder().sequence("show", 0.2f).sequence("hide", 0.2f).root(LayoutNode("CCBPartsSchoolMapPopupCharacter"))
      .writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapPopupCharacter.ccbi");
  students(1);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  scene->footerBtnClicked(static_cast<CCBPartsSchoolMapFooter::eFOOTER_ACTION>(11));
  EXPECT_EQ(5000, SceneManager::getInstance()->getNextSceneId()) << "the map";
  scene->footerBtnClicked(CCBPartsSchoolMapFooter::kActionStudents);
  // The list hangs on the running scene beside the place scene, not inside it, and is found there
  // by its tag.
  CCNode* popup = CCDirector::sharedDirector()->getRunningScene()->getChildByTag(Scene::kStudentListTag);
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsSchoolMapPopupCharacter*>(popup));
  EXPECT_FALSE(scene->getFooter()->getStudentsButton()->isEnabled());
  // Calls the close callback directly, as the popup's delegate. The popup is gone without a
  // further frame, and the students button works again.
  scene->schoolMapPopupCharacterClosePopupDelegate(dynamic_cast<CCBPartsSchoolMapPopupCharacter*>(popup));
  EXPECT_EQ(nullptr, CCDirector::sharedDirector()->getRunningScene()->getChildByTag(Scene::kStudentListTag));
  EXPECT_TRUE(scene->getFooter()->getStudentsButton()->isEnabled());
}

TEST_F(PlaceSceneTest, OnAScreenTallerThanOnePointSevenTheBarsMoveApart) {
  students(1);
  // The ratio of height to width decides: 1136 / 640 = 1.775 is above 1.7 and moves the bars by 32
  // points, while 960 / 640 = 1.5 leaves them where the layout puts them.
  const struct {
    CCSize frame, design;
    float shift;
  } screens[] = { { CCSize(640, 1136), CCSize(320, 568), 32 }, { CCSize(640, 960), CCSize(320, 480), 0 } };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.design.height);
    // The sizes are set before enter(), because the scene places its bars while it is being built.
    CCEGLView::sharedOpenGLView()->setFrameSize(screen.frame.width, screen.frame.height);
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(screen.design.width, screen.design.height, kResolutionShowAll);
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    using P = devlayouts::SchoolMapPlacePoints;
    // The header and the list button move up by the shift, and the footer and the scroll view move
    // down by the same amount.
    EXPECT_FLOAT_EQ(P::kHeaderY + screen.shift, scene->getHeader()->getPositionY());
    EXPECT_FLOAT_EQ(P::kListIconY + screen.shift, scene->getAppointmentIcon()->getPositionY());
    EXPECT_FLOAT_EQ(P::kFooterY - screen.shift, scene->getFooter()->getPositionY());
    EXPECT_FLOAT_EQ(P::kScrollY - screen.shift, scene->getScrollView()->getPositionY());
    scene->removeFromParent();
  }
  // The view is shared by the whole process, so the usual test screen is restored for the tests
  // that follow.
  CCEGLView::sharedOpenGLView()->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
  CCEGLView::sharedOpenGLView()->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height,
                                                         kResolutionShowAll);
}

TEST_F(PlaceSceneTest, AOnePlaceAreaDisablesTheNextButtons) {
  // A separate area is needed, since kArea already holds three places. The area and the place are
  // both selected below, so the neighbours are looked up in the new area.
  MArea hall;
  hall.areaId = 20;
  hall.mapId = 1;
  testsupport::insertRow(hall);
  MPlace alone = place(200, 20, 1, "2000-01-01T00:00:00");
  alone.dispNo = 1;
  putText(alone.backgroundImagePath, "place");
  testsupport::insertRow(alone);
  record()->selectAreaId = 20;
  record()->selectPlaceId = 200;
  students(1, 200);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  EXPECT_FALSE(scene->getFooter()->getRightButton()->isEnabled());
  EXPECT_FALSE(scene->getFooter()->getLeftButton()->isEnabled());
}

TEST_F(PlaceSceneTest, ALockedPlaceShowsItsOpenConditionAndNoStudents) {
  // The third argument is the level that opens the place: 50 here, where SetUp uses 1. It comes
  // back in the label text checked below.
  MPlace locked = place(300, kArea, 50, "2000-01-01T00:00:00");
  locked.dispNo = 4;
  putText(locked.backgroundImagePath, "place");
  testsupport::insertRow(locked);
  record()->selectPlaceId = 300;
  // Two students are waiting at the place, so the empty list below is the work of the lock and not
  // of missing data.
  students(2, 300);
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ("Lock", running(scene->getAnimationManager()));
  EXPECT_TRUE(scene->getStudents().empty());
  CCLabelTTF* condition = dynamic_cast<CCLabelTTF*>(findLabel(scene, "Lv.50で解放"));
  EXPECT_NE(nullptr, condition);
}

TEST_F(PlaceSceneTest, OnlyAPlaceWithWeatherHoldsTheWeatherPart) {
  MPlace rainy = place(300, kArea, 1, "2000-01-01T00:00:00");
  rainy.dispNo = 4;
  rainy.weatherFlg = 1;
  putText(rainy.backgroundImagePath, "place");
  testsupport::insertRow(rainy);
  // The same steps run for a place without the weather flag and for one with it, so the flag is
  // what makes the difference.
  for (int placeId : { kPlace, 300 }) {
    SCOPED_TRACE(placeId);
    record()->selectPlaceId = placeId;
    students(1, placeId);
    Scene* scene = enter();
    ASSERT_NE(nullptr, scene);
    CCNode* weather = scene->getWeatherNode();
    // The count is tested first, because a node without children may have no child array at all.
    // One child of the right type also rules out a part that was added twice.
    const bool held = weather->getChildrenCount() == 1 &&
                      dynamic_cast<CCBPartsSchoolMapWeatherControl*>(weather->getChildren()->objectAtIndex(0));
    EXPECT_EQ(placeId == 300, held);
    scene->removeFromParent();
  }
}

TEST_F(PlaceSceneTest, ASetRefreshFlagAsksForTheStatusBeforeBuilding) {
  students(2);
  // The flag and the reply must both be in place before enter(), as the scene sends the request
  // while it is being entered.
  record()->statusRefreshFlg = true;
  m_server.setReply(pathOf(Work::SchoolWork::kApiMapStatus), LoopbackReply::json(apitest::okReply()));
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  // While the answer is outstanding the scene stays unbuilt, although the record already lists two
  // students.
  EXPECT_TRUE(scene->getStudents().empty());
  EXPECT_FALSE(scene->getAppointmentIcon()->isVisible());
  pumpAnswer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(Work::SchoolWork::kApiMapStatus)));
  EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId()) << "the answer rebuilds the place";
}

TEST_F(PlaceSceneTest, ATimeZoneChangeCrossFadesTheBackgroundOverTwoSecondsBeforeRestarting) {
  students(1);
  m_server.setReply(pathOf(Work::SchoolWork::kApiMapStatus), LoopbackReply::json(apitest::okReply()));
  Scene* scene = enter();
  ASSERT_NE(nullptr, scene);
  // SceneManager is a singleton and may still hold an id from earlier, so the checks during the
  // fade compare with this value and not with a fixed one.
  const int before = SceneManager::getInstance()->getNextSceneId();
  scene->headerChangeTimeZone();
  EXPECT_EQ(Scene::kStateTimeChange, scene->getState());
  EXPECT_FALSE(scene->getScrollView()->isTouchEnabled());
  // The status answer arrives while the change is running. It must not restart the scene, or the
  // fade would be cut off.
  pumpAnswer();
  EXPECT_EQ(before, SceneManager::getInstance()->getNextSceneId()) << "no restart during the change";
  testsupport::advanceSeconds(0.3f);  // the footer's "out"
  CCNode* layer = scene->getBackground()->getParent();
  EXPECT_EQ(2u, layer->getChildrenCount()) << "the new background under the old";
  // One second into the two-second fade the old background must still be partly visible; the
  // further 1.1 seconds take it past the end, to an opacity of 0.
  testsupport::advanceSeconds(1.0f);
  EXPECT_GT(scene->getBackground()->getOpacity(), 0);
  EXPECT_EQ(before, SceneManager::getInstance()->getNextSceneId());
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ(0, scene->getBackground()->getOpacity());
  EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId()) << "no time-change layout here: it restarts at once";
}

}  // namespace
}  // namespace schoolmaptest
