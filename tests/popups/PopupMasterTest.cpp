// @file The popup master through its layouts: depth and priorities, opening and closing, answers,
// buttons and colours, title, contents and tables.
#include <string>

#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupFrameSprite.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenu.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "platform/JavaClassNames.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using namespace PopupMasterTypes;

// Drives real popups, read from layouts the fixture writes, through the touch dispatcher and frame
// stepping, and checks what their delegate is told and when. A popup takes a depth step when it is
// made, zooms open once added to the scene, reports presses at once and reports its removal when
// the closing animation ends. The depth in SceneKeepData and the shown-popup count in Util are
// shared by all popups, so a test has to leave them settled. Taps aim at world points, which hold
// only once the opening zoom is over.
int depth() { return SceneKeepData::GetInstance()->m_popupDepth; }

// Gives 0 for a delegate without a handler, which can't be mistaken for the negative priorities
// expected of a popup.
int handlerPriority(CCTouchDelegate* delegate) {
  CCTouchHandler* handler = CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(delegate);
  return handler ? handler->getPriority() : 0;
}

// Lower numbers are served first. The first popup listens at -137 and its menu at -143; the second
// sits eight lower, at -145 and -151. Within a popup the menu stays six in front of the popup's
// own handler, so its buttons get a touch before the popup swallows it.
TEST_F(PopupMasterTest, ASecondPopupListensEightStepsInFrontAndSwallowsTouchesMeantForTheFirst) {
  AnswerRecorder lower;
  AnswerRecorder upper;
  CCBPartsPopupMaster* first = readPopup();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(1, depth()) << "the depth step is taken when the popup is made";
  first->setDelegate(&lower);
  first->setButtonQuantity(kQuantityNeutral);
  open(first);
  EXPECT_EQ(-137, handlerPriority(first));
  EXPECT_EQ(-143, first->getButton(kNeutral)->getMenu()->getTouchPriority());
  // Taken while the first popup stands at full size, and used again after the second has come and
  // gone.
  const CCPoint firstNeutral = centreOf(first->getButton(kNeutral));

  CCBPartsPopupMaster* second = readPopup();
  ASSERT_NE(nullptr, second);
  second->setDelegate(&upper);
  second->setButtonQuantity(kQuantityPositiveNegative);
  open(second);
  EXPECT_EQ(2, Util::getCurrentShowPopupCount());
  EXPECT_EQ(-145, handlerPriority(second));
  EXPECT_EQ(-151, second->getButton(kPositive)->getMenu()->getTouchPriority());

  // The point is at x 150 of the frame, between the second popup's two buttons at 80 and 220, so
  // neither of them is aimed at.
  testsupport::TouchSimulator().tap(firstNeutral);
  EXPECT_EQ(0u, lower.count("neutral")) << "the upper popup swallows the touch";

  testsupport::TouchSimulator().tap(centreOf(second->getButton(kNegative)));
  // The closing animation needs time to finish; depth and shown count are compared after the
  // removal has been reported.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1u, upper.count("removed:1"));
  EXPECT_EQ(1, depth());
  EXPECT_EQ(1, Util::getCurrentShowPopupCount());

  testsupport::TouchSimulator().tap(firstNeutral);
  EXPECT_EQ(1u, lower.count("neutral")) << "the lower popup answers again";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0, depth());
  EXPECT_EQ(0, Util::getCurrentShowPopupCount());
}

