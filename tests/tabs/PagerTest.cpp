// @file The page-button pager: layout by page count, the window of page numbers, presses and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/TouchSimulator.h"
#include "tests/tabs/TabsTestKit.h"

namespace tabstest {
namespace {

using testsupport::TouchSimulator;

// Tests the pager with numbered page buttons, from reading its layout to handling real touches.
// The tests build a layout in code, read it through the pager's loader and check positions,
// titles, enabled states and sounds. This delegate records each reported page together with the
// pager that sent it, in two vectors that grow in step. Most tests get a ready pager from
// addPager, while those about loading or entering the scene read one themselves.
class PageLog : public CCBPartsPagerDelegate {
 public:
  void pagerPageChanged(CCNode* pager, int page) override {
    pagers.push_back(pager);
    pages.push_back(page);
  }
  std::vector<CCNode*> pagers;
  std::vector<int> pages;
};

// The pager's layout: five numbered sound-tap page buttons in their node, back and next, and
// the page-number label in its node. `labelClass` lets a test give the label the wrong class.
LayoutNode pagerLayout(const std::string& labelClass = "CCLabelTTF") {
  LayoutNode buttons = rootMember("CCNode", "ccbPageButtonNode");
  for (int i = 1; i <= 5; ++i) {
    // Button i gets the tag 100 + i and the title i, so the tags run from 101 to 105, with 200 and
    // 300 for back and next. All seven name the same selector, so one handler receives every
    // press.
    buttons.child(button("CCBPartsButtonSoundTap", "ccbPageButton" + std::to_string(i), 100 + i, std::to_string(i),
                         "pressedButton:"));
  }
  LayoutNode root("CCBPartsPager");
  root.contentSize(320, 26)
      .child(buttons)
      .child(button("CCBPartsButtonSoundTap", "ccbBackButton", 200, "<", "pressedButton:"))
      .child(button("CCBPartsButtonSoundTap", "ccbNextButton", 300, ">", "pressedButton:"))
      .child(rootMember("CCNode", "ccbPageNumNode").child(rootMember(labelClass, "ccbPageNumLabel")));
  return root;
}

std::string normalTitle(CCControlButton* button) {
  CCString* title = button->getTitleForState(CCControlStateNormal);
  // A button with no title for the normal state gives an empty string, so a comparison fails
  // instead of crashing on null.
  return title ? title->getCString() : "";
}

class PagerTest : public PartTest {
 protected:
  CCBPartsPager* addPager(int maxPage) {
    // Null is reported as a test failure here and also returned, so each test still has to assert
    // before it uses the pager.
    CCBPartsPager* pager = readPart<CCBPartsPager, CCBPartsPagerBuilderLoader>("CCBPartsPager", pagerLayout());
    EXPECT_NE(nullptr, pager);
    if (!pager) return nullptr;
    pager->setPosition(CCPoint(0, 200));
    // The delegate is set before the first setPage, yet the press test expects reports from
    // presses alone. Setting a page from code must therefore stay silent.
    pager->setDelegate(&m_log);
    pager->setVisibleType(CCBPartsPager::kVisibleTypePageButton);
    // The count goes in before the page, so page 1 is set against the right number of pages.
    pager->setMaxPage(maxPage);
    pager->setPage(1);
    // The pager is fully set up before it joins the scene.
    // EnteringTheSceneSetsBackAndNextForThePage covers what entering does to back and next.
    scene()->addChild(pager);
    return pager;
  }
  // Titles of the page buttons that are shown, and which of them are disabled (numbers 1-5).
  static std::vector<std::string> titles(CCBPartsPager* pager) {
    std::vector<std::string> shown;
    for (int i = 1; i <= 5; ++i) {
      // Hidden buttons are left out, so the length of the result is also the number of buttons
      // shown.
      if (pager->getPageButton(i)->isVisible()) shown.push_back(normalTitle(pager->getPageButton(i)));
    }
    return shown;
  }
  static std::vector<int> disabledButtons(CCBPartsPager* pager) {
    std::vector<int> numbers;
    for (int i = 1; i <= 5; ++i) {
      // Visibility is not looked at here. A test that expects a single number therefore also
      // requires the hidden buttons to stay enabled.
      if (!pager->getPageButton(i)->isEnabled()) numbers.push_back(i);
    }
    return numbers;
  }

