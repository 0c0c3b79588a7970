// @file Tests of the room scene's rules without a scene: the view-type table, entering, the
// footers' buttons, the footer back, like presses, the camera arithmetic and the tutorial steps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/VothRoomCameraRules.h"
#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/ccb/scene/miniVoth/VothRoomSceneRules.h"
#include "Classes/ccb/scene/miniVoth/VothRoomTutorialSteps.h"
#include "Classes/core/GameDataRecords.h"

namespace minivothtest {
namespace {

using Views = VothRoomViewTable;
using Rules = VothRoomSceneRules;
using Camera = VothRoomCameraRules;
using Steps = VothRoomTutorialSteps;
using Step = VothRoomTutorialSteps::Step;

// Compares the rules of the room scene with tables of expected results, without building a scene.
// Each rule gets the state it needs as arguments and hands back a value: a table row, an action, a
// camera step or a tutorial step. The numbers connect the groups, since footer, back and tutorial
// results name view types from the view table. In the tutorial, a step may ask for progress to be
// sent or for a camera move, and the answer or the camera's end is then asked for the next step.
struct ViewRow {
  int viewType;
  int panel;
  // View 0 has footer 7, view 12 footer 9, view 13 footer 10, and the other views share 8.
  int footer;
  // The rows fill these flags by position, and swapping two of them still compiles, so their order
  // has to match the table's columns.
  bool header, scrolling, taps, touches, blur, like;
};

// Panel tags: 0 room footer, 1 communication, 2 select, 3 deck, 4 list, 5 item setting, 6 shop,
// 7 board, 8 item menu, 9 interior menu, 10 control bar, 11 visit footer, 12 profile, 13 message,
// 14 greeting.
const ViewRow kExpectedViews[] = {
  { 0, 0, 7, true, true, true, true, false, true },
  { 1, 1, 8, true, false, true, false, true, false },
  { 2, 2, 8, true, false, false, false, true, false },
  { 3, 5, 8, true, false, false, false, true, false },
  { 4, 3, 8, true, false, false, false, false, false },
  { 5, 4, 8, true, false, false, false, false, false },
  { 6, 6, 8, true, false, false, false, false, false },
  { 7, 7, 8, true, false, false, false, true, false },
  { 8, 8, 8, true, false, false, false, false, false },
  { 9, 9, 8, true, false, false, false, false, false },
  { 10, 10, 8, true, true, false, true, false, false },
  { 11, 10, 8, true, true, false, false, false, false },
  { 12, 11, 9, true, true, false, false, false, true },
  { 13, -1, 10, true, true, false, false, false, true },
  { 14, 12, 8, true, false, false, false, false, false },
  { 15, 13, 8, false, false, false, false, false, false },
  { 16, 14, 8, true, false, false, false, false, false },
};

TEST(VothRoomViewTableTest, EveryViewTypeHasItsRow) {
  for (const ViewRow& expected : kExpectedViews) {
    SCOPED_TRACE("view " + std::to_string(expected.viewType));
    const Views::View* view = Views::find(expected.viewType);
    // Has to stop the test on null, because the next lines read through the pointer.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewType, expected.viewType);
    EXPECT_EQ(view->panelTag, expected.panel);
    EXPECT_EQ(Views::panelTagOf(expected.viewType), expected.panel);
    EXPECT_EQ(view->footerViewType, expected.footer);
    EXPECT_EQ(view->header, expected.header);
    EXPECT_EQ(view->scrolling, expected.scrolling);
    EXPECT_EQ(view->charaTaps, expected.taps);
    EXPECT_EQ(view->interiorTouches, expected.touches);
    EXPECT_EQ(view->blur, expected.blur);
    EXPECT_EQ(view->likeButton, expected.like);
  }
  // 17 and −1 lie just outside the rows 0 to 16; they give null here and the no-panel value below.
  EXPECT_EQ(Views::find(17), nullptr);
  EXPECT_EQ(Views::find(-1), nullptr);
  EXPECT_EQ(Views::panelTagOf(17), Views::kNoPanel);
}

TEST(VothRoomViewTableTest, MusicRestartsOnlyWhenTheViewsMusicDiffers) {
  // Takes the music now playing and the new view. Null means that the music goes on without a
  // restart, as between the top and communication views, which share one piece.
  EXPECT_STREQ(Views::musicToStart(Views::kShopBgm, Views::kViewTop), "bgm_minivoth_top.mp3");
  EXPECT_EQ(Views::musicToStart(Views::kTopBgm, Views::kViewCommunication), nullptr);
  EXPECT_STREQ(Views::musicToStart(Views::kTopBgm, Views::kViewShop), "bgm_minivoth_charashop.mp3");
  EXPECT_STREQ(Views::musicToStart(Views::kTopBgm, Views::kViewSkillBoard), "bgm_minivoth_charaboard.mp3");
  EXPECT_EQ(Views::musicToStart(Views::kBoardBgm, Views::kViewSkillBoard), nullptr);
  // An unknown view type plays the top music.
  EXPECT_STREQ(Views::musicToStart(Views::kShopBgm, 30), Views::kTopBgm);
}

TEST(VothRoomViewTableTest, WalkersWalkInVisitsAndInTheOpenViewsOnceTheTutorialIsDone) {
  for (int view = 0; view < Views::kViewCount; ++view) {
    // The arguments are view, visit and tutorial done. In the own room the walkers need both an
    // open view and a finished tutorial; in a visit neither matters, so each view number gives
    // true there.
    const bool open = view == 0 || view == 10 || view == 12 || view == 13;
    EXPECT_EQ(Views::walkersWalk(view, false, true), open) << view;
    EXPECT_FALSE(Views::walkersWalk(view, false, false)) << view;
    EXPECT_TRUE(Views::walkersWalk(view, true, false)) << view;
  }
  EXPECT_TRUE(Views::footerWaitsForIn(7, 1));
  EXPECT_TRUE(Views::footerWaitsForIn(8, 5));
  EXPECT_FALSE(Views::footerWaitsForIn(8, 4));
  // The pose needs view 0 and one of these five progress values; 81 and 1000 come after them and
  // no longer pose the character.
  for (int progress : { 31, 41, 51, 61, 71 }) EXPECT_TRUE(Views::posesTutorialCharacter(0, progress));
  EXPECT_FALSE(Views::posesTutorialCharacter(1, 31));
  EXPECT_FALSE(Views::posesTutorialCharacter(0, 81));
  EXPECT_FALSE(Views::posesTutorialCharacter(0, 1000));
}

// The own room's like count is fixed at 4 while the visits below pass 9, so the count in a result
// shows which of the two records it was read from.
Data::MinivothGameData visitData(int target, const char* name, int likes, bool liked) {
  Data::MinivothGameData data;
  data.roomVisit.targetUserId = target;
  data.roomVisit.targetUserName = name;
  data.roomVisit.likeCount = likes;
  data.roomVisit.alreadyLikeFlg = liked;
  data.roomGet.likeCount = 4;
  return data;
}

TEST(VothRoomSceneRulesTest, EnteringTellsOwnRoomFromVisits) {
  struct Case {
    const char* name;
    int handOver;
    bool random;
    bool liked;
    int previous;
    bool visit;
    std::string area;
    int likeState, likeCount, footer, firstView;
    bool openGreeting;
  };
  // The previous scene picks the first view. 21001 opens the greeting, view 16, in the own room;
  // 6050 gives a visit footer 10 and view 13; the other visits get footer 9 and view 12. The like
  // state is 0 in the own room, 1 while a like can be sent and 2 once it has been.
  const Case cases[] = {
    { "own room", 0, false, false, 1000, false, "ミニヴォス", 0, 4, 7, 0, false },
    { "own room after the message screen", 0, false, false, 21001, false, "ミニヴォス", 0, 4, 7, 16, true },
    { "visit not yet liked", 55, false, false, 1000, true, "Aoiの部屋", 1, 9, 9, 12, false },
    { "visit already liked", 55, false, true, 1000, true, "Aoiの部屋", 2, 9, 9, 12, false },
    { "visit from the season top", 55, false, false, 6050, true, "Aoiの部屋", 1, 9, 10, 13, false },
    // A random visit takes the visited user from the answer, whatever the hand-over holds.
    { "random visit", 0, true, false, 30000, true, "Aoiの部屋", 1, 9, 9, 12, false },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer always names user 77 while the hand-over holds 55 or 0, so the target id shows
    // which source was used: 55 for a chosen visit, 77 for a random one, 0 for the own room.
    const Rules::Entry entry = Rules::decideEntry(c.handOver, c.random, visitData(77, "Aoi", 9, c.liked), c.previous);
    EXPECT_EQ(entry.visit, c.visit);
    EXPECT_EQ(entry.targetUserId, c.visit ? (c.random ? 77 : c.handOver) : 0);
    EXPECT_EQ(entry.areaName, c.area);
    EXPECT_EQ(entry.likeState, c.likeState);
    EXPECT_EQ(entry.likeCount, c.likeCount);
    EXPECT_EQ(entry.footerViewType, c.footer);
    EXPECT_EQ(entry.firstViewType, c.firstView);
    EXPECT_EQ(entry.openGreeting, c.openGreeting);
  }
}

TEST(VothRoomSceneRulesTest, FooterButtonsWaitForTheTutorialAndTheBusyFlag) {
  using A = Rules::Action;
  struct Case {
    int action;
    bool complete, visit, busy;
    A::eKind kind;
    int scene;
  };
  // Home (30) needs a finished tutorial or a visit, the school map (11) needs the finished
  // tutorial even in a visit, and 70 needs neither. Being busy stops all scene changes but not
  // back (10).
  const Case cases[] = {
    { 30, false, false, false, A::kNothing, 0 },  // home before the tutorial, own room
    { 11, false, false, false, A::kNothing, 0 },  // school map before the tutorial
    { 30, false, true, false, A::kChangeScene, 1000 },  // home works in a visit
    { 11, false, true, false, A::kNothing, 0 },
    { 30, true, false, false, A::kChangeScene, 1000 },
    { 11, true, false, false, A::kChangeScene, 5000 },
    { 70, false, false, false, A::kChangeScene, 6050 },
    { 30, true, false, true, A::kNothing, 0 },  // a second press while busy
    { 70, true, true, true, A::kNothing, 0 },
    { 10, false, false, true, A::kBack, 0 },
    { 99, true, false, false, A::kNothing, 0 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + (c.busy ? " busy" : ""));
    const A action = Rules::footerAction(c.action, c.complete, c.visit, c.busy);
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.value, c.scene);
    // Only a scene change asks for the busy flag. If back set it too, the footer would ignore the
    // next scene button.
    EXPECT_EQ(action.setsBusy, c.kind == A::kChangeScene);
  }
}

TEST(VothRoomSceneRulesTest, RoomAndVisitFootersLeadToTheirViews) {
  using A = Rules::Action;
  // Indexed by menu type: types 0 to 3 open views 4, 6, 8 and 9.
  const int roomViews[] = { 4, 6, 8, 9 };
  for (int type = 0; type < 4; ++type) {
    EXPECT_EQ(Rules::roomMenuAction(type, 0).kind, A::kView);
    EXPECT_EQ(Rules::roomMenuAction(type, 0).value, roomViews[type]);
    EXPECT_EQ(Rules::roomMenuAction(type, 1).kind, A::kNothing);  // own room top only
  }
  EXPECT_EQ(Rules::roomMenuAction(4, 0).kind, A::kRandomVisit);
  // Both visit views offer the same three buttons, the third being another random visit.
  for (int view : { 12, 13 }) {
    EXPECT_EQ(Rules::otherRoomMenuAction(0, view).value, 14);
    EXPECT_EQ(Rules::otherRoomMenuAction(1, view).value, 15);
    EXPECT_EQ(Rules::otherRoomMenuAction(2, view).kind, A::kRandomVisit);
  }
  // View 14 is already a panel opened from the visit footer, so a press there does nothing.
  EXPECT_EQ(Rules::otherRoomMenuAction(0, 14).kind, A::kNothing);
}

TEST(VothRoomSceneRulesTest, FooterBackByView) {
  using A = Rules::Action;
  struct Case {
    int view;
    bool fromSeason;
    A::eKind kind;
    int value;
  };
  // Back goes up one level: 5 to 4, 2 to 1, and 1, 4, 6 and 16 to the top view 0. The flag matters
  // for 14 and 15, which return to visit view 12 or, coming from the season, 13. Views 3 and 13
  // and the unknown 40 give no action.
  const Case cases[] = {
    { 1, false, A::kView, 0 },  { 2, false, A::kView, 1 },   { 4, false, A::kView, 0 },
    { 5, false, A::kView, 4 },  { 6, false, A::kView, 0 },   { 16, false, A::kView, 0 },
    { 12, false, A::kChangeScene, 30000 },  // back from a visit reloads the own room
    { 14, false, A::kView, 12 }, { 14, true, A::kView, 13 }, { 15, true, A::kView, 13 },
    { 3, false, A::kNothing, 0 }, { 13, true, A::kNothing, 0 }, { 40, false, A::kNothing, 0 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const A action = Rules::backAction(c.view, c.fromSeason);
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.value, c.value);
  }
}

TEST(VothRoomSceneRulesTest, LikePresses) {
  // The arguments are like state, view and visit. The own room answers only in view 0, and sending
  // works only in the visit views 12 and 13, so an open panel such as 14 swallows the press.
  EXPECT_EQ(Rules::likePress(Rules::kLikeOwnRoom, 0, false), Rules::kLikeOpensGreeting);
  EXPECT_EQ(Rules::likePress(Rules::kLikeOwnRoom, 1, false), Rules::kLikeIgnored);
  EXPECT_EQ(Rules::likePress(Rules::kLikeCanSend, 12, true), Rules::kLikeSends);
  EXPECT_EQ(Rules::likePress(Rules::kLikeCanSend, 13, true), Rules::kLikeSends);
  EXPECT_EQ(Rules::likePress(Rules::kLikeCanSend, 14, true), Rules::kLikeIgnored);
  EXPECT_EQ(Rules::likePress(Rules::kLikeSent, 12, true), Rules::kLikeIgnored);  // second press
}

TEST(VothRoomCameraRulesTest, CharacterPointFromTheBaseOffset) {
  // Cell 0 has no cell offset, which leaves the base point (122, −1100) and a lift of 32 or 50
  // chosen by the flag.
  EXPECT_EQ(Camera::characterPoint(0, true).x, 122);
  EXPECT_EQ(Camera::characterPoint(0, true).y, -1100 + 32);
  EXPECT_EQ(Camera::characterPoint(0, false).y, -1100 + 50);
  // Cell 35: column 3, row 2.
  const CCPoint point = Camera::characterPoint(35, false);
  // Cell 35 = 16 × 2 + 3. Column and row both move x to the left, 122 − (168 + 112) = −158, while
  // in y they work against each other: −1100 − (84 − 56) + 50 = −1078.
  EXPECT_FLOAT_EQ(point.x, 122 - (56 * 3 + 56 * 2));
  EXPECT_FLOAT_EQ(point.y, -1100 - (28 * 3 - 28 * 2) + 50);
}

TEST(VothRoomCameraRulesTest, FarMovesCountRowsTwice) {
  // The distance is the column difference plus twice the row difference: 3 + 2 × 2 = 7 for cell 35
  // and 5 + 2 × 2 = 9 for cell 37. 7 is still near and 9 is far.
  EXPECT_EQ(Camera::cellDistance(0, 35), 7);
  EXPECT_FALSE(Camera::isFarMove(0, 35));
  EXPECT_EQ(Camera::cellDistance(0, 37), 9);
  EXPECT_TRUE(Camera::isFarMove(0, 37));
  EXPECT_EQ(Camera::cellDistance(37, 0), 9);
  // Neighbouring numbers can lie far apart: from 15 to 16 is 15 columns back and one row on, 15 +
  // 2 = 17.
  EXPECT_EQ(Camera::cellDistance(15, 16), 17);  // column 15 row 0 to column 0 row 1
}

TEST(VothRoomCameraRulesTest, PinchSettlesToTheRestValues) {
  std::vector<float> frames;
  // Each step feeds the next until one lands in the rest range. From 2.9 the zoom drops by 0.3 a
  // step: 2.6, 2.3, 2.0.
  for (float zoom = 2.9f; !Camera::isPinchSettled(zoom);) frames.push_back(zoom = Camera::pinchSettleStep(zoom));
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NEAR(frames[0], 2.6f, 1e-5);
  EXPECT_NEAR(frames[1], 2.3f, 1e-5);
  // Compared exactly, since the last step has to give the limit itself; a value a hair above 2.0
  // would not count as settled.
  EXPECT_EQ(frames[2], 2.0f);
  EXPECT_NEAR(Camera::pinchSettleStep(0.6f), 0.7f, 1e-5);
  // From below the step is 0.1, but 0.7 + 0.1 would pass the lower limit, so the result is held at
  // 0.745. 1.2 is already at rest and stays as it is.
  EXPECT_EQ(Camera::pinchSettleStep(0.7f), 0.745f);
  EXPECT_EQ(Camera::pinchSettleStep(1.2f), 1.2f);
}

TEST(VothRoomCameraRulesTest, ZoomStepsStopExactlyOnTheirEnds) {
  float zoom = Camera::kZoomFirst;
  int steps = 0;
  // The step that reports done is counted too and its zoom is kept, so the loop ends with the end
  // value and not the one before it.
  for (Camera::ZoomStep step; !step.done; ++steps) zoom = (step = Camera::firstZoomStep(zoom)).zoom;
  EXPECT_EQ(zoom, 1.475571f);
  EXPECT_EQ(steps, 25);  // 0.745 + 24 × 0.03 = 1.465, the 25th passes 1.475571
  // A step that would pass its end returns the end itself together with done, here 3.0 going in
  // and 1.475571 going out. The second values show zooms that still need more steps.
  EXPECT_EQ(Camera::zoomInStep(2.8f).zoom, 3.0f);
  EXPECT_TRUE(Camera::zoomInStep(2.8f).done);
  EXPECT_FALSE(Camera::zoomInStep(2.6f).done);
  EXPECT_EQ(Camera::zoomOutStep(1.6f).zoom, 1.475571f);
  EXPECT_TRUE(Camera::zoomOutStep(1.6f).done);
  EXPECT_FALSE(Camera::zoomOutStep(2.0f).done);
}

TEST(VothRoomCameraRulesTest, PanFocusShiftAndDepth) {
  // Each axis moves by at most 70 on its own: x gets to −70 of −100 while y reaches 30 at once.
  // The second step covers the remaining 30.
  const CCPoint step = Camera::panStep(CCPoint(0, 0), CCPoint(-100, 30));
  EXPECT_EQ(step.x, -70);
  EXPECT_EQ(step.y, 30);
  EXPECT_EQ(Camera::panStep(step, CCPoint(-100, 30)).x, -100);
  const CCPoint focus = Camera::zoomInFocus(CCPoint(200, 100), 2, CCPoint(160, 272));
  EXPECT_EQ(focus.x, 210);
  EXPECT_EQ(focus.y, 90);
  EXPECT_EQ(Camera::zoomInFocus(CCPoint(200, 100), 1, CCPoint(160, 272)).x, 200);
  // Gives how far a position lies outside the range −500 to 0: 20 is 20 too far one way, −520 is
  // 20 too far the other way, and −300 is inside and gives 0.
  EXPECT_EQ(Camera::scrollViewShift(20, -500), 20);
  EXPECT_EQ(Camera::scrollViewShift(-520, -500), -20);
  EXPECT_EQ(Camera::scrollViewShift(-300, -500), 0);
  // The distance is (zoom − 0.545) × 200, about 291 at zoom 2. At 0.5 that would be −9, and the
  // result is held at 0.
  EXPECT_EQ(Camera::treeDistance(0.5f), 0);
  EXPECT_NEAR(Camera::treeDistance(2.0f), (2.0f - 0.545f) * 200, 1e-3);
  EXPECT_EQ(Camera::surfaceOffset(7).y, 0);
  EXPECT_EQ(Camera::surfaceOffset(4).y, -100);
}

// In the rows below, a view of −1 means that the view stays, and 0 in set or send means that there
// is nothing to show or to send.
struct StepCase {
  const char* name;
  Step step;
  Step::eExtra extra;
  int view, set, send;
};

void expectSteps(const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    // The checks are shared by every row, so the trace with the row's name is what tells which one
    // failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.step.extra, c.extra);
    EXPECT_EQ(c.step.viewType, c.view);
    EXPECT_EQ(c.step.set, c.set);
    EXPECT_EQ(c.step.sendProgress, c.send);
  }
}