// Follows one popup through its whole life, frame by frame. The delegate is set before the popup
// is added, so that it can hear the end of the opening.
TEST_F(PopupMasterTest, TheOpeningZoomEndsOnItsFrameAndTheCloseCallsTheDelegateOnceWithTheButton) {
  AnswerRecorder answers;
  CCBPartsPopupMaster* popup = readPopup();
  ASSERT_NE(nullptr, popup);
  popup->setDelegate(&answers);
  popup->setButtonQuantity(kQuantityPositiveNegative);
  clearEffects();
  // Added directly instead of through open(), which would run past the zoom before its first scale
  // could be read.
  scene()->addChild(popup);
  EXPECT_FLOAT_EQ(0.1f, popup->getFrameImage()->getScale());
  EXPECT_EQ(std::vector<std::string>{ "se_1002.mp3" }, effects());
  // 0.05 s to 1.025, 0.1 s to 1.0: the delegate hears of the end on the tenth frame.
  testsupport::advanceFrames(9);
  EXPECT_EQ(0u, answers.count("opened"));
  testsupport::advanceFrames(1);
  EXPECT_EQ(1u, answers.count("opened"));
  EXPECT_FLOAT_EQ(1.0f, popup->getFrameImage()->getScale());

  // Closing takes the popup out of the scene, which drops the scene's reference. This one keeps
  // the object alive for the checks after the close, and the release at the end balances it.
  popup->retain();
  clearEffects();
  const CCPoint negative = centreOf(popup->getButton(kNegative));
  testsupport::TouchSimulator().tap(negative);
  EXPECT_EQ((std::vector<std::string>{ "opened", "negative" }), answers.answers) << "the press is told at once";
  EXPECT_FALSE(popup->isReadyToClose());
  // Had this call been taken up, the end would come as removed:0 or come twice; both are ruled out
  // below.
  popup->removePopup(kPositive);  // a second close while one runs is ignored
  // Three frames are too few for the close and seven are enough, so the report is pinned between
  // the two.
  testsupport::advanceFrames(3);
  EXPECT_EQ(0u, answers.count("removed:1"));
  testsupport::advanceFrames(4);
  EXPECT_EQ(1u, answers.count("removed:1"));
  EXPECT_EQ(nullptr, popup->getParent());
  EXPECT_FLOAT_EQ(0.1f, popup->getFrameImage()->getScale());
  EXPECT_TRUE(popup->isReadyToClose());
  // Leaves time for a late second report to arrive before the counts are compared.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(1u, answers.count("removed:1")) << "one end for one close";
  EXPECT_EQ(0u, answers.count("removed:0"));
  // The first sound belongs to the tap, the second to the close; a close without a button press
  // plays just the second.
  EXPECT_EQ((std::vector<std::string>{ "se_1000.mp3", "se_1003.mp3" }), effects());
  popup->release();
}

// The first round taps a button whose close flag is off: the press is reported, but no removal
// follows. The second taps the screen outside the frame: the popup closes with the neutral value
// 2, and no neutral press is reported.
TEST_F(PopupMasterTest, ClearedCloseFlagsKeepThePopupOpenAndScreenTapsCloseAsNeutralWithoutAPress) {
  for (bool screenClick : { false, true }) {
    AnswerRecorder answers;
    CCBPartsPopupMaster* popup = readPopup();
    ASSERT_NE(nullptr, popup);
    popup->setDelegate(&answers);
    popup->setButtonQuantity(kQuantityPositiveNegative);
    popup->setNegativeCloseFlag(false);
    popup->setScreenClickEnable(screenClick);
    open(popup);
    clearEffects();
    if (!screenClick) {
      testsupport::TouchSimulator().tap(centreOf(popup->getButton(kNegative)));
      testsupport::advanceSeconds(0.5f);
      EXPECT_EQ((std::vector<std::string>{ "opened", "negative" }), answers.answers);
      EXPECT_EQ(scene(), popup->getParent());
      // The popup is still open in this round, so it is taken out by hand; otherwise it would lie
      // under the next one and the final depth would not be 0.
      popup->removeFromParentAndCleanup(true);
      continue;
    }
    // The frame covers x 10 to 310 and y 120 to 420 of the scene, so y 20 lies below it.
    testsupport::TouchSimulator().tap(CCPoint(300, 20));
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ((std::vector<std::string>{ "opened", "removed:2" }), answers.answers);
    EXPECT_EQ(std::vector<std::string>{ "se_1003.mp3" }, effects()) << "no tap sound of its own";
  }
  EXPECT_EQ(0, depth());
}

