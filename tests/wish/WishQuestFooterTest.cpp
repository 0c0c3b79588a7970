// @file The wish quest's footer and message window on fixture layouts and the stepped director:
// gauge updates with and without a new maximum, the buttons through the touch dispatcher, the
// character's line typed at the layout's speed with its voice, a missing line, the end reported
// once, the name and the window's exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooterDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindow.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindowDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "data/master/wish/MWishVoice.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Footer = CCBPartsWishQuestFooter;
using Window = CCBPartsWishQuestMsgWindow;
using testsupport::LayoutNode;

// Written into the window's layout and used for the timing below: the four characters of the line
// take 0.4 seconds, and 0.25 seconds show two.
constexpr float kSecondsPerCharacter = 0.1f;
// Joins the line to its voice: the MWishVoice row names this ID and the MVoice row supplies the
// file for it.
constexpr int kVoiceId = 500;

// Listens for both parts at once. Ends are kept as a list and not as a flag, so a second report
// for the same line becomes visible.
class Heard : public CCBPartsWishQuestFooterDelegate, public CCBPartsWishQuestMsgWindowDelegate {
 public:
  void pressedHaveMaterialButton() override { ++materials; }
  void wishMsgEnded(WishCommon::eWishSituationType situation) override { ended.push_back(situation); }
  int materials { 0 };
  std::vector<int> ended;
};

class WishQuestFooterTest : public WishPartsTest {
 protected:
  // The sound manager is reset and the Java VM set before the sound library starts. Layouts,
  // tables and rows follow, so that footer() and window() find everything they read.
  void SetUp() override {
    WishPartsTest::SetUp();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    adx2_initialize();
    popupstest::writePopupFrames(m_sandbox.bundle());
    // The button positions, 60 and 260 at height 40, are repeated as tap points in the button
    // test; moving one means moving the other.
    LayoutNode footer(Footer::kLayout);
    footer.contentSize(320, 100)
        .child(gauge("ccbSpriteQuepGauge_"))
        .child(gauge("ccbSpriteExpGauge_"))
        .child(LayoutNode("CCBPartsButtonSoundTap")
                   .member("ccbCtlBtnMaterial_", kCCBTargetTypeDocumentRoot)
                   .position(60, 40)
                   .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
                   .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot,
                                       CCControlEventTouchUpInside))
        .child(button("ccbButtonHelp_", "helpClicked:", 260, 40));
    writeTimelineLayout(Footer::kLayout, footer, { "Default Timeline", "In", "Out" });

    LayoutNode window(Window::kLayout);
    // The typing speed is a custom property of the layout, not a value set by the test, so the
    // window has to pass it on to its message text.
    window.contentSize(320, 100)
        .customFloat("ccbPropMsgTextDuration_", kSecondsPerCharacter)
        .child(member("CCBPartsMessageText", "ccbPartsMessageText_"))
        .child(popupstest::layouts::label("ccbLabelName_"));
    writeTimelineLayout(Window::kLayout, window, { "Default Timeline", "In", "Out", "Idle" });

    testsupport::createMasterTable<MWishVoice>();
    testsupport::createMasterTable<MVoice>();
    testsupport::createMasterTable<MCharacter>();
    addLine(kEventId, WishCommon::kSituationItem, 2, "みつけた", kVoiceId);
    // The only rival line belongs to the next event. A lookup that ignored the event would find
    // it, and the test for missing lines would fail.
    addLine(kEventId + 1, WishCommon::kSituationRival, 0, "ほかのイベント", 0);
    MVoice voice {};
    voice.voiceId = kVoiceId;
    std::snprintf(voice.voicePath, sizeof voice.voicePath, "%s", "wish_voice_500.acb");
    testsupport::insertRow(voice);
    // The file has to exist under the resource path, but its content doesn't matter: the tests
    // look at which name is played, not at the sound.
    std::ofstream(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + voice.voicePath) << "x";
    MCharacter character {};
    character.characterId = 77;
    std::snprintf(character.name, sizeof character.name, "%s", "ミナ");
    testsupport::insertRow(character);
  }
  // Takes down in reverse: the manager lets go while the library is still running, then the
  // library stops, and the base fixture goes last.
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    WishPartsTest::TearDown();
  }
  // The anchor at the left edge lets the bar grow to the right when its x scale changes, which is
  // the scale the gauge test reads.
  static LayoutNode gauge(const std::string& name) {
    LayoutNode bar("CCBPartsGaugeBarSprite");
    bar.member(name, kCCBTargetTypeDocumentRoot).anchorPoint(0, 0.5f);
    return bar;
  }
  // Event, situation and rarity together select a line, and a row is found only when all three
  // match. A voice ID of 0 is used for the line that is never played.
  static void addLine(int eventId, int situation, int rarity, const char* serif, int voiceId) {
    MWishVoice line {};
    line.eventId = eventId;
    line.wishSituationType = situation;
    line.wishItemRarityType = rarity;
    line.voiceId = voiceId;
    std::snprintf(line.serif, sizeof line.serif, "%s", serif);
    testsupport::insertRow(line);
  }
  // Returns null when loading fails, and the tests stop on that. The delegate is set here, so the
  // reports of every footer made this way arrive in m_heard.
  Footer* footer() {
    Footer* part = load<Footer, CCBPartsWishQuestFooterBuilderLoader>(Footer::kLayout);
    if (part) part->setDelegate(&m_heard);
    return part;
  }
  Window* window() {
    Window* part = load<Window, CCBPartsWishQuestMsgWindowBuilderLoader>(Window::kLayout);
    if (part) part->setDelegate(&m_heard);
    return part;
  }
  static std::string shown(Window* part) { return part->getMessageText()->getShownText(); }
  // Searches for the name inside the subject, so a path in front of the file name doesn't matter.
  bool voicePlayed(const std::string& file) const {
    for (const auto& playback : m_sound->playbacks()) {
      if (playback.subject.find(file) != std::string::npos) return true;
    }
    return false;
  }

  Heard m_heard;
};

