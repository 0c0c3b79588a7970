// @file The raid event story lists from the development layouts: the content fitted to its
// cells, the cells' stack and read states, the locked ending, the hand-over to the story scene
// by touch, the back button after a story, and the rescue twin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStory.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryCell.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidEventStory.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/user/IUserRaidNovel.h"
#include "data/work/RaidDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

using S = devlayouts::RaidDevStory;
// The opening and ending ids lie outside the 901 to 903 used for middle stories, so the novel id
// in a hand-over is enough to tell which button was pressed.
constexpr int kEvent = 501;
constexpr int kOpening = 900;
constexpr int kEnding = 999;

// Each test first puts its event into the raid data with addEvent(), then builds the screen with
// open() or openRescue(), and reads the result from three places: the nodes of the content, the
// scene ids asked for, and the hand-over record in GameDataManager.
class RaidEventStorySceneTest : public RaidPartsTest {
 protected:
  // The layouts must be in the bundle path before open() loads one by name. A fatal failure here
  // makes gtest skip the test body, and the text in `failed` is printed with it.
  void SetUp() override {
    RaidPartsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  }

  // The event with its opening and ending and the middle stories (id, sequence, read).
  static void addEvent(bool running, int raidType, const std::vector<std::tuple<int, int, bool>>& middle) {
    // Story type 1 is the opening, 2 a middle story and 3 the ending. The opening and ending are
    // always added, so an empty `middle` still leaves a list with its two buttons.
    addRaidEvent(kEvent, running, raidType);
    addNovel(kOpening, 1, 1);
    addNovel(kEnding, 3, 1);
    for (const auto& [novelId, seq, read] : middle) {
      addNovel(novelId, 2, seq);
      if (!read) continue;
      // An unread story simply has no user row. A read one is named by event, type and sequence,
      // not by novel id, so storySeq has to equal the value given to addNovel() above or the row
      // would belong to another story.
      IUserRaidNovel row {};
      row.eventId = kEvent;
      row.storyType = 2;
      row.storySeq = seq;
      Data::RaidDataWork().setIUserRaidNovel(row);
    }
  }
  // Title and condition are derived from the sequence so that a test can predict them: sequence 2
  // gives "第2話" and, with 2 * 5, "討伐10回で解放". snprintf is bounded by the size of the fixed arrays
  // in the row.
  static void addNovel(int novelId, int storyType, int seq) {
    MRaidNovel row;
    row.eventId = kEvent;
    row.novelId = novelId;
    row.storyType = storyType;
    row.storySeq = seq;
    std::snprintf(row.novelTitle, sizeof row.novelTitle, "第%d話", seq);
    std::snprintf(row.clearConditionText, sizeof row.clearConditionText, "討伐%d回で解放", seq * 5);
    Data::RaidDataWork().setMRaidNovel(row);
  }

  // Scene, Loader and layout name belong together: the loader builds the class that the cast
  // expects. With no arguments they describe the raid list; openRescue() swaps the three of them
  // at once.
  template <class Scene = CCBSceneRaidEventStory, class Loader = CCBSceneRaidEventStoryBuilderLoader>
  Scene* open(const char* layout = "CCBSceneRaidEventStory") {
    // A layout that fails to load or gives another class ends as nullptr, which the tests check
    // before they touch the screen.
    auto* screen = dynamic_cast<Scene*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    scene()->addChild(screen);
    testsupport::advanceFrames(1);
    return screen;
  }
  CCBSceneRaidReverseEventStory* openRescue() {
    return open<CCBSceneRaidReverseEventStory, CCBSceneRaidReverseEventStoryBuilderLoader>(
        "CCBSceneRaidReverseEventStory");
  }