  // Pagers keep a pointer to this log. It is not cleared between pagers, so reports add up over a
  // test.
  PageLog m_log;
};

TEST_F(PagerTest, ReadsOnlyBecauseItRegistersTheSoundTapButton) {
  LayoutBuilder builder;
  builder.root(pagerLayout());
  builder.writeTo(m_files->bundle(), "CCBPartsPager.ccbi");
  // The plain node loader does not know the sound-tap button class, so the same file that loads
  // below gives null here.
  EXPECT_EQ(nullptr, Util::loadCustomParts("CCBPartsPager", CCNodeLoader::loader()));
  // The log is emptied between the two loads, so what the first one wrote does not count against
  // the second.
  engine::LogRecorder::getInstance()->clear();
  auto* pager = dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader()));
  ASSERT_NE(nullptr, pager);
  for (int i = 1; i <= 5; ++i) {
    ASSERT_NE(nullptr, pager->getPageButton(i));
    // The class is checked as well as the pointer, because a plain control button would satisfy
    // the null check alone.
    EXPECT_NE(nullptr, dynamic_cast<CCBPartsButtonSoundTap*>(pager->getPageButton(i)));
    EXPECT_EQ(100 + i, pager->getPageButton(i)->getTag());
  }
  EXPECT_NE(nullptr, pager->getBackButton());
  EXPECT_NE(nullptr, pager->getNextButton());
  EXPECT_NE(nullptr, pager->getPageNumLabel());
  EXPECT_NE(nullptr, pager->getPageNumNode());
  EXPECT_NE(nullptr, pager->getPageButtonNode());
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(PagerTest, AMemberOfTheWrongClassIsLeftNullWithOneAssertionLine) {
  // Giving the label the class CCSprite makes the types disagree, while every other member still
  // matches.
  auto* pager = readPart<CCBPartsPager, CCBPartsPagerBuilderLoader>("CCBPartsPager", pagerLayout("CCSprite"));
  ASSERT_NE(nullptr, pager);
  EXPECT_EQ(nullptr, pager->getPageNumLabel());
  EXPECT_EQ(1u, bindingErrors());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Classes/ccb/parts/common/CCBPartsPager"));
  // Both setters run with a null label, so they must check it before writing the page text.
  pager->setMaxPage(3);  // the label is skipped, the rest works
  pager->setPage(2);
  EXPECT_EQ((std::vector<int> { 2 }), disabledButtons(pager));
}

TEST_F(PagerTest, TheRowIsLaidOutForThePageCount) {
  struct Case {
    int maxPage;
    float backX, nextX;
    std::vector<float> buttonX;
  };
  // Shown buttons stand 35 apart around 160, the middle of the 320 wide pager. With two pages the
  // exact places are 142.5 and 177.5, and the expected values drop the half. Seven pages give the
  // same row as five, because no more than five buttons exist. The height 13 is half of 26.
  const Case cases[] = {
    { 1, 108, 211, { 160 } },
    { 2, 93, 224, { 142, 177 } },
    { 3, 77, 245, { 125, 160, 195 } },
    { 4, 59, 261, { 107, 142, 177, 212 } },
    { 5, 42, 278, { 90, 125, 160, 195, 230 } },
    { 7, 42, 278, { 90, 125, 160, 195, 230 } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxPage);
    CCBPartsPager* pager = addPager(c.maxPage);
    ASSERT_NE(nullptr, pager);
    EXPECT_EQ(std::min(c.maxPage, 5), pager->getShowButtonCount());
    EXPECT_EQ(CCPoint(c.backX, 13), pager->getBackButton()->getPosition());
    EXPECT_EQ(CCPoint(c.nextX, 13), pager->getNextButton()->getPosition());
    for (int i = 1; i <= 5; ++i) {
      CCControlButton* page = pager->getPageButton(i);
      // Button numbers start at 1 and the table at 0, hence the i - 1 below. Buttons beyond the
      // table's length must be hidden.
      bool shown = i <= static_cast<int>(c.buttonX.size());
      EXPECT_EQ(shown, page->isVisible()) << "button " << i;
      if (shown) {
        EXPECT_EQ(CCPoint(c.buttonX[i - 1], 13), page->getPosition()) << "button " << i;
      }
    }
    // Each case adds a new pager at the same place, so the old one is taken out first.
    pager->removeFromParent();
  }
}

TEST_F(PagerTest, ASinglePageDisablesBackAndNext) {
  CCBPartsPager* pager = addPager(1);
  ASSERT_NE(nullptr, pager);
  // Page 1 of 1 is both the first and the last page, so neither direction has anywhere to go.
  EXPECT_FALSE(pager->getBackButton()->isEnabled());
  EXPECT_FALSE(pager->getNextButton()->isEnabled());
  EXPECT_EQ((std::vector<std::string> { "1" }), titles(pager));
  // The button of the current page is the disabled one. The four hidden buttons must not show up
  // in this list.
  EXPECT_EQ((std::vector<int> { 1 }), disabledButtons(pager));
}

TEST_F(PagerTest, SevenPagesShowAWindowOfFiveNumbers) {
  struct Case {
    int page;
    std::vector<std::string> titles;
    int disabledButton;
    bool back, next;
  };
  // The current page sits on the middle button unless the window would run past either end. Page 4
  // gives 2 to 6 with button 3 disabled. Page 6 would give 4 to 8, so the window is held at 3 to 7
  // and the page falls on button 4.
  const Case cases[] = {
    { 1, { "1", "2", "3", "4", "5" }, 1, false, true },
    { 2, { "1", "2", "3", "4", "5" }, 2, true, true },
    { 4, { "2", "3", "4", "5", "6" }, 3, true, true },
    { 5, { "3", "4", "5", "6", "7" }, 3, true, true },
    { 6, { "3", "4", "5", "6", "7" }, 4, true, true },
    { 7, { "3", "4", "5", "6", "7" }, 5, true, false },
  };
  CCBPartsPager* pager = addPager(7);
  ASSERT_NE(nullptr, pager);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // One pager goes through all cases, so each window must also replace the titles left by the
    // one before.
    pager->setPage(c.page);
    EXPECT_EQ(c.page, pager->getCurrentPage());
    EXPECT_EQ(c.titles, titles(pager));
    EXPECT_EQ((std::vector<int> { c.disabledButton }), disabledButtons(pager));
    // Titles are kept per state. The current page's button is disabled, so its disabled title must
    // be renewed along with the normal one checked above.
    CCString* disabledTitle = pager->getPageButton(c.disabledButton)->getTitleForState(CCControlStateDisabled);
    ASSERT_NE(nullptr, disabledTitle);
    EXPECT_EQ(std::to_string(c.page), disabledTitle->getCString()) << "the current page's own number";
    EXPECT_EQ(c.back, pager->getBackButton()->isEnabled());
    EXPECT_EQ(c.next, pager->getNextButton()->isEnabled());
    EXPECT_STREQ(("( " + std::to_string(c.page) + " / 7 )").c_str(), pager->getPageNumLabel()->getString());
  }
}

