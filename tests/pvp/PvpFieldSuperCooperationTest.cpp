// @file The super-cooperation presentation on fixture layouts, on the manual clock with the
// sounds recorded: the chain of opening, cut-ins and name, timed and voiced lines, colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsSCSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillCutin.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillName.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/voice/MVoice.h"
#include "engine/layout/CCBAnimationManager.h"
#include "tests/pvp/PvpFieldTestKit.h"

namespace pvpfieldtest {
namespace {

using testsupport::LayoutNode;

// Drives one super-cooperation presentation from the frame part to the delegate's end call, on
// fixture layouts whose timelines last tenths of a second. start() puts a frame on the running
// scene and begins the chain: an opening in the name node, cut-in lines in the cut-in node, then
// the name part, again in the name node. The tests step the clock and look into those two nodes to
// see how far the chain has come. The layouts have to be written before a part is created, and the
// checked times follow from their lengths.
constexpr const char* kStart = "se_super_cooperation_skill_battle_start.mp3";
constexpr const char* kCutin = "se_super_cooperation_skill_battle_cutin.mp3";
constexpr const char* kName = "se_super_cooperation_skill_battle_skillname.mp3";

// Keeps the reported parts in order, so that comparing the list with { frame } fails on a missing
// end call as well as on a repeated one.
class Scene : public CCBPartsSCSkillDelegate {
 public:
  void endSCSkillAnimation(CCBPartsSCSkill* part) override { ended.push_back(part); }
  std::vector<CCBPartsSCSkill*> ended;
};

// Builds a colour file for one sprite: vars holds its starting colour, callbacks one colour per
// selector. With "10,20,30" and { "changeA:", "1,1,1" } the sprite starts at 10,20,30 and turns
// 1,1,1 at changeA:. The strings go in unescaped, so they must not contain < or &.
std::string colorPlist(const std::string& member, const std::string& color,
                       const std::vector<std::pair<std::string, std::string>>& callbacks) {
  const auto entry = [](const std::string& key, const std::string& value, const std::string& name,
                        const std::string& rgb) {
    return "<dict><key>" + key + "</key><string>" + value + "</string><key>name</key><string>" + name +
           "</string><key>type</key><string>CCSprite</string><key>param</key><dict><key>color</key><string>" + rgb +
           "</string></dict></dict>";
  };
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>vars</key><array>";
  text += "<dict><key>name</key><string>" + member +
          "</string><key>type</key><string>CCSprite</string><key>param</key><dict><key>color</key><string>" + color +
          "</string></dict></dict></array><key>callbacks</key><array>";
  for (const auto& callback : callbacks) text += entry("selector", callback.first, member, callback.second);
  return text + "</array></dict></plist>\n";
}

class PvpFieldSuperCooperationTest : public PvpFieldTest {
 protected:
  void SetUp() override {
    PvpFieldTest::SetUp();
    createTable(Data::MasterRowLayout<MVoice>::get());
    createTable(Data::MasterRowLayout<MSuperCooperationSkill>::get());
    // Id 3 is the one start() passes on, and this name is the text the name part is expected to
    // show.
    insertRow("MSuperCooperationSkill", { { "cooperationSkillId", "3" }, { "name", "大連携" } });
    insertRow("MVoice", { { "voiceId", "900" }, { "voicePath", "sc_voice.acb" } });
    // The row exists, but its path climbs out of the folder, so a line using 901 must end up
    // without a voice.
    insertRow("MVoice", { { "voiceId", "901" }, { "voicePath", "../sc_voice.acb" } });
    writeDownloaded("sc_voice.acb");

    LayoutNode frame(CCBPartsSCSkill::kLayout);
    frame.child(member("CCNode", "ccbNodeName_")).child(member("CCNode", "ccbNodeCutin_"));
    // Timeline 0 is the player's and 1 the enemy's. Both call back at 0.1 s and the opening then
    // runs 0.3 s, so the cut-ins begin about 0.4 s after start(). The first advances of the tests
    // are built on that sum.
    writeTimelineLayout(CCBPartsSCSkill::kLayout, frame, { { "InvocatePlayer", 0.3f }, { "InvocateEnemy", 0.3f } },
                        { { 0, { 0.1f, "ccbCallbackInvocateIn:" } }, { 1, { 0.1f, "ccbCallbackInvocateIn:" } } });
    LayoutNode opening("CCBPartsSCSkillInvocate");
    opening.child(member("CCSprite", "ccbSpriteDispNo_")).child(member("CCSprite", "ccbSpriteDispNoEffect_"));
    writeTimelineLayout("CCBPartsSCSkillInvocate", opening, { { "Default Timeline", 0.3f } }, {}, true);
    LayoutNode cutin("CCBPartsSCSkillCutin");
    writeTimelineLayout("CCBPartsSCSkillCutin", cutin.child(member("CCNode", "ccbNodeEffect_")), {});
    LayoutNode effect("CCBPartsSCSkillEffect");
    // The distances differ in value and sign, so a mixed-up axis or target shows when the enemy
    // test reads them back.
    effect.customFloat("ccbPropLoopMoveCharaX_", 10)
        .customFloat("ccbPropLoopMoveCharaY_", 0)
        .customFloat("ccbPropLoopMoveLabelX_", -20)
        .customFloat("ccbPropLoopMoveLabelY_", 4)
        .child(member("CCNode", "ccbNodeCharacter_"))
        .child(member("CCLabelBMFont", "ccbBMLabelSerif_"))
        .child(member("CCSprite", "ccbSpriteMask_"))
        .child(member("CCBPartsClippingNode", "ccbPartsClippingNode_"))
        .child(member("CCSprite", "ccbSpriteGlow_"));
    // The trailing 1 matches lightningType in row(). The keyframes lie within the 0.2 s of "in"
    // and 0.05 s apart, which is three frames at 60 per second, so sampling frame by frame can see
    // each colour.
    writeTimelineLayout("CCBPartsSCSkillEffect1", effect, { { "in", 0.2f }, { "out", 0.2f } },
                        { { 0, { 0.05f, "changeA:" } }, { 0, { 0.1f, "changeB:" } }, { 0, { 0.15f, "changeC:" } } },
                        true);
    LayoutNode name("CCBPartsSCSkillName");
    writeTimelineLayout("CCBPartsSCSkillName", name.child(member("CCLabelBMFont", "ccbBMLabelName_")),
                        { { "Default Timeline", 0.3f } }, {}, true);
  }