  // Returns the cells in child order, which the stacking test compares with the story order. A
  // null content, a missing cell node or a missing child array gives an empty vector, and children
  // of other classes are skipped.
  static std::vector<CCBPartsRaidEventStoryCell*> cells(CCBPartsRaidEventStory* content) {
    std::vector<CCBPartsRaidEventStoryCell*> found;
    CCArray* children = content && content->getCellNode() ? content->getCellNode()->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsRaidEventStoryCell*>(children->objectAtIndex(i))) found.push_back(cell);
    }
    return found;
  }
  // Tests compare the returned pointer with a sprite's texture, not the pixels. This relies on the
  // resource manager giving the same texture object for the same name.
  static CCTexture2D* texture(const char* name) {
    return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  }
  // The button sits two levels down, so the tag is looked up among the children of each direct
  // child. The result is nullptr when none of them holds it.
  static CCNode* openingButton(CCBPartsRaidEventStory* content) {
    CCArray* children = content->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* node = dynamic_cast<CCNode*>(children->objectAtIndex(i));
      if (CCNode* found = node ? node->getChildByTag(CCBPartsRaidEventStory::kTagOpening) : nullptr) return found;
    }
    return nullptr;
  }
  // Returns a copy of the record as it is now. After another press it has to be fetched again,
  // since an earlier copy does not change.
  static Data::NovelGameData handOver() {
    Data::NovelGameData novel;
    Data::GameDataManager::sharedManager()->getNovelGameData(&novel);
    return novel;
  }
  // Asks the locally stored read marks. They are separate from the user rows written by
  // addEvent(), which decide how a cell is drawn.
  static bool isRead(int novelId) {
    return Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(novelId);
  }
  // Gives 0 when no scene has been asked for yet, so a missing request shows up as a wrong id and
  // not as an access to an empty vector.
  static int lastScene() {
    const std::vector<int> asked = askedScenes();
    return asked.empty() ? 0 : asked.back();
  }

  // Taps go through touch handling instead of calling a handler, which is what lets a test see a
  // disabled button ignore them.
  testsupport::TouchSimulator m_finger;
};

TEST_F(RaidEventStorySceneTest, WithoutMiddleStoriesOnlyTheTwoButtonsRemainAndTheContentShrinks) {
  addEvent(true, 1, {});
  CCBSceneRaidEventStory* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsRaidEventStory* content = screen->getContent();
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(kEvent, content->getEventId());
  EXPECT_TRUE(cells(content).empty());
  EXPECT_FLOAT_EQ(0.7f * S::kContentHeight - 40, content->getContentSize().height);
  // With a content height of 400 the shift is 40 + 0.3 * 400 = 160, and the height expected above
  // is the rest, 0.7 * 400 - 40 = 240. Content and children must move by the same amount, or the
  // nodes would lose their place in the scroll area.
  const float shift = 40 + 0.3f * S::kContentHeight;
  EXPECT_FLOAT_EQ(S::kCellNodeY - shift, content->getCellNode()->getPositionY()) << "every child moves down";
  EXPECT_FLOAT_EQ(S::kMessageY - shift, content->getMessageLabel()->getPositionY());
  EXPECT_NE(nullptr, openingButton(content));
}

// `message` depends on raidType (1 for raid, 2 for rescue), while `endingOn` depends on whether
// the event has stopped running.
struct GuideCase {
  bool running;
  int raidType;
  const char* message;
  bool endingOn;
};

class RaidEventStoryGuideTest : public RaidEventStorySceneTest, public testing::WithParamInterface<GuideCase> {};