// Each case gives a quantity and the button row it should show. The cast from int lets values
// without a row, such as 7, be tried too; they behave like 0.
TEST_F(PopupMasterTest, ButtonQuantitiesShowTheirRowsAndNoButtonsGiveTheRoomToTheContent) {
  struct Case {
    int quantity;
    std::vector<int> largeShown;  // positive, negative, neutral
    bool smallShown;
    bool posShown;
  };
  const Case cases[] = {
    { 1, { 0, 0, 1 }, false, false }, { 2, { 1, 1, 0 }, false, false }, { 3, { 0, 0, 0 }, true, false },
    { 4, { 0, 0, 0 }, false, true },  { 0, { 0, 0, 0 }, false, false }, { 7, { 0, 0, 0 }, false, false },
  };
  for (const Case& c : cases) {
    CCBPartsPopupMaster* popup = readPopup();
    ASSERT_NE(nullptr, popup);
    popup->setButtonQuantity(static_cast<ButtonQuantity>(c.quantity));
    const int large[] = { kPositive, kNegative, kNeutral };
    for (int i = 0; i < 3; ++i) {
      CCBPartsPopupButton* button = popup->getButton(large[i]);
      // With the small row showing, getButton hands out the small form of these buttons, so a
      // visible result must not be counted as a large one.
      const bool largeVisible = button && button->isVisible() && !c.smallShown;
      EXPECT_EQ(c.largeShown[i] != 0, largeVisible) << c.quantity << " " << large[i];
    }
    EXPECT_EQ(c.smallShown, popup->getButton(kNeutral)->isVisible() && c.smallShown) << c.quantity;
    EXPECT_EQ(c.posShown, popup->getButton(kPos0)->isVisible()) << c.quantity;
    // Without a row the bottom background is hidden and its 60 points go to the scroll area: 180 +
    // 60 = 240. With a row the height stays 180.
    const bool none = c.quantity == 0 || c.quantity > 4;
    EXPECT_EQ(!none, popup->getBottomBackground()->isVisible()) << c.quantity;
    EXPECT_FLOAT_EQ(masterlayout::kViewHeight + (none ? masterlayout::kBottomHeight : 0),
                    popup->getScrollView()->getViewSize().height)
        << c.quantity;
    // These popups are never added to the scene, and such a popup keeps its depth step, so the
    // loop makes this call itself after each one.
    Util::removeFrontPopupTouchPriority();
  }
}

// The checks compare texture pointers, not sizes: the button images in the fixture are all 120 by
// 42, so size could not tell them apart.
TEST_F(PopupMasterTest, DefaultColoursApplyOnlyWhereNoColourWasSet) {
  CCBPartsPopupMaster* plain = readPopup();
  ASSERT_NE(nullptr, plain);
  plain->setButtonQuantity(kQuantityNeutral);
  open(plain);
  // One large neutral shows; the other buttons answer in their small or only form.
  EXPECT_EQ(imageNamed("ui_popup_btn_s_red.png"), textureOf(plain->getButton(kPos3)));
  EXPECT_EQ(imageNamed("ui_popup_btn_s_blue.png"), textureOf(plain->getButton(kPos0)));
  EXPECT_EQ(imageNamed("btn_normal.png"), textureOf(plain->getButton(kPos1)));
  EXPECT_EQ(imageNamed("ui_popup_btn_m_blue.png"), textureOf(plain->getButton(kNegative)));
  EXPECT_EQ(imageNamed("ui_popup_btn_l_blue.png"), textureOf(plain->getButton(kNeutral)));
  // From here getButton answers with the small forms, so the same button ids now lead to other
  // nodes than in the checks above.
  plain->setButtonQuantity(kQuantitySmallThree);
  EXPECT_EQ(imageNamed("btn_normal.png"), textureOf(plain->getButton(kNeutral))) << "the small neutral keeps its image";
  EXPECT_EQ(imageNamed("btn_normal.png"), textureOf(plain->getButton(kPositive))) << "the positive keeps its image";
  plain->removeFromParentAndCleanup(true);

  CCBPartsPopupMaster* coloured = readPopup();
  ASSERT_NE(nullptr, coloured);
  // Colours chosen before opening must survive it: Pos3 would turn red and the neutral button blue
  // by default, and both are set the other way round here.
  coloured->setButtonColorBlue(kPos3);
  coloured->setButtonColorRed(kNeutral);
  coloured->setButtonColorBlue(3);  // no such button: ignored
  open(coloured);
  EXPECT_EQ(imageNamed("ui_popup_btn_s_blue.png"), textureOf(coloured->getButton(kPos3)));
  EXPECT_EQ(imageNamed("ui_popup_btn_l_red.png"), textureOf(coloured->getButton(kNeutral)));
  // The chosen red belongs to the button id, not to one node: the large neutral shows the l image,
  // and its small form now shows the m image in the same colour.
  coloured->setButtonQuantity(kQuantitySmallThree);
  EXPECT_EQ(imageNamed("ui_popup_btn_m_red.png"), textureOf(coloured->getButton(kNeutral)));
}