// A maximum of 0 means "keep the old one": after (55, false, 55), the call (30, false, 0) leaves
// 55 in place and the bar at 30/55, about 0.55. A new maximum of 40 then raises it to 30/40, which
// is 0.75.
TEST_F(WishQuestFooterTest, AGaugeKeepsItsMaximumWithoutANewOneAndMovesOverHalfASecondWhenAnimated) {
  Footer* part = footer();
  ASSERT_NE(nullptr, part);
  // Holding the update method as a member pointer runs both gauges through the same steps; the
  // name marks which of them failed.
  struct Bar {
    const char* name;
    CCBPartsGaugeBarSprite* gauge;
    void (Footer::*update)(int, bool, int);
  };
  for (const Bar& bar : { Bar { "quest points", part->getQuepGauge(), &Footer::updateQuepGauge },
                          Bar { "experience", part->getExpGauge(), &Footer::updateExpGauge } }) {
    ASSERT_NE(nullptr, bar.gauge) << bar.name;
    (part->*bar.update)(55, false, 55);
    (part->*bar.update)(30, false, 0);
    EXPECT_EQ(55, bar.gauge->getValueMax()) << bar.name;
    EXPECT_EQ(30, bar.gauge->getValue()) << bar.name;
    EXPECT_NEAR(30.0f / 55, bar.gauge->getGaugeScaleX(), 0.01f) << bar.name;

    (part->*bar.update)(30, true, 40);
    // The new maximum applies at once; only the drawn scale takes time to follow.
    EXPECT_EQ(40, bar.gauge->getValueMax()) << bar.name;
    step(0.25f);
    // Halfway through the half second the scale must have left both ends by at least 0.02, so
    // neither a jump nor a standstill passes. The exact curve is left open.
    const float halfWay = bar.gauge->getGaugeScaleX();
    EXPECT_GT(halfWay, 30.0f / 55 + 0.02f) << bar.name;
    EXPECT_LT(halfWay, 30.0f / 40 - 0.02f) << bar.name;
    // Brings the total to 0.55 seconds, just past the end of the movement.
    step(0.3f);
    EXPECT_NEAR(30.0f / 40, bar.gauge->getGaugeScaleX(), 0.01f) << bar.name;
  }
  EXPECT_EQ(30, part->getQuep());
  EXPECT_EQ(30, part->getExp());
}

// The two buttons must not be mixed up: the material count rises to 1 with the first tap and stays
// there through the help tap and the removal of the popup.
TEST_F(WishQuestFooterTest, TheMaterialButtonTellsTheDelegateAndHelpOpensTheWebPage) {
  Footer* part = footer();
  ASSERT_NE(nullptr, part);
  testsupport::TouchSimulator().tap(CCPoint(60, 40));
  EXPECT_EQ(1, m_heard.materials);
  // The popup is appended to the scene, so the old child count is also its index in the list.
  const unsigned before = scene()->getChildrenCount();
  testsupport::TouchSimulator().tap(CCPoint(260, 40));
  EXPECT_EQ(1, m_heard.materials) << "help";
  ASSERT_EQ(before + 1, scene()->getChildrenCount());
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(before));
  ASSERT_NE(nullptr, popup);
  EXPECT_NE(nullptr, popup->getWebView());
  popup->removeFromParent();
  // The popup is taken out of the scene directly, so the touch priority in front is given back by
  // hand; otherwise it would outlast the popup.
  Util::removeFrontPopupTouchPriority();
  EXPECT_EQ(1, m_heard.materials);
}