TEST_P(RaidEventStoryGuideTest, TheGuideAndTheEndingFollowTheRaidKindAndWhetherTheEventRuns) {
  const GuideCase& c = GetParam();
  addEvent(c.running, c.raidType, {});
  CCBSceneRaidEventStory* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsRaidEventStory* content = screen->getContent();
  ASSERT_NE(nullptr, content);
  EXPECT_STREQ(c.message, content->getMessageLabel()->getString());
  EXPECT_EQ(c.endingOn, content->getEndingButton()->isEnabled());
  // Both sides are booleans, so this checks two things: a locked ending shows exactly this
  // texture, and an open one shows a different one.
  EXPECT_EQ(!c.endingOn, content->getEndingSprite()->getTexture() == texture("ui_produce_event_list_text_003.png"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RaidEventStoryGuideTest,
                         testing::Values(GuideCase { true, 1, "レイドボスを討伐して、ストーリーを進めよう！", false },
                                         GuideCase { false, 2, "女の子をお助けして、ストーリーを進めよう！", true }));

TEST_F(RaidEventStorySceneTest, CellsStackDownwardsInStoryOrderWithTheirReadStates) {
  // The stories go in as 3, 1, 2 so that the expected order 901, 902, 903 cannot come from the
  // order of insertion.
  addEvent(true, 1, { { 903, 3, false }, { 901, 1, false }, { 902, 2, true } });
  CCBSceneRaidEventStory* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsRaidEventStory* content = screen->getContent();
  ASSERT_NE(nullptr, content);
  const std::vector<CCBPartsRaidEventStoryCell*> made = cells(content);
  ASSERT_EQ(3u, made.size());
  // The first cell stands at 40 inside the cell node and each following one is a cell height
  // lower.
  const float ys[] = { 40, 40 - S::kCellHeight, 40 - 2 * S::kCellHeight };
  const int ids[] = { 901, 902, 903 };
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ids[i], made[i]->getTag());
    EXPECT_FLOAT_EQ(ys[i], made[i]->getPositionY());
    // The header piece belongs to the first cell and the footer piece to the last, so the middle
    // cell shows neither.
    EXPECT_EQ(i == 0, made[i]->getHeaderSprite()->isVisible());
    EXPECT_EQ(i == 2, made[i]->getFooterSprite()->isVisible());
  }
  EXPECT_STREQ("第2話", made[1]->getTitleLabel()->getString());
  EXPECT_STREQ("討伐10回で解放", made[1]->getStoryText()->getString());
  // A long list grows the content and lifts its nodes: d = (40 - 240) + 0.3 x 400 = -80.
  EXPECT_FLOAT_EQ(S::kContentHeight + 80, content->getContentSize().height);
  // The height changes by -d and the nodes move by -d too. Here d is -80, so 400 becomes 480 and
  // the cell node rises by 80; in the empty list the same sum without cells gives d = 160.
  EXPECT_FLOAT_EQ(S::kCellNodeY + 80, content->getCellNode()->getPositionY());

  struct Shown {
    size_t cell;
    const char* background;
    const char* balloon;
    bool selected;
  };
  // Cell 0 has no user row and takes the disabled look; cell 1 has one and takes the blue
  // background, the second balloon and the selected button.
  const Shown shown[] = {
    { 0, "ui_produce_event_listparts_desable_001.png", "ui_produce_event_baloon_001.png", false },
    { 1, "ui_produce_event_listparts_blue_002.png", "ui_produce_event_baloon_002.png", true },
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.cell);
    CCBPartsRaidEventStoryCell* cell = made[s.cell];
    EXPECT_EQ(texture(s.background), cell->getBackgroundSprite()->getTexture());
    EXPECT_EQ(texture(s.balloon), cell->getBalloonSprite()->getTexture());
    EXPECT_EQ(s.selected, cell->getReadButton()->isSelected());
  }
}

// `novelId` picks the button to touch, and `marked` tells whether the touch leaves a local read
// mark.
struct PressCase {
  const char* what;
  bool running;
  int novelId;
  bool marked;
};

class RaidEventStoryPressTest : public RaidEventStorySceneTest, public testing::WithParamInterface<PressCase> {};

TEST_P(RaidEventStoryPressTest, ATouchedStoryIsHandedOverToTheStoryScene) {
  const PressCase& c = GetParam();
  addEvent(c.running, 1, { { 901, 1, false } });
  CCBSceneRaidEventStory* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsRaidEventStory* content = screen->getContent();
  ASSERT_NE(nullptr, content);
  CCNode* target = nullptr;
  if (c.novelId == kOpening) target = openingButton(content);
  if (c.novelId == kEnding) target = content->getEndingButton();
  if (c.novelId == 901 && !cells(content).empty()) target = cells(content)[0]->getReadButton();
  // A middle story without a cell leaves the target null, so the test stops here instead of
  // tapping nothing.
  ASSERT_NE(nullptr, target);
  // Taken before the tap so that the check below proves exactly one new scene request.
  const size_t asked = askedScenes().size();
  m_finger.tap(target);
  testsupport::advanceFrames(1);
  ASSERT_EQ(asked + 1, askedScenes().size());
  EXPECT_EQ(150, lastScene());
  const Data::NovelGameData novel = handOver();
  EXPECT_EQ(static_cast<unsigned>(c.novelId), novel.novelId);
  // Both ids name this list, 14007, so the story scene knows where it was opened from and where to
  // go when it ends.
  EXPECT_EQ(14007, novel.fromSceneId);
  EXPECT_EQ(14007, novel.nextSceneId);
  EXPECT_EQ(c.marked, isRead(c.novelId));
}

// The middle story has no user row and is still handed over. The ending needs a stopped event,
// because its button is disabled while the event runs.
INSTANTIATE_TEST_SUITE_P(Stories, RaidEventStoryPressTest,
                         testing::Values(PressCase { "opening", true, kOpening, false },
                                         PressCase { "locked middle story", true, 901, true },
                                         PressCase { "ending after the event", false, kEnding, false }));