// The shift of 3 is measured from the laid-out position, which is read before the first text is
// set. The fixture puts the title at x 150, so it must stand at 147 after each change; a shift per
// change would leave it at 141 after three.
TEST_F(PopupMasterTest, TheTitleMovesLeftOnceHoweverOftenItChanges) {
  CCBPartsPopupMaster* popup = readPopup();
  ASSERT_NE(nullptr, popup);
  CCLabelTTF* title = popup->getTitleLabel();
  const float laidOut = title->getPositionX();
  popup->setTitleText("一");
  popup->setTitleText("二");
  popup->setTitleText("三");
  EXPECT_FLOAT_EQ(laidOut - 3, title->getPositionX());
  EXPECT_STREQ("三", title->getString());
  popup->setTitle("四");
  EXPECT_FLOAT_EQ(laidOut - 3, title->getPositionX());
  Util::removeFrontPopupTouchPriority();
}

// The two contents carry tags 10 and 20 so that the answers show which one was meant: the header
// button reports the content on show, the back button the one being returned to.
TEST_F(PopupMasterTest, ContentsStackSlideInAndGoBackWithTheBackButton) {
  AnswerRecorder answers;
  CCBPartsPopupMaster* popup = readPopup();
  ASSERT_NE(nullptr, popup);
  popup->setDelegate(&answers);
  popup->setDefaultContainer("最初", false, false, 0);
  open(popup);
  ASSERT_EQ(1u, popup->getContainerHistory()->count());
  // With a single entry in the history there is nothing to return to, so the call must neither
  // answer nor bring up the back button.
  popup->backContainer();
  EXPECT_EQ(0u, answers.count("back:10")) << "nothing to go back to";
  EXPECT_FALSE(popup->getBackButton()->isVisible());

  CCNode* first = popup->getContainer();
  first->setTag(10);
  CCNode* second = CCNode::create();
  second->setContentSize(CCSize(270, 400));
  second->setTag(20);
  popup->nextContainer(second, false);
  EXPECT_FLOAT_EQ(270, second->getPositionX()) << "it comes in from the right";
  // Lets the slide run out. Until then the content is on its way from x 270, the width of the
  // content area, to 0.
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ(CCPoint(0, 0), second->getPosition());
  EXPECT_TRUE(popup->getBackButton()->isVisible());
  EXPECT_EQ(20, popup->getContainerTag());

  testsupport::TouchSimulator().tap(centreOf(popup->getHeaderButton()));
  EXPECT_EQ(1u, answers.count("header:20"));
  // The answer and the switch of content come at once, but the returning content still has its
  // slide from -270 ahead of it.
  testsupport::TouchSimulator().tap(centreOf(popup->getBackButton()));
  EXPECT_EQ(1u, answers.count("back:10"));
  EXPECT_EQ(first, popup->getContainer());
  EXPECT_FLOAT_EQ(-270, first->getPositionX()) << "it comes back in from the left";
  testsupport::advanceSeconds(0.15f);
  EXPECT_FALSE(popup->getBackButton()->isVisible());
  EXPECT_EQ(1u, popup->getContainerHistory()->count());
}

// A text set while a table is the content is dropped: there is no text label then, and the table
// stays in place.
TEST_F(PopupMasterTest, TextGoesOnlyIntoTheTextContainerAndTablesReplaceIt) {
  CCBPartsPopupMaster* popup = readPopup();
  ASSERT_NE(nullptr, popup);
  popup->setDefaultContainer("はじめ", false, false, 0);
  ASSERT_NE(nullptr, popup->getContainerStringLabel());
  EXPECT_STREQ("はじめ", popup->getContainerStringLabel()->getString());
  EXPECT_EQ(CCSize(270, 180), popup->getContainer()->getContentSize());

  // writePopupFrames does not write the cell layout, so it is put in place before the table is
  // set.
  writeLayout("CCBPartsPopupCell", layouts::popupCell());
  popup->setTableData(CCArray::create(), CCBPartsListPopupTableView::kTableCellPopup, "ありません");
  auto* table = dynamic_cast<CCBPartsListPopupTableView*>(popup->getContainer());
  ASSERT_NE(nullptr, table);
  EXPECT_EQ("ありません", table->getNoDataText());
  EXPECT_FALSE(popup->getScrollView()->isTouchEnabled()) << "the table scrolls itself";
  popup->setContainerString("無視");
  EXPECT_EQ(nullptr, popup->getContainerStringLabel());
  EXPECT_EQ(table, popup->getContainer());
  // The count is passed on to the table as given, even though its data array is empty.
  popup->setTableMaxCount(30);
  EXPECT_EQ(30, table->getTotalCount());
  Util::removeFrontPopupTouchPriority();
}