// Follows the line through time: two of four characters after 0.25 seconds, finished by 0.45, and
// silent from then on.
TEST_F(WishQuestFooterTest, TheLineTypesAtTheLayoutsSpeedWithItsVoiceAndReportsItsEndOnce) {
  Window* part = window();
  ASSERT_NE(nullptr, part);
  // Hidden beforehand so that the check for visibility proves playMessage itself shows the window.
  part->setVisible(false);
  EXPECT_FLOAT_EQ(kSecondsPerCharacter, part->getMessageText()->getUpdateTime());
  part->playMessage(WishCommon::kSituationItem, static_cast<WishCommon::eWishItemRarityType>(2));
  EXPECT_TRUE(part->isVisible());
  EXPECT_EQ("In", timelineOf(part));
  EXPECT_EQ("みつけた", part->getMessageText()->getMessage());
  EXPECT_TRUE(voicePlayed("wish_voice_500.acb"));
  step(0.25f);
  EXPECT_EQ("みつ", shown(part));
  EXPECT_TRUE(m_heard.ended.empty());
  step(0.2f);
  // The delegate receives the situation the line was played for, although the window's own
  // situation is already back to none. A later messageAllDraw then has nothing to report.
  EXPECT_EQ(std::vector<int>({ WishCommon::kSituationItem }), m_heard.ended);
  EXPECT_EQ(WishCommon::kSituationNone, part->getSituation());
  part->messageAllDraw();
  step(0.5f);
  EXPECT_EQ(1u, m_heard.ended.size()) << "a line ends once";
}

// Calls messageAllDraw after 0.15 seconds, in the middle of typing. The end is reported within
// that call, without a further step. The second call and a full second of waiting, longer than the
// line needs, must not report it again.
TEST_F(WishQuestFooterTest, ATapDuringTypingShowsTheWholeLineAndReportsTheEndOnce) {
  Window* part = window();
  ASSERT_NE(nullptr, part);
  part->playMessage(WishCommon::kSituationItem, static_cast<WishCommon::eWishItemRarityType>(2));
  step(0.15f);
  part->messageAllDraw();
  EXPECT_EQ("みつけた", shown(part));
  EXPECT_EQ(std::vector<int>({ WishCommon::kSituationItem }), m_heard.ended);
  part->messageAllDraw();
  step(1.0f);
  EXPECT_EQ(1u, m_heard.ended.size());
}

// A line is played first so that there is a text and a voice to preserve; both failed lookups must
// leave them as they were.
TEST_F(WishQuestFooterTest, ASituationWithoutALineLogsTheAssertionAndKeepsTheText) {
  Window* part = window();
  ASSERT_NE(nullptr, part);
  part->playMessage(WishCommon::kSituationItem, static_cast<WishCommon::eWishItemRarityType>(2));
  part->messageAllDraw();
  const size_t voices = m_sound->playbacks().size();
  // The rival line belongs to another event; rarity 1 of an item has no row.
  part->playMessage(WishCommon::kSituationRival, WishCommon::kRarityNone);
  part->playMessage(WishCommon::kSituationItem, static_cast<WishCommon::eWishItemRarityType>(1));
  // The texts carry the numeric values of the enums, 2 for the rival and 1 for the item, so
  // renumbering them changes what is expected here.
  EXPECT_EQ(1u, logLines("Assert failed: セリフが見つからない wishSituationType:2,wishRarityType:0"));
  EXPECT_EQ(1u, logLines("Assert failed: セリフが見つからない wishSituationType:1,wishRarityType:1"));
  EXPECT_EQ("みつけた", part->getMessageText()->getMessage());
  EXPECT_EQ(voices, m_sound->playbacks().size());
}

// Character 78 has no row, and the name must be emptied and not keep the one of 77 set just
// before.
TEST_F(WishQuestFooterTest, TheNameComesFromTheCharacterAndOutEmptiesAndHidesTheWindow) {
  Window* part = window();
  ASSERT_NE(nullptr, part);
  part->setCharacter(77);
  EXPECT_EQ("ミナ", std::string(part->getNameLabel()->getString()));
  part->setCharacter(78);
  EXPECT_EQ("", std::string(part->getNameLabel()->getString()));

  part->playMessage(WishCommon::kSituationItem, static_cast<WishCommon::eWishItemRarityType>(2));
  part->playAnimation(Window::kOut);
  // The text goes as soon as the exit starts, but the window stays visible while its timeline
  // plays and is hidden only at the end.
  EXPECT_EQ("", part->getMessageText()->getMessage());
  EXPECT_TRUE(part->isVisible());
  // The extra 0.05 seconds carry the director safely past the last frame of the exit.
  step(kTimelineSeconds + 0.05f);
  EXPECT_FALSE(part->isVisible());
}

}  // namespace
}  // namespace wishtest
