// @file The rival panel's footer on a fixture layout: the attack buttons report their tags as
// execute types through the touch dispatcher, the escape its own call, the deck button changes
// to the deck editing, the gauge shows the points in hand, and "in" and "out" run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooterDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Footer = CCBPartsWishPvpFooter;

// Loads the footer from a layout written at run time, taps it through the touch simulator, then
// compares what a recording delegate and a scene-change handler collected. An attack button's tag
// comes back as the number in the recorded string, so tag 2 at x = 100 must read "attack 2". The
// footer layout pulls in the gauge layout as a sub-file, so both are written before a test loads
// the footer. The second test overwrites the footer layout with a reduced one to see what loading
// does when bound members are absent.
class Heard : public CCBPartsWishPvpFooterDelegate {
 public:
  void pressedAttack(WishCommon::eWishPvpExecuteType type) override { calls.push_back("attack " + std::to_string(type)); }
  void pressedEscape() override { calls.push_back("escape"); }
  std::vector<std::string> calls;
};

class WishPvpFooterTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // The handler captures the fixture, so TearDown has to clear it before the fixture is
    // destroyed. It takes down the requested scene id.
    SceneManager::getInstance()->setInterceptHandler([this](SceneManager::SceneId id) {
      m_changes.push_back(id);
      return true;
    });
    testsupport::LayoutNode gauge("CCBPartsGaugePvp");
    // The names run from ccbSpriteBp1_ to ccbSpriteBp5_, counted from one.
    for (int i = 1; i <= 5; ++i) gauge.child(member("CCSprite", "ccbSpriteBp" + std::to_string(i) + "_"));
    gauge.child(member("CCSprite", "ccbSpriteMax_"));
    writeTimelineLayout("CCBPartsGaugePvp", gauge, { "Default Timeline" });
    testsupport::LayoutNode root(Footer::kLayout);
    root.contentSize(320, 100)
        .child(button("ccbCtlBtnBattle_", "pressedAttack:", 40, 40, 1))
        .child(button("ccbCtlBtnBattleFull_", "pressedAttack:", 100, 40, 2))
        .child(button("ccbCtlBtnBattleFullTriple_", "pressedAttack:", 160, 40, 3))
        .child(button("ccbCtlBtnEscape_", "pressedEscape:", 220, 40))
        .child(button("ccbCtlBtnDeck_", "pressedDeck:", 280, 40))
        .child(testsupport::documentSubFile("ccbPartsGaugePvp_", "CCBPartsGaugePvp.ccb"));
    writeTimelineLayout(Footer::kLayout, root, { "in", "out" });
  }
  void TearDown() override {
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    WishPartsTest::TearDown();
  }
  // The buttons share y = 40, so x alone picks one. A recorded scene change can leave the loading
  // indicator up, which would hold back the next touch, hence the forced hide after each tap.
  void tap(float x) {
    testsupport::TouchSimulator().tap(CCPoint(x, 40));
    SceneManager::getInstance()->hideLoadingIndicatorForced();
  }

  // Lives in the fixture because the footer is handed its address: it is still valid while
  // TearDown runs.
  Heard m_heard;
  std::vector<SceneManager::SceneId> m_changes;
};

TEST_F(WishPvpFooterTest, ButtonsReportTheirActionsAndTheDeckButtonChangesScene) {
  setConfig("PVP_OFFENSE_MAX_POINT", "3");
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(0);  // full: 3 points
  auto* footer = load<Footer, CCBPartsWishPvpFooterBuilderLoader>(Footer::kLayout);
  ASSERT_NE(nullptr, footer);
  footer->setDelegate(&m_heard);
  ASSERT_NE(nullptr, footer->getGauge());
  EXPECT_EQ(3, footer->getGauge()->getPoint());

  for (float x : { 40.0f, 100.0f, 160.0f, 220.0f }) tap(x);
  EXPECT_EQ((std::vector<std::string> { "attack 1", "attack 2", "attack 3", "escape" }), m_heard.calls);
  // Checked before the deck button is tapped, so a scene change caused by an attack or the escape
  // would show here.
  EXPECT_TRUE(m_changes.empty());
  tap(280);
  EXPECT_EQ((std::vector<SceneManager::SceneId> { 2200 }), m_changes);

  footer->playAnimation(true);
  EXPECT_EQ("in", timelineOf(footer));
  footer->playAnimation(false);
  EXPECT_EQ("out", timelineOf(footer));
}

TEST_F(WishPvpFooterTest, AMissingButtonOrGaugeIsAnAssertionAndLoadingGoesOn) {
  testsupport::LayoutNode root(Footer::kLayout);
  root.contentSize(320, 100).child(button("ccbCtlBtnBattle_", "pressedAttack:", 40, 40, 1));
  // Written under the same name as in SetUp, so it replaces the full layout before the footer is
  // loaded.
  writeTimelineLayout(Footer::kLayout, root, { "in", "out" });
  // The log may already hold such lines, so the check below compares the growth and not the total.
  const size_t before = logLines("is missing");
  auto* footer = load<Footer, CCBPartsWishPvpFooterBuilderLoader>(Footer::kLayout);
  ASSERT_NE(nullptr, footer);
  EXPECT_EQ(before + 4, logLines("is missing")) << "three buttons and the gauge";
  footer->setDelegate(&m_heard);
  // The one attack button that is left must still reach the delegate after the failed assertions.
  tap(40);
  EXPECT_EQ((std::vector<std::string> { "attack 1" }), m_heard.calls);
}

}  // namespace
}  // namespace wishtest