// Adding a popup is what ties its depth step to its removal. One that is made and dropped leaves
// the depth at 1, even after a frame has passed.
TEST_F(PopupMasterTest, APopupNeverAddedKeepsItsDepthStepAndCodeClosesAfterAThirtiethOfASecond) {
  {
    CCBPartsPopupMaster* unused = readPopup();
    ASSERT_NE(nullptr, unused);
  }
  testsupport::advanceFrames(1);
  EXPECT_EQ(1, depth());
  // Clears the step left by the unused popup; otherwise the depth after the real close would be 1
  // instead of 0.
  SceneKeepData::GetInstance()->m_popupDepth = 0;

  AnswerRecorder answers;
  CCBPartsPopupMaster* popup = readPopup();
  ASSERT_NE(nullptr, popup);
  popup->setDelegate(&answers);
  popup->setButtonQuantity(kQuantityPositiveNegative);
  open(popup);
  // Presses from code, without a touch. The button darkens at once, but the popup stays ready to
  // close until the short delay has passed. The 1 given here comes back in the answer as
  // removed:1.
  popup->setPressButton(1);
  EXPECT_EQ(ccc3(166, 166, 166), popup->getButton(kPositive)->getColor());
  EXPECT_TRUE(popup->isReadyToClose());
  testsupport::advanceFrames(3);
  EXPECT_FALSE(popup->isReadyToClose()) << "the close starts 1/30 s later";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1u, answers.count("removed:1"));
  EXPECT_EQ(0, depth());
}

TEST_F(PopupMasterTest, DisablingTouchesTurnsOffEveryButtonAndTheFramesHandler) {
  AnswerRecorder answers;
  CCBPartsPopupMaster* popup = readPopup();
  ASSERT_NE(nullptr, popup);
  popup->setDelegate(&answers);
  open(popup);
  // Checked beforehand too, so that the missing handler afterwards is known to be the work of
  // setDisableTouch.
  EXPECT_TRUE(popup->getFrameImage()->isTouchHandlerRegistered());
  popup->setDisableTouch(0);
  EXPECT_FALSE(popup->getFrameImage()->isTouchHandlerRegistered());
  testsupport::TouchSimulator().tap(centreOf(popup->getButton(kNeutral)));
  EXPECT_EQ(0u, answers.count("neutral"));
  EXPECT_EQ(scene(), popup->getParent());
}

// Each opening sends false, even when a popup is already up, but true is sent only when the last
// one closes. Two openings and two closings therefore give three calls, not four.
TEST_F(PopupMasterTest, PlatformWebViewsHideWhileAnyPopupIsShown) {
  testsupport::JavaCallRecorder java;
  // The signature (Z)V stands for one boolean argument and no result. Both methods are registered
  // before the first popup opens, so no call is missed.
  java.onStatic(kJavaBridgeClass, "setWebViwewVisible", "(Z)V");
  java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
  // Collects the flags in call order, so the comparisons check the sequence as well as the number
  // of calls.
  auto shown = [&java] {
    std::vector<bool> flags;
    for (const auto& call : java.callsTo("setWebViwewVisible")) flags.push_back(call.arguments.at(0).asBool());
    return flags;
  };
  CCBPartsPopupMaster* lower = readPopup();
  ASSERT_NE(nullptr, lower);
  open(lower);
  CCBPartsPopupMaster* upper = readPopup();
  ASSERT_NE(nullptr, upper);
  open(upper);
  EXPECT_EQ((std::vector<bool>{ false, false }), shown());
  upper->removePopup(kNeutral);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<bool>{ false, false }), shown()) << "the lower popup is still open";
  lower->removePopup(kNeutral);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<bool>{ false, false, true }), shown());
  EXPECT_EQ(3u, java.callsTo("setWebViwewVisibleScene").size());
}

}  // namespace
}  // namespace popupstest
