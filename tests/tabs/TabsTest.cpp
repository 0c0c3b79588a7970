// @file The tab bars and the single tab button: taps reported before any look change, the current tab.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonTabBtn.h"
#include "Classes/ccb/parts/common/CCBPartsCommonTabBtnDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/TouchSimulator.h"
#include "tests/tabs/TabsTestKit.h"

namespace tabstest {
namespace {

using testsupport::TouchSimulator;

// What a tab delegate saw: the tab, and the buttons' enabled flags at that moment.
template <class Tabs>
class TabLog : public std::conditional_t<std::is_same<Tabs, CCBPartsTwoTabs>::value, CCBPartsTwoTabsDelegate,
                                         CCBPartsThreeTabsDelegate> {
 public:
  // The flags are read at the moment of the report, one character per entry of `buttons` in its
  // order, so a test can tell whether the look changed before or after the delegate heard of the
  // tap. `buttons` has to be filled before the first tap, or the recorded string is empty.
  void tabClicked(typename Tabs::ETabType tab) override {
    tabs.push_back(tab);
    std::string flags;
    for (CCControlButton* button : buttons) flags += button->isEnabled() ? "1" : "0";
    enabledAtReport.push_back(flags);
  }
  std::vector<CCControlButton*> buttons;
  std::vector<int> tabs;
  std::vector<std::string> enabledAtReport;
};

// Makes one child per tag, named ccbButtonTab01_, ccbButtonTab02_ and so on, 80 points apart: tags
// 2000, 2001, 2002 land at x 40, 120 and 200. Another secondClass turns the second child into a
// bare node of that class, without tag, title or selector, which the wrong-class test uses to make
// its binding fail.
LayoutNode tabsLayout(const std::string& className, const std::vector<int>& tags,
                      const std::string& secondClass = "CCControlButton") {
  LayoutNode root(className);
  for (size_t i = 0; i < tags.size(); ++i) {
    std::string name = "ccbButtonTab0" + std::to_string(i + 1) + "_";
    LayoutNode tab = i == 1 && secondClass != "CCControlButton"
                         ? rootMember(secondClass, name)
                         : button("CCControlButton", name, tags[i], "tab" + std::to_string(i + 1), "tabButtonClicked:");
    tab.position(40 + 80 * static_cast<float>(i), 20);
    root.child(tab);
  }
  return root;
}

// Same encoding as TabLog uses, "1" for enabled and "0" for disabled, so both can be compared with
// the same strings. The current tab is the disabled one: "01" means the first of two is current.
std::string enabledFlags(const std::vector<CCControlButton*>& buttons) {
  std::string flags;
  for (CCControlButton* button : buttons) flags += button->isEnabled() ? "1" : "0";
  return flags;
}

class TabsTest : public PartTest {
 protected:
  // The buttons are looked up by tag and given to the log before the part enters the scene, as
  // entering already applies a look. An ASSERT would need a void function, so a failed load is
  // noted with EXPECT and returned as null; the caller has to stop on it.
  CCBPartsTwoTabs* addTwoTabs() {
    auto* tabs = readPart<CCBPartsTwoTabs, CCBPartsTwoTabsBuilderLoader>("CCBPartsTwoTabs",
                                                                          tabsLayout("CCBPartsTwoTabs", { 2100, 2101 }));
    EXPECT_NE(nullptr, tabs);
    if (!tabs) return nullptr;
    m_two.buttons = { tabs->getTabButton(2100), tabs->getTabButton(2101) };
    tabs->setDelegate(&m_two);
    scene()->addChild(tabs);
    return tabs;
  }
  // The tags double as the tab values: 2000 to 2002 are what tabClicked reports and what
  // setCurrentTab and getTabButton take.
  CCBPartsThreeTabs* addThreeTabs() {
    auto* tabs = readPart<CCBPartsThreeTabs, CCBPartsThreeTabsBuilderLoader>(
        "CCBPartsThreeTabs", tabsLayout("CCBPartsThreeTabs", { 2000, 2001, 2002 }));
    EXPECT_NE(nullptr, tabs);
    if (!tabs) return nullptr;
    m_three.buttons = { tabs->getTabButton(2000), tabs->getTabButton(2001), tabs->getTabButton(2002) };
    tabs->setDelegate(&m_three);
    scene()->addChild(tabs);
    return tabs;
  }

