// @file The download-progress popup: its gauge following the data update, its texts, its dummy progress, its hide and the gate's popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLPopupDelegate.h"
#include "Classes/ccb/parts/downloading/GateDownloadPopup.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/network/ApiDownloadPopup.h"
#include "Classes/network/DataUpdateManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/downloading/DownloadingFixture.h"
#include "tests/downloading/DownloadingLayouts.h"
#include "tests/support/FrameStepper.h"

namespace downloadingtest {
namespace {

// Opens the progress popup in a running scene, feeds it download states and reads back the gauge
// scale, the texts and the calls recorded from the Java bridge. A state set on the shared data
// update manager reaches the popup on a following frame, so the tests set a state, advance frames
// and then look. The gate tests go through the network side's opener instead and check placement,
// the legacy setting and the report of the hide.
constexpr const char* kBridge = "org/zelvoth/app/ZelvothBridge";

struct HideListener : CCBPartsDLPopupDelegate {
  int hidden { 0 };
  void hideComplete() override { ++hidden; }
};

class DLPopupTest : public DownloadingFixture {
 protected:
  void SetUp() override {
    DownloadingFixture::SetUp();
    // The bridge method is registered with the recorder before a popup opens, so that its calls
    // can be counted and their arguments read.
    m_java.onStatic(kBridge, "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V");
    write("CCBPartsDLPopup", dlPopupLayout());
  }
  CCBPartsDLPopup* open() {
    // The popup is put into the running scene because its frame updates and actions only run
    // there. A null popup is returned as it is, for the caller's ASSERT.
    CCBPartsDLPopup* popup = CCBPartsDLPopup::createFromCCB();
    if (popup) CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
    return popup;
  }
  static void state(const char* kind) { Data::DataUpdateManager::sharedDataUpdateManager()->setDownloadState(kind, ""); }
  static float drawn(CCBPartsDLPopup* popup) { return popup->getGauge()->getGaugeScaleX(); }
  static std::string percent(CCBPartsDLPopup* popup) { return popup->getPercentLabel()->getString(); }
};

TEST_F(DLPopupTest, FractionsAndPercentTexts) {
  using Progress = CCBPartsDLPopup::Progress;
  struct Case {
    const char* kind;
    Progress progress;
    float fraction;
  };
  // Master and user divide the first two numbers, 3 / 4 = 0.75, and a total of zero or below
  // counts as complete. Resources use the last three, (3 - 1) / 4 = 0.5, and give 0 when the flag
  // is false. Another kind gives 0 whatever the numbers are.
  const Case cases[] = {
    { "master", { 3, 4 }, 0.75f },
    { "user", { 0, 0 }, 1.0f },
    { "master", { -1, -1 }, 1.0f },
    { "resources", { 0, 0, true, 3, 1, 4 }, 0.5f },
    { "resources", { 0, 0, true, 0, 0, 4 }, 0.0f },
    { "resources", { 0, 0, false, 0, 0, 0 }, 0.0f },
    { "etc", { 3, 4, true, 3, 1, 4 }, 0.0f },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    EXPECT_FLOAT_EQ(test.fraction, CCBPartsDLPopup::fractionFor(test.kind, test.progress));
  }
  EXPECT_EQ("0%", CCBPartsDLPopup::percentText(0.0f));
  EXPECT_EQ("12%", CCBPartsDLPopup::percentText(0.123f));
  // The current text rounds 99.8 up to 100, while the legacy text cuts it down to 99.
  EXPECT_EQ("100%", CCBPartsDLPopup::percentText(0.998f));
  EXPECT_EQ("99%", CCBPartsDLPopup::legacyPercentText(0.998f));
}

TEST_F(DLPopupTest, ARisingGaugeAnimatesAndAFallingOneJumps) {
  CCBPartsDLPopup* popup = open();
  ASSERT_NE(nullptr, popup);
  popup->show(false);
  EXPECT_EQ(100, popup->getGauge()->getValueMax());
  EXPECT_EQ(1u, m_java.callsTo("setIndicatorName").size());
  EXPECT_EQ("Zoze", m_java.callsTo("setIndicatorName")[0].arguments.at(0).asString());
  EXPECT_EQ(15, m_java.callsTo("setIndicatorName")[0].arguments.at(1).asInt());

  state("master");  // no master download: every task is done
  testsupport::advanceFrames(1);
  // Looks at the gauge partway through its rise. The wide bounds of 0.2 and 0.8 only prove that it
  // is moving, without tying the test to an exact frame.
  testsupport::advanceSeconds(0.25f);
  EXPECT_GT(drawn(popup), 0.2f);
  EXPECT_LT(drawn(popup), 0.8f);
  testsupport::advanceSeconds(0.3f);
  EXPECT_FLOAT_EQ(1.0f, drawn(popup));
  EXPECT_EQ("100%", percent(popup));

  // This kind has the fraction 0, below the full gauge, so a single frame is enough to bring it
  // down.
  state("etc");
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(0.0f, drawn(popup)) << "at once";
  EXPECT_EQ("0%", percent(popup));
}

TEST_F(DLPopupTest, TheResourcesTextComesAFrameBeforeTheGaugeMoves) {
  CCBPartsDLPopup* popup = open();
  ASSERT_NE(nullptr, popup);
  state("master");
  // Fills the gauge first; without a full gauge the later drop to 0 could not be told from a gauge
  // that never moved.
  testsupport::advanceSeconds(0.6f);
  ASSERT_FLOAT_EQ(1.0f, drawn(popup));
  state("resources");
  testsupport::advanceFrames(1);
  EXPECT_EQ(CCBPartsDLPopup::kResourcesInfo, std::string(popup->getInfoLabel()->getString()));
  EXPECT_FLOAT_EQ(1.0f, drawn(popup));
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(0.0f, drawn(popup)) << "no start-up downloader: nothing fetched yet";
}

TEST_F(DLPopupTest, TheDummyProgressTakesItsSeconds) {
  CCBPartsDLPopup* popup = open();
  ASSERT_NE(nullptr, popup);
  popup->show(true);
  // The target is 20 of 100 over 60 seconds, so the gauge stands at 0.1 after 30 seconds and at
  // 0.2 at the end. The last 0.1 second of the second wait carries it past the end.
  popup->updateDummy(20, 100, 60);
  EXPECT_FLOAT_EQ(60.0f, popup->getGaugeSeconds());
  testsupport::advanceSeconds(30.0f);
  EXPECT_NEAR(0.1f, drawn(popup), 0.01f);
  testsupport::advanceSeconds(30.1f);
  EXPECT_FLOAT_EQ(0.2f, drawn(popup));
  EXPECT_EQ("20%", percent(popup));
}

TEST_F(DLPopupTest, HideTellsOnceAfterAQuarterSecondAndLeavingResetsTheIndicatorName) {
  CCBPartsDLPopup* popup = open();
  ASSERT_NE(nullptr, popup);
  HideListener listener;
  popup->setDelegate(&listener);
  popup->show(false);
  // Lets the opening animation finish, so that the hide is timed from a popup at rest.
  testsupport::advanceSeconds(0.3f);
  popup->hide();
  // 0.2 second is still short of the quarter second and the next 0.1 goes past it, which brackets
  // the moment of the call. The further second proves that it is not repeated.
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(0, listener.hidden);
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(1, listener.hidden);
  EXPECT_FLOAT_EQ(0.0f, popup->getScaleX());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, listener.hidden);
  popup->removeFromParentAndCleanup(true);
  // The first call came with the opening and the second comes from leaving the scene, which passes
  // a null name and 0.
  const auto calls = m_java.callsTo("setIndicatorName");
  ASSERT_EQ(2u, calls.size());
  EXPECT_TRUE(calls[1].arguments.at(0).isNull());
  EXPECT_EQ(0, calls[1].arguments.at(1).asInt());
  EXPECT_FALSE(calls[1].arguments.at(2).asString().empty()) << "the image-folder flag is set";
}

TEST_F(DLPopupTest, TheGatesPopupSitsBelowTheCentreAndReportsItsHide) {
  for (bool legacy : { false, true }) {
    SCOPED_TRACE(legacy);
    // The setting is written before the popup opens, since the popup takes its mode and its gauge
    // time from it: 20 seconds for legacy, 0.1 otherwise.
    CCUserDefault::sharedUserDefault()->setBoolForKey("legacyMasterDownloadMethod", legacy);
    int hidden = 0;
    std::unique_ptr<Network::ApiDownloadPopup> view = Network::ApiDownloadPopup::open([&hidden] { ++hidden; });
    auto* gatePopup = dynamic_cast<GateDownloadPopup*>(view.get());
    ASSERT_NE(nullptr, gatePopup) << "the downloading parts' registration fills the gate's popup";
    CCBPartsDLPopup* popup = gatePopup->getPopup();
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), popup->getParent());
    EXPECT_EQ(1000, popup->getZOrder());
    EXPECT_FLOAT_EQ(160.0f, popup->getPosition().x);
    EXPECT_FLOAT_EQ(272.0f - 20.0f - 32.0f, popup->getPosition().y) << "a tall screen";
    EXPECT_EQ(legacy, popup->isLegacy());
    EXPECT_FLOAT_EQ(legacy ? 20.0f : 0.1f, popup->getGaugeSeconds());
    view->hide();
    testsupport::advanceSeconds(0.3f);
    EXPECT_EQ(1, hidden);
    EXPECT_EQ(nullptr, popup->getParent()) << "the hidden popup leaves the scene";
  }
}

TEST_F(DLPopupTest, WithoutItsLayoutTheGateStillHearsTheHide) {
  // This opener returns null, as if the popup could not be built. open must still hand back a
  // usable view, whose hide reports at once with no frame advanced.
  Network::ApiDownloadPopup::Opener none = [](std::function<void()>) { return std::unique_ptr<Network::ApiDownloadPopup>(); };
  Network::ApiDownloadPopup::setOpener(none);
  int hidden = 0;
  auto view = Network::ApiDownloadPopup::open([&hidden] { ++hidden; });
  view->hide();
  EXPECT_EQ(1, hidden);
  // The opener is shared by the whole process, so the usual one is put back for the tests that run
  // after this one.
  Network::ApiDownloadPopup::setOpener(&GateDownloadPopup::open);
}

}  // namespace
}  // namespace downloadingtest
