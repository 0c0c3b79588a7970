// @file Tests of the communication choice list: where its cells sit and whether it scrolls, and the taps that count only once its timeline has ended.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"

#include <algorithm>
#include <cstring>

#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectComCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "data/master/minivoth/MMinivothCharacterCommunication.h"
#include "data/master/minivoth/MMinivothCommunication.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Select = CCBPartsVothSelectCommunication;
using Cell = CCBPartsVothSelectComCell;

// Character 30+n has n communications (ids 100+n*10+k, in order). The list's view is 320 × 150;
// the cells' buttons are 80 wide around their position.
class VothSelectCommunicationTest : public RoomPartsTest, public CCBPartsVothSelectCommunicationDelegate {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    // Stores the tutorial as complete, so the tests meet the list's ordinary behaviour and not a
    // tutorial step.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey,
                                                         Work::VothTutorialWork::kProgressComplete);
    popupstest::writePopupFrames(m_files->bundle());
    LayoutNode view("CCBPartsScrollTemplateView");
    // The layout's direction is only a starting value. The same layout has to end up with no
    // scrolling for three cells and horizontal scrolling for four, so the list must set the
    // direction from its cell count.
    view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).contentSize(320, 150).propIntegerLabeled("direction", 0);
    LayoutNode root(Select::kLayout);
    root.contentSize(320, 150).child(view);
    LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).root(root).writeTo(
        m_files->bundle(), std::string(Select::kLayout) + ".ccbi");
    LayoutNode button("CCControlButton");
    // The button is given no position, so it lies at the cell's origin and a cell's own position
    // in the list is the point to tap.
    button.propSize("preferedSize", 80, 80, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode cell(Cell::kLayout);
    cell.child(layouts::sprite("ccbCommIconSprite_")).child(button);
    LayoutBuilder().root(cell).writeTo(m_files->bundle(), std::string(Cell::kLayout) + ".ccbi");
    // Makes characters 31 to 35. Character 33, for example, gets the three communications 130, 131
    // and 132.
    for (int n = 1; n <= 5; ++n) {
      character(30 + n, 1);
      for (int k = 0; k < n; ++k) communication(30 + n, 100 + n * 10 + k);
    }
  }
  // Adds two rows: the communication itself, and the link that gives it to the character. The name
  // is copied into the row's fixed array, so it has to stay short.
  static void communication(int chara, int id) {
    MMinivothCommunication row;
    row.minivothCommunicationId = id;
    std::strcpy(row.name, "散歩");
    row.intervalMinutes = 30;
    testsupport::insertRow(row);
    MMinivothCharacterCommunication link;
    link.minivothCharacterId = chara;
    link.minivothCommunicationId = id;
    testsupport::insertRow(link);
  }
  // Puts the character and the list on the scene and fills the list, but does not start the "in"
  // timeline. A test that taps must call playInAnime and let it finish first.
  Select* open(int chara) {
    Select* list = Select::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    m_chara = CCBPartsVothChara::create(nullptr, nullptr);
    m_scene->addChild(m_chara);
    m_scene->addChild(list);
    list->setCommunicationData(chara, m_chara);
    return list;
  }
  // The cells by communication id, which is their row order here.
  static std::vector<Cell*> cells(Select* list) {
    std::vector<Cell*> found;
    // A list that was given no character has no container; the result is then empty rather than a
    // crash.
    CCArray* children = list->getCellContainer() ? list->getCellContainer()->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i))) found.push_back(cell);
    }
    // Cells further along have lower z orders, so the order of the children need not be the row
    // order. Sorting by id makes index i mean the i-th cell from the left.
    std::sort(found.begin(), found.end(),
              [](Cell* a, Cell* b) { return a->getCommunicationId() < b->getCommunicationId(); });
    return found;
  }
  static int popupsShown() {
    int count = 0;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) ++count;
    }
    return count;
  }

  void showVothDetail() override { ++m_detailShown; }
  // Returns the text of the first popup that has a text label, or an empty string if there is
  // none.
  static std::string popupText() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (popup && popup->getContainerStringLabel()) return popup->getContainerStringLabel()->getString();
    }
    return "";
  }

  // The character node from the latest open(); the scene holds it, and each further open() adds
  // another one.
  CCBPartsVothChara* m_chara { nullptr };
  int m_detailShown { 0 };
};