  // The logs belong to the fixture, so the pointers given to setDelegate stay valid past the test
  // body and through TearDown.
  TabLog<CCBPartsTwoTabs> m_two;
  TabLog<CCBPartsThreeTabs> m_three;
};

TEST_F(TabsTest, TwoTabsReportTheTappedTabBeforeAnyLookChange) {
  CCBPartsTwoTabs* tabs = addTwoTabs();
  ASSERT_NE(nullptr, tabs);
  EXPECT_EQ("01", enabledFlags(m_two.buttons)) << "the stored first tab is shown on entering";

  TouchSimulator finger;
  finger.tap(tabs->getTabButton(2101));
  EXPECT_EQ((std::vector<int> { 2101 }), m_two.tabs);
  EXPECT_EQ((std::vector<std::string> { "01" }), m_two.enabledAtReport);
  EXPECT_EQ((std::vector<std::string> { "se_1005.mp3" }), effects());
  EXPECT_EQ(2101, tabs->getCurrentTab());
  EXPECT_EQ("01", enabledFlags(m_two.buttons)) << "the owner changes the look";

  // The tap had already made 2101 the current tab while the flags stayed "01"; this call is what
  // moves the disabled look to the second button.
  tabs->setCurrentTab(2101);
  EXPECT_EQ("10", enabledFlags(m_two.buttons));
  finger.tap(tabs->getTabButton(2101));  // the current tab is disabled
  EXPECT_EQ(1u, m_two.tabs.size());
  EXPECT_EQ(1u, effects().size());

  tabs->setCurrentTab(7);  // no such tab: both enabled
  EXPECT_EQ("11", enabledFlags(m_two.buttons));
  EXPECT_EQ(7, tabs->getCurrentTab());
}

TEST_F(TabsTest, TwoTabsApplyTheStoredTabAgainOnEntering) {
  CCBPartsTwoTabs* tabs = addTwoTabs();
  ASSERT_NE(nullptr, tabs);
  tabs->setCurrentTab(2101);
  // Holds the part alive while it has no parent, since removeFromParent gives up the scene's
  // reference. The release after adding it back balances this.
  tabs->retain();
  tabs->removeFromParent();
  // Spoils the look while the part is out of the scene: the flags are now "11", so the "10" at the
  // end can only come from entering again.
  m_two.buttons[1]->setEnabled(true);
  scene()->addChild(tabs);
  tabs->release();
  EXPECT_EQ("10", enabledFlags(m_two.buttons));
}

TEST_F(TabsTest, TwoTabsTitlesPrioritiesAndPositions) {
  CCBPartsTwoTabs* tabs = addTwoTabs();
  ASSERT_NE(nullptr, tabs);
  tabs->setButtonTitle("カード", "デッキ");
  // The disabled state counts as much as the others, because the current tab is shown disabled and
  // has to keep its title.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    EXPECT_STREQ("カード", m_two.buttons[0]->getTitleForState(state)->getCString());
    EXPECT_STREQ("デッキ", m_two.buttons[1]->getTitleForState(state)->getCString());
  }
  tabs->setTouchPriority(-150);
  EXPECT_EQ(-150, m_two.buttons[0]->getTouchPriority());
  EXPECT_EQ(-150, m_two.buttons[1]->getTouchPriority());
  tabs->setPositionXTwoButton(2101, 250);
  EXPECT_FLOAT_EQ(250, m_two.buttons[1]->getPositionX());
}

TEST_F(TabsTest, AWrongClassTabIsNullAndThePriorityIsLeftAlone) {
  auto* tabs = readPart<CCBPartsTwoTabs, CCBPartsTwoTabsBuilderLoader>(
      "CCBPartsTwoTabs", tabsLayout("CCBPartsTwoTabs", { 2100, 2101 }, "CCSprite"));
  ASSERT_NE(nullptr, tabs);
  EXPECT_EQ(nullptr, tabs->getTabButton(2101));
  EXPECT_EQ(1u, bindingErrors());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Classes/ccb/parts/common/CCBPartsTwoTabs"));
  // The priority is read first and then a different one is asked for, so the check holds whatever
  // the default is.
  int before = tabs->getTabButton(2100)->getTouchPriority();
  tabs->setTouchPriority(before - 10);
  EXPECT_EQ(before, tabs->getTabButton(2100)->getTouchPriority()) << "nothing unless both tabs are bound";
  scene()->addChild(tabs);  // entering with a missing tab is safe
  // The stored first tab is still applied to the one button that was bound.
  EXPECT_FALSE(tabs->getTabButton(2100)->isEnabled());
}

TEST_F(TabsTest, TheTabsAreTheirLayoutsAnimationDelegate) {
  CCBPartsTwoTabs* two = addTwoTabs();
  CCBPartsThreeTabs* three = addThreeTabs();
  ASSERT_NE(nullptr, two);
  ASSERT_NE(nullptr, three);
  // The part keeps its animation manager as its user object, and the manager's delegate points
  // back to the part.
  EXPECT_EQ(two->getUserObject(), two->getAnimationManager());
  EXPECT_EQ(two, two->getAnimationManager()->getDelegate());
  EXPECT_EQ(three->getUserObject(), three->getAnimationManager());
  EXPECT_EQ(three, three->getAnimationManager()->getDelegate());
}

TEST_F(TabsTest, ThreeTabsReportEachTabAndShowTheCurrentOne) {
  CCBPartsThreeTabs* tabs = addThreeTabs();
  ASSERT_NE(nullptr, tabs);
  // Unlike the two-tab bar, entering disables nothing here; the look waits for setCurrentTab.
  EXPECT_EQ("111", enabledFlags(m_three.buttons));
  TouchSimulator finger;
  for (int tab : { 2002, 2000, 2001 }) finger.tap(tabs->getTabButton(tab));
  EXPECT_EQ((std::vector<int> { 2002, 2000, 2001 }), m_three.tabs);
  EXPECT_EQ((std::vector<std::string> { "111", "111", "111" }), m_three.enabledAtReport);
  EXPECT_EQ(std::vector<std::string>(3, "se_1005.mp3"), effects());
  EXPECT_EQ(2001, tabs->getCurrentTab());

  // The "0" stands at the place of the current tab: 2001 is the second tag and gives "101". 1999
  // matches no tab, so all three stay enabled.
  const std::pair<int, const char*> cases[] = { { 2000, "011" }, { 2001, "101" }, { 2002, "110" }, { 1999, "111" } };
  for (const auto& c : cases) {
    tabs->setCurrentTab(c.first);
    EXPECT_EQ(c.second, enabledFlags(m_three.buttons)) << c.first;
  }
  // setCurrentTab changes just the look here: the loop ended with 1999, yet the value is still
  // that of the last tap. The two-tab bar differs, as it returns the 7 it was given.
  EXPECT_EQ(2001, tabs->getCurrentTab()) << "three tabs keep the tapped tab as current";

  tabs->setButtonTitle("A", "B", "C");
  EXPECT_STREQ("C", m_three.buttons[2]->getTitleForState(CCControlStateNormal)->getCString());
  tabs->setPriority(-131);
  for (CCControlButton* button : m_three.buttons) EXPECT_EQ(-131, button->getTouchPriority());
}

class SenderLog : public CCBPartsCommonTabBtnDelegate {
 public:
  void commonTabBtnClicked(CCObject* sender) override { senders.push_back(sender); }
  // Plain pointers without a retain, used for comparing identity and not for calls.
  std::vector<CCObject*> senders;
};

TEST_F(TabsTest, TheSingleTabButtonForwardsItsSenderWithoutASound) {
  LayoutNode root("CCBPartsCommonTabBtn");
  root.child(button("CCControlButton", "", 5, "tab", "commonTabBtnClicked:").position(100, 100));
  auto* tab = readPart<CCBPartsCommonTabBtn, CCBPartsCommonTabBtnBuilderLoader>("CCBPartsCommonTabBtn", root);
  ASSERT_NE(nullptr, tab);
  SenderLog log;
  tab->setDelegate(&log);
  scene()->addChild(tab);
  auto* sender = dynamic_cast<CCControlButton*>(tab->getChildByTag(5));
  ASSERT_NE(nullptr, sender);
  TouchSimulator().tap(sender);
  EXPECT_EQ((std::vector<CCObject*> { sender }), log.senders);
  // The tab bars play se_1005.mp3 on a tap; this button leaves the sound to its owner.
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(tab, tab->getAnimationManager()->getDelegate());
}

}  // namespace
}  // namespace tabstest