TEST(VothRoomTutorialStepsTest, EntryAndClosing) {
  // The progress runs 31, 41, 51, 61, 71, 81, 1000, and closing a set sends the next value only at
  // the right view. At 41, view 1 leads to view 2 with set 15, and closing in view 2 moves on to
  // 51. At 71 the way is view 7 to 1 to 3, then the item selection; 81 is sent only from view 0.
  expectSteps({
    { "entry 31", Steps::onEntry(31), Step::kPoseCharacter, -1, 12, 0 },
    { "entry 41", Steps::onEntry(41), Step::kPoseCharacter, -1, 13, 0 },
    { "entry 71", Steps::onEntry(71), Step::kStoreProgressIfItem, -1, 0, 81 },
    { "entry 81", Steps::onEntry(81), Step::kNone, -1, 28, 0 },
    { "entry 1000", Steps::onEntry(1000), Step::kFirstAbsent, -1, 29, 0 },
    { "entry 51", Steps::onEntry(51), Step::kNone, -1, 0, 0 },
    { "close 31", Steps::onClose(31, 0), Step::kNone, -1, 0, 41 },
    { "close 41 view 1", Steps::onClose(41, 1), Step::kNone, 2, 15, 0 },
    { "close 41 view 2", Steps::onClose(41, 2), Step::kSendCommunication, -1, 0, 51 },
    { "close 41 view 0", Steps::onClose(41, 0), Step::kFocusCharacter, -1, 0, 0 },
    { "close 51", Steps::onClose(51, 1), Step::kNone, -1, 0, 61 },
    { "close 61 view 1", Steps::onClose(61, 1), Step::kNone, -1, 18, 0 },
    { "close 61 view 7", Steps::onClose(61, 7), Step::kSetOrSendNext, -1, 19, 71 },
    { "close 61 view 0", Steps::onClose(61, 0), Step::kNone, -1, 0, 0 },
    { "close 71 view 7", Steps::onClose(71, 7), Step::kNone, 1, 21, 0 },
    { "close 71 view 1", Steps::onClose(71, 1), Step::kNone, 3, 22, 0 },
    { "close 71 view 3", Steps::onClose(71, 3), Step::kOpenItemSelection, -1, 23, 0 },
    { "close 71 view 0", Steps::onClose(71, 0), Step::kNone, -1, 0, 81 },
    { "close 81", Steps::onClose(81, 0), Step::kNone, -1, 0, 1000 },
  });
}