TEST_F(RaidEventStorySceneTest, ATallScreenRaisesTheHeaderAndTheListAndAShortOneShortensTheList) {
  addEvent(true, 1, {});
  struct Case {
    float frameHeight;
    float raise;
    float viewHeight;
  };
  // At 1136 the header and list rise by 32 and the list keeps its layout height; at 960 they stay
  // in place and the visible list loses 64.
  const Case cases[] = { { 1136, 32, S::kScrollHeight }, { 960, 0, S::kScrollHeight - 64 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameHeight);
    scene()->removeAllChildren();
    // Has to come before open(): the positions and the view size are already settled when it
    // returns, as the checks right below show.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    CCBSceneRaidEventStory* screen = open();
    ASSERT_NE(nullptr, screen);
    EXPECT_FLOAT_EQ(S::kHeaderY + c.raise, screen->getInnerHeader()->getPositionY());
    EXPECT_FLOAT_EQ(S::kScrollY + c.raise, screen->getScrollView()->getPositionY());
    EXPECT_FLOAT_EQ(c.viewHeight, screen->getScrollView()->getViewSize().height);
  }
}

TEST_F(RaidEventStorySceneTest, TheLockedEndingTakesNoTouch) {
  addEvent(true, 1, {});
  CCBSceneRaidEventStory* screen = open();
  ASSERT_NE(nullptr, screen);
  const size_t asked = askedScenes().size();
  m_finger.tap(screen->getContent()->getEndingButton());
  // The frame gives a request the same time to appear as in the press test, so an unchanged count
  // means that the tap had no effect.
  testsupport::advanceFrames(1);
  EXPECT_EQ(asked, askedScenes().size());
}

TEST_F(RaidEventStorySceneTest, BackAfterAStoryLeadsToTheRaidTopAndTheRescueListAlwaysToItsTop) {
  addEvent(true, 2, { { 901, 1, true } });
  SceneManager* scenes = SceneManager::getInstance();
  struct Case {
    bool rescue;
    int previous;
    int back;
  };
  // The raid list returns to the previous scene, except that the story scene 150 is replaced by
  // the raid top 14000. The rescue list goes to 14500 even when it was opened from 14504.
  const Case cases[] = { { false, 150, 14000 }, { false, 14004, 14004 }, { true, 150, 14500 }, { true, 14504, 14500 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rescue << " from " << c.previous);
    scene()->removeAllChildren();
    // Must be set before the screen is opened, since the rescue list already replaces a previous
    // 150 while opening, before its back button is pressed.
    scenes->setPreviousSceneId(c.previous);
    if (c.rescue) {
      CCBSceneRaidReverseEventStory* screen = openRescue();
      ASSERT_NE(nullptr, screen);
      if (c.previous == 150) {
        EXPECT_EQ(14500, scenes->getPreviousSceneId()) << "the story is not remembered";
      }
      screen->backButtonClicked(nullptr);
    } else {
      CCBSceneRaidEventStory* screen = open();
      ASSERT_NE(nullptr, screen);
      screen->backButtonClicked(nullptr);
    }
    EXPECT_EQ(c.back, lastScene());
  }
}

// The rescue screen uses the same content class as the raid list, but the record must carry 14507.
// With the raid id 14007 the player would come back from the story to the wrong list.
TEST_F(RaidEventStorySceneTest, TheRescueListHandsItsStoriesOverAsItsOwnScene) {
  addEvent(true, 2, { { 901, 1, false } });
  CCBSceneRaidReverseEventStory* screen = openRescue();
  ASSERT_NE(nullptr, screen);
  CCBPartsRaidEventStory* content = screen->getContent();
  ASSERT_NE(nullptr, content);
  EXPECT_STREQ("女の子をお助けして、ストーリーを進めよう！", content->getMessageLabel()->getString());
  ASSERT_EQ(1u, cells(content).size());
  m_finger.tap(cells(content)[0]->getReadButton());
  testsupport::advanceFrames(1);
  EXPECT_EQ(150, lastScene());
  Data::NovelGameData novel = handOver();
  EXPECT_EQ(901u, novel.novelId);
  EXPECT_EQ(14507, novel.fromSceneId);
  EXPECT_EQ(14507, novel.nextSceneId);
  EXPECT_TRUE(isRead(901));
  // Calls the handler directly, then fetches the record again to see that the opening replaced
  // story 901 in it.
  screen->pressedOpening();
  novel = handOver();
  EXPECT_EQ(static_cast<unsigned>(kOpening), novel.novelId);
  EXPECT_EQ(14507, novel.nextSceneId);
}

}  // namespace
}  // namespace raidtest