TEST_F(PagerTest, FewerThanFivePagesKeepTheirTitles) {
  CCBPartsPager* pager = addPager(3);
  ASSERT_NE(nullptr, pager);
  for (int page = 1; page <= 3; ++page) {
    pager->setPage(page);
    // With no more pages than buttons the window cannot move, so button number and page number
    // stay the same.
    EXPECT_EQ((std::vector<std::string> { "1", "2", "3" }), titles(pager));
    EXPECT_EQ((std::vector<int> { page }), disabledButtons(pager));
  }
}

TEST_F(PagerTest, PressesThroughTheDispatcherMoveThePageAndReportIt) {
  CCBPartsPager* pager = addPager(7);
  ASSERT_NE(nullptr, pager);
  TouchSimulator finger;

  // Tapping the node sends a touch down and up at its centre, so the dispatcher and the button's
  // own handling take part.
  finger.tap(pager->getNextButton());
  EXPECT_EQ(2, pager->getCurrentPage());
  EXPECT_EQ((std::vector<std::string> { "se_1000.mp3", "se_1006.mp3" }), effects())
      << "the sound-tap button's touch-down, then the pager's sound";

  // On page 2 the window still shows 1 to 5, so the fifth button stands for page 5. Afterwards the
  // same button is titled "7".
  finger.tap(pager->getPageButton(5));  // titled "5"
  EXPECT_EQ(5, pager->getCurrentPage());
  EXPECT_EQ((std::vector<std::string> { "3", "4", "5", "6", "7" }), titles(pager));

  finger.tap(pager->getBackButton());
  EXPECT_EQ(4, pager->getCurrentPage());
  // One report per press, in order: next to 2, the fifth button to 5, back to 4.
  EXPECT_EQ((std::vector<int> { 2, 5, 4 }), m_log.pages);
  EXPECT_EQ((std::vector<CCNode*> { pager, pager, pager }), m_log.pagers);

  // Set from code, so the count of reports below must still be 3.
  pager->setPage(7);
  // The sounds of the earlier taps are dropped, so the check below sees only what this tap causes.
  clearSounds();
  finger.tap(pager->getNextButton());  // disabled on the last page
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(7, pager->getCurrentPage());
  EXPECT_EQ(3u, m_log.pages.size()) << "no report for a disabled button";
}