TEST_F(VothSelectCommunicationTest, CellsSitInRowOrderAndScrollFromFourOn) {
  struct Case {
    int count;
    std::vector<float> xs;
    float width;
    CCScrollViewDirection direction;
  };
  // Up to three cells fit the 320 wide view and stand 102 apart, as in 57, 159, 261. From four on
  // they stand 100 apart starting at 54, and the content is 100 per cell plus 8: five cells give
  // 508, wider than the view, so the list scrolls.
  const Case cases[] = {
    { 1, { 160 }, 320, kCCScrollViewDirectionNone },
    { 2, { 108, 210 }, 320, kCCScrollViewDirectionNone },
    { 3, { 57, 159, 261 }, 320, kCCScrollViewDirectionNone },
    { 4, { 54, 154, 254, 354 }, 408, kCCScrollViewDirectionHorizontal },
    { 5, { 54, 154, 254, 354, 454 }, 508, kCCScrollViewDirectionHorizontal },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Select* list = open(30 + c.count);
    ASSERT_NE(nullptr, list);
    const std::vector<Cell*> shown = cells(list);
    ASSERT_EQ(c.xs.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_FLOAT_EQ(c.xs[i], shown[i]->getPositionX());
      EXPECT_FLOAT_EQ(76, shown[i]->getPositionY());
      // The order falls from left to right, so with three cells it is 3, 2, 1 and a cell draws
      // over its right-hand neighbour.
      EXPECT_EQ(c.count - static_cast<int>(i), shown[i]->getZOrder());
      EXPECT_EQ(100 + c.count * 10 + static_cast<int>(i), shown[i]->getCommunicationId());
    }
    EXPECT_FLOAT_EQ(c.width, list->getCellContainer()->getContentSize().width);
    EXPECT_EQ(c.direction, list->getScrollView()->getDirection());
    // Removes this case's list so the next count is measured on a fresh one.
    list->removeFromParent();
  }
}

TEST_F(VothSelectCommunicationTest, ATapCountsOnlyAfterTheTimelineHasEnded) {
  Select* list = open(33);
  ASSERT_NE(nullptr, list);
  list->playInAnime();
  // One frame is far less than the 0.2 second timeline, so this tap lands while the list is still
  // moving in.
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().tap(CCPoint(159, 76));
  EXPECT_FALSE(list->isReady());
  // Zero stands for no choice made; the early tap must neither be remembered nor open the
  // confirmation.
  EXPECT_EQ(0, list->getSelectedCommunicationId());
  EXPECT_EQ(0, popupsShown());

  testsupport::advanceFrames(30);
  ASSERT_TRUE(list->isReady());
  testsupport::TouchSimulator().tap(CCPoint(159, 76));
  // The point (159, 76) is the centre of the second of three cells, and the second communication
  // of character 33 is 100 + 3 * 10 + 1 = 131.
  EXPECT_EQ(131, list->getSelectedCommunicationId());
  EXPECT_EQ(1, popupsShown());
}

TEST_F(VothSelectCommunicationTest, ATapThatDragsTheListDoesNothing) {
  // Five cells are used because the list scrolls only from four on; with fewer there would be
  // nothing to drag.
  Select* list = open(35);
  ASSERT_NE(nullptr, list);
  list->playInAnime();
  testsupport::advanceFrames(30);
  ASSERT_TRUE(list->isReady());
  testsupport::TouchSimulator finger;
  // The finger goes down on the second cell at x = 154 and is lifted at 174. That is still inside
  // the button's original span of 114 to 194, so it is the drag that must cancel the tap, not
  // leaving the button.
  finger.down(CCPoint(154, 76));
  finger.move(CCPoint(164, 76));
  finger.move(CCPoint(174, 76));
  finger.up(CCPoint(174, 76));
  EXPECT_EQ(0, list->getSelectedCommunicationId());
  EXPECT_EQ(0, popupsShown());
}

TEST_F(VothSelectCommunicationTest, WithoutACharacterNothingIsShown) {
  Select* list = Select::createFromCCB();
  ASSERT_NE(nullptr, list);
  m_scene->addChild(list);
  // Character 33 does have three communications, so the missing container comes from the null
  // character alone.
  list->setCommunicationData(33, nullptr);
  EXPECT_EQ(nullptr, list->getCellContainer());
}

TEST_F(VothSelectCommunicationTest, TheOutTimelineRemovesTheList) {
  Select* list = open(32);
  ASSERT_NE(nullptr, list);
  // The list leaves its parent at the end of the timeline, which could free it. The extra
  // reference keeps it alive for the getParent check and is given back below.
  list->retain();
  list->playOutAnime();
  testsupport::advanceFrames(30);
  EXPECT_EQ(nullptr, list->getParent());
  list->release();
}

TEST_F(VothSelectCommunicationTest, AStartAnswerPlaysTheSoundAndShowsTheDetailsAnErrorShowsTheMessage) {
  // The recorder has to exist before the callback runs, or the start sound would go unrecorded.
  testsupport::SoundRecorder sound;
  Select* list = open(31);
  ASSERT_NE(nullptr, list);
  list->setDelegate(this);
  // The callbacks are called directly, so no server is involved. A successful answer plays exactly
  // one sound, asks the delegate for the details once and opens no popup.
  list->callbackApiCommunicationExec();
  EXPECT_EQ((std::vector<std::string> { Select::kStartSe }), sound.effectFileNames());
  EXPECT_EQ(1, m_detailShown);
  EXPECT_EQ(0, popupsShown());

  // An error shows the message it was given in a popup. The details count stays at 1, so a failed
  // start does not lead on to the details.
  list->callbackApiError(1, "コミュを開始できません");
  EXPECT_EQ(1, popupsShown());
  EXPECT_EQ("コミュを開始できません", popupText());
  EXPECT_EQ(1, m_detailShown);
}

}  // namespace
}  // namespace minivothtest