  // Makes one line of the presentation. playTime is in milliseconds, with 0 for a line that waits
  // for its voice; voiceId refers to the MVoice rows of SetUp(). colorType 2 matches the 2 in
  // "SCSkillEffectEnemy2.plist". snprintf cuts a text that is too long and still ends it with a
  // null.
  static MSuperCooperationSkillSerif row(int playTime, int voiceId, const char* serif = "いくよ") {
    MSuperCooperationSkillSerif made;
    made.lightningType = 1;
    made.colorType = 2;
    made.characterId = 7;
    made.playTime = playTime;
    made.voiceId = voiceId;
    std::snprintf(made.serif, sizeof made.serif, "%s", serif);
    return made;
  }
  CCBPartsSCSkill* start(bool enemy, const std::vector<MSuperCooperationSkillSerif>& rows) {
    CCBPartsSCSkill* frame = CCBPartsSCSkill::createFromCCB();
    // ASSERT_NE needs a function returning void, hence the expectation followed by a plain return;
    // the callers assert on the result.
    EXPECT_NE(nullptr, frame);
    if (!frame) return nullptr;
    // The delegate is set before playing, so an end call cannot come before there is a receiver.
    frame->delegate = &m_scene;
    runningScene()->addChild(frame);
    frame->playSCSkillAnimation(4, 3, enemy, rows);
    return frame;
  }
  // Returns null while the node has no children, or when its first child is of another class.
  static CCBPartsSCSkillCutin* cutinOf(CCBPartsSCSkill* frame) {
    CCArray* children = frame->getCutinNode()->getChildren();
    return children && children->count() ? dynamic_cast<CCBPartsSCSkillCutin*>(children->objectAtIndex(0)) : nullptr;
  }
  // The opening sits in this same node, so the cast is what tells the name part from it: during
  // the opening this returns null although the node has a child.
  static CCBPartsSCSkillName* nameOf(CCBPartsSCSkill* frame) {
    CCArray* children = frame->getNameNode()->getChildren();
    return children && children->count() ? dynamic_cast<CCBPartsSCSkillName*>(children->objectAtIndex(0)) : nullptr;
  }
  // Keeps order and repeats, so two lines must show up as two cut-in sounds; other effects played
  // meanwhile are left out.
  std::vector<std::string> presentationSounds() const {
    std::vector<std::string> found;
    for (const std::string& file : effects()) {
      if (file == kStart || file == kCutin || file == kName) found.push_back(file);
    }
    return found;
  }