TEST_F(PagerTest, BackOnTheFirstPageOnlyPlaysThePagerSound) {
  CCBPartsPager* pager = addPager(7);
  ASSERT_NE(nullptr, pager);
  // A new pager is on page 1, where back is disabled, so the touch must not even play the button's
  // own sound.
  TouchSimulator().tap(pager->getBackButton());
  EXPECT_TRUE(effects().empty()) << "the disabled back button takes no touch";

  // Calling the handler directly passes by the disabled state and tests the handler's own limit at
  // the first page. Only the pager's sound is expected, because no touch reached the button.
  pager->pressedButton(pager->getBackButton(), CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<std::string> { "se_1006.mp3" }), effects());
  EXPECT_EQ(1, pager->getCurrentPage());
  EXPECT_TRUE(m_log.pages.empty());
  EXPECT_EQ((std::vector<int> { 1 }), disabledButtons(pager));

  pager->setPage(7);
  // The same limit at the other end: next on page 7 of 7 keeps the page and reports nothing.
  pager->pressedButton(pager->getNextButton(), CCControlEventTouchUpInside);
  EXPECT_EQ(7, pager->getCurrentPage());
  EXPECT_TRUE(m_log.pages.empty());
}

TEST_F(PagerTest, EnteringTheSceneSetsBackAndNextForThePage) {
  struct Case {
    int maxPage, page;
    bool back, next;
  };
  // A single page, the first of several and the last of several, so each button is seen both on
  // and off.
  const Case cases[] = { { 1, 1, false, false }, { 4, 1, false, true }, { 4, 4, true, false } };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxPage << " " << c.page);
    auto* pager = readPart<CCBPartsPager, CCBPartsPagerBuilderLoader>("CCBPartsPager", pagerLayout());
    ASSERT_NE(nullptr, pager);
    pager->setMaxPage(c.maxPage);
    pager->setPage(c.page);
    // Both buttons are put into the opposite of the expected state, so the checks pass only if
    // entering the scene sets them again.
    pager->getBackButton()->setEnabled(!c.back);
    pager->getNextButton()->setEnabled(!c.next);
    scene()->addChild(pager);
    EXPECT_EQ(c.back, pager->getBackButton()->isEnabled());
    EXPECT_EQ(c.next, pager->getNextButton()->isEnabled());
    pager->removeFromParent();
  }
}

TEST_F(PagerTest, ThePageNumberTypeShowsTheLabelInstead) {
  // The pager starts out as a page-button row with one page, so the test also covers changing the
  // type of a pager already in the scene.
  CCBPartsPager* pager = addPager(1);
  ASSERT_NE(nullptr, pager);
  pager->setVisibleType(CCBPartsPager::kVisibleTypePageNumber);
  pager->setMaxPage(9);
  pager->setPage(3);
  EXPECT_TRUE(pager->getPageNumNode()->isVisible());
  EXPECT_FALSE(pager->getPageButtonNode()->isVisible());
  // The buttons must be hidden themselves, not merely covered by their hidden parent node.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(pager->getPageButton(i)->isVisible());
  // Back and next stand where a row of two page buttons would put them, whatever the page count.
  EXPECT_EQ(CCPoint(93, 13), pager->getBackButton()->getPosition());
  EXPECT_EQ(CCPoint(224, 13), pager->getNextButton()->getPosition());
  EXPECT_STREQ("( 3 / 9 )", pager->getPageNumLabel()->getString());

  // An unknown type must leave the current one in force, not fall back to a default.
  pager->setVisibleType(42);  // ignored
  EXPECT_EQ(CCBPartsPager::kVisibleTypePageNumber, pager->getVisibleType());
  // Switching back must swap the two nodes again, so exactly one of them is visible.
  pager->setVisibleType(CCBPartsPager::kVisibleTypePageButton);
  EXPECT_FALSE(pager->getPageNumNode()->isVisible());
  EXPECT_TRUE(pager->getPageButtonNode()->isVisible());
}

TEST_F(PagerTest, TouchPriorityReachesAllSevenButtons) {
  CCBPartsPager* pager = addPager(7);
  ASSERT_NE(nullptr, pager);
  // One call on the pager has to reach the five page buttons as well as back and next; a button
  // left out would keep its old place in the touch order.
  pager->setTouchPriority(-140);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(-140, pager->getPageButton(i)->getTouchPriority());
  EXPECT_EQ(-140, pager->getBackButton()->getTouchPriority());
  EXPECT_EQ(-140, pager->getNextButton()->getTouchPriority());
}

}  // namespace
}  // namespace tabstest