TEST(VothRoomTutorialStepsTest, AnswersAndCameraEnds) {
  // Answers to 41 and 81 show the same sets, 13 and 28, as entering the room at that progress, so
  // a player who comes back meets the same step. The first number of a camera end tells which move
  // finished: 1 first view, 2 zoom in, 3 zoom out, 4 move. After the tutorial, only the zoom in
  // and the move ask for a voice.
  expectSteps({
    { "answer 41", Steps::onProgressAnswer(41), Step::kZoomTutorial, -1, 13, 0 },
    { "answer 61", Steps::onProgressAnswer(61), Step::kApplyCommunication, -1, 17, 0 },
    { "answer 71", Steps::onProgressAnswer(71), Step::kNone, -1, 20, 0 },
    { "answer 81", Steps::onProgressAnswer(81), Step::kNone, -1, 28, 0 },
    { "answer 1000", Steps::onProgressAnswer(1000), Step::kReenter, -1, 0, 0 },
    { "first view at 41", Steps::onCameraEnd(1, 41), Step::kZoomTutorial, -1, 0, 0 },
    { "first view at 61", Steps::onCameraEnd(1, 61), Step::kFocusCharacter, -1, 0, 0 },
    { "first view done", Steps::onCameraEnd(1, 1000), Step::kNone, -1, 0, 0 },
    { "zoom in at 41", Steps::onCameraEnd(2, 41), Step::kNone, -1, 14, 0 },
    { "zoom in at 51", Steps::onCameraEnd(2, 51), Step::kNone, -1, 0, 61 },
    { "zoom in at 61", Steps::onCameraEnd(2, 61), Step::kNone, -1, 18, 0 },
    { "zoom in at 71", Steps::onCameraEnd(2, 71), Step::kNone, -1, 21, 0 },
    { "zoom in done", Steps::onCameraEnd(2, 1000), Step::kVoice, -1, 0, 0 },
    { "zoom out at 71", Steps::onCameraEnd(3, 71), Step::kTutorialGimmick, -1, 26, 0 },
    { "zoom out done", Steps::onCameraEnd(3, 1000), Step::kNone, -1, 0, 0 },
    { "move", Steps::onCameraEnd(4, 1000), Step::kVoice, -1, 0, 0 },
  });
}

}  // namespace
}  // namespace minivothtest