  Scene m_scene;
};

TEST_F(PvpFieldSuperCooperationTest, ATimedLineLoopsThenMovesOnAtItsPlayTime) {
  CCBPartsSCSkill* frame = start(false, { row(2000, 900), row(2000, 0, "まだ") });
  ASSERT_NE(nullptr, frame);
  EXPECT_STREQ("InvocatePlayer", frame->getAnimationManager()->getRunningSequenceName());
  advance(0.15f);
  EXPECT_EQ(1u, frame->getNameNode()->getChildrenCount());  // the opening
  advance(0.35f);                                           // the opening's timeline ends: the cut-ins start
  CCBPartsSCSkillCutin* cutin = cutinOf(frame);
  ASSERT_NE(nullptr, cutin);
  EXPECT_EQ(0u, frame->getNameNode()->getChildrenCount());
  auto* effect = dynamic_cast<CCBPartsSCSkillEffect*>(cutin->getChildByTag(CCBPartsSCSkillCutin::kEffectTag));
  ASSERT_NE(nullptr, effect);
  // 2000 ms is 2.0 s, less 0.4 s gives 1.6 s, the same rule that the LoopDurations test checks
  // directly.
  EXPECT_FLOAT_EQ(1.6f, effect->getLoopDuration());
  EXPECT_EQ("いくよ", std::string(effect->getSerifLabel()->getString()));
  EXPECT_EQ(1, cutin->getNumber());
  // This is not the 900 of the master row: a timed line with a voice reads 0 here, the untimed
  // line of the next test a positive number, and a line without a voice kNoVoice.
  EXPECT_EQ(0, cutin->getVoiceId());
  // The line began at about 0.4 s and lasts 2 s. This step stops at 2.4 s in all, just before the
  // change, and the next one passes it.
  advance(1.9f);
  EXPECT_EQ(1, cutin->getNumber());
  advance(0.15f);
  EXPECT_EQ(2, cutin->getNumber());
  EXPECT_EQ(CCBPartsSCSkillCutin::kNoVoice, cutin->getVoiceId());  // voice id 0 has no row
  std::string name;
  // The name part is on show for only part of this span, so its text is copied at each step and
  // the last one seen is kept. The loop stops at the end call, or after 2.5 s.
  for (int step = 0; step < 25 && m_scene.ended.empty(); ++step) {
    advance(0.1f);
    if (CCBPartsSCSkillName* part = nameOf(frame)) name = part->getNameLabel()->getString();
  }
  EXPECT_EQ("大連携", name);
  // Runs on past the end, so that a second end call would show in the list.
  advance(0.35f);
  EXPECT_EQ(std::vector<CCBPartsSCSkill*>({ frame }), m_scene.ended);
  EXPECT_EQ(std::vector<std::string>({ kStart, kCutin, kCutin, kName }), presentationSounds());
}

TEST_F(PvpFieldSuperCooperationTest, AnUntimedLineWaitsForItsVoice) {
  CCBPartsSCSkill* frame = start(false, { row(0, 900) });
  ASSERT_NE(nullptr, frame);
  advance(0.5f);
  CCBPartsSCSkillCutin* cutin = cutinOf(frame);
  ASSERT_NE(nullptr, cutin);
  EXPECT_GT(cutin->getVoiceId(), 0);
  advance(10);  // the loop of 4.6 s is long over; the line asks again every 0.5 s
  EXPECT_EQ(nullptr, nameOf(frame));
  EXPECT_NE(nullptr, cutin->getChildByTag(CCBPartsSCSkillCutin::kEffectTag));
  // Plays the part of the sound library reporting that the voice is over; until then no amount of
  // time may bring the name.
  m_sound->fireAllVoicesEnded();
  advance(0.2f);
  // A single line goes from the cut-in straight to the name.
  ASSERT_NE(nullptr, nameOf(frame));
  advance(0.4f);
  EXPECT_EQ(1u, m_scene.ended.size());
}

TEST_F(PvpFieldSuperCooperationTest, TheEnemySideTakesTheEnemyTimelineAndColours) {
  m_files.bundle().write("SCSkillEffectEnemy2.plist",
                         colorPlist("ccbSpriteGlow_", "10,20,30",
                                    { { "changeA:", "1,1,1" }, { "changeB:", "2,2,2" }, { "changeC:", "3,3,3" } }));
  CCBPartsSCSkill* frame = start(true, { row(1000, 901) });
  ASSERT_NE(nullptr, frame);
  EXPECT_STREQ("InvocateEnemy", frame->getAnimationManager()->getRunningSequenceName());
  // Stops just after the cut-in appears at 0.4 s and before changeA: at 0.05 s of its timeline, so
  // the glow still has its starting colour.
  advance(0.41f);
  CCBPartsSCSkillCutin* cutin = cutinOf(frame);
  ASSERT_NE(nullptr, cutin);
  EXPECT_EQ(1u, logLinesContaining("refused voice file name \"../sc_voice.acb\""));
  EXPECT_EQ(CCBPartsSCSkillCutin::kNoVoice, cutin->getVoiceId());
  auto* effect = dynamic_cast<CCBPartsSCSkillEffect*>(cutin->getChildByTag(CCBPartsSCSkillCutin::kEffectTag));
  ASSERT_NE(nullptr, effect);
  ASSERT_EQ(1u, effect->getArchives().size());
  CCNode* glow = effect->getArchives()[0].node;
  EXPECT_EQ(10, glow->getColor().r);
  EXPECT_EQ(std::vector<std::string>({ "changeA:", "changeB:", "changeC:" }), effect->getKeyframeNames());
  std::vector<int> seen;
  // 15 frames are 0.25 s, enough to pass changeC: at 0.15 s. Equal neighbours are stored once,
  // leaving the sequence of colours.
  for (int frameCount = 0; frameCount < 15; ++frameCount) {
    advance(1.0f / 60.0f);
    const int red = glow->getColor().r;
    if (seen.empty() || seen.back() != red) seen.push_back(red);
  }
  // Drops the starting 10 if it was sampled. Should 1 never appear, the range is empty and the
  // comparison fails.
  EXPECT_EQ(std::vector<int>({ 1, 2, 3 }), std::vector<int>(std::find(seen.begin(), seen.end(), 1), seen.end()));
  EXPECT_EQ(3, effect->getKeyframeCounter());
  EXPECT_FLOAT_EQ(10, effect->getCharaMoveX());
  EXPECT_FLOAT_EQ(-20, effect->getLabelMoveX());
  EXPECT_FLOAT_EQ(4, effect->getLabelMoveY());
}

// With no lines the frame logs its assertion but must go on from the opening to the name;
// otherwise the scene would wait for an end call that never comes.
TEST_F(PvpFieldSuperCooperationTest, AnEmptyListStillReachesTheScene) {
  CCBPartsSCSkill* frame = start(false, {});
  ASSERT_NE(nullptr, frame);
  advance(0.45f);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: 対象のMSuperCooperationSkillSerifが無かった"));
  ASSERT_NE(nullptr, nameOf(frame));
  advance(0.35f);
  EXPECT_EQ(std::vector<CCBPartsSCSkill*>({ frame }), m_scene.ended);
  EXPECT_EQ(std::vector<std::string>({ kStart, kName }), presentationSounds());
}

// The three values fit one rule: 0 counts as 5 s, 0.4 s is taken off, and the result does not go
// below 0, so 0.3 gives 0 and not -0.1.
TEST(PvpSuperCooperationRules, LoopDurations) {
  EXPECT_FLOAT_EQ(1.6f, CCBPartsSCSkillEffect::loopDurationFor(2.0f));
  EXPECT_FLOAT_EQ(4.6f, CCBPartsSCSkillEffect::loopDurationFor(0));
  EXPECT_FLOAT_EQ(0, CCBPartsSCSkillEffect::loopDurationFor(0.3f));
}

}  // namespace
}  // namespace pvpfieldtest
