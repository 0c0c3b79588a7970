// @file Tests of the mini character renderer: part images and positions from the parts list and sheets, costumes, faces, eyes, timeline triggers and the sitting pose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "tests/minivoth/VothCharaTestKit.h"

namespace minivothtest {
namespace {

using namespace charakit;

// Drives the renderer the way a scene would: parameters go in through setCharacter, and the tests
// then read the image and position of each part sprite. The parts lists must be written before
// setCharacter, which refuses a character without one. Timeline callbacks are either fired by name
// or reached by letting time pass, and what the renderer reports back collects in the fixture's
// listener. Part indices are fixed: 0 head, 1 bang, 2 back hair, 3 front hat, 4 back hat, 5 body,
// 6 skirt.
class VothCharaBaseTest : public VothCharaFixture {};

TEST_F(VothCharaBaseTest, WithoutCostumePartsComeFromTheBodyAndHeadSheets) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  // The arguments are the gimmick id, the costume's item id, with 0 for no costume, and the name
  // of the action whose positions are used.
  const Base::ParameterData p = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_TRUE(shows(base->getPartSprite(0), "minivoth_chara_7_FR_head"));
  EXPECT_TRUE(shows(base->getPartSprite(1), "minivoth_chara_7_FR_bang"));
  EXPECT_TRUE(shows(base->getPartSprite(5), "minivoth_chara_7_FR_body"));
  EXPECT_TRUE(shows(base->getPartSprite(6), "minivoth_chara_7_FR_skirt"));
  EXPECT_TRUE(shows(base->getPartSprite(3), "minivoth_chara_7_FR_frontHut"));
  // A part without a frame does not make setCharacter fail; its sprite shows the placeholder and
  // the other parts are set as usual.
  EXPECT_TRUE(showsPlaceholder(base->getPartSprite(4))) << "no backHut frame";
  expectAt(10, 20, base->getPartSprite(0), "head");
  expectAt(15, 25, base->getPartSprite(5), "body");
  expectAt(30, 40, base->getFaceSprite(), "face");
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1"));
  EXPECT_FLOAT_EQ(30, base->getFaceOffsetPosition().x);
}

TEST_F(VothCharaBaseTest, ACostumeWithoutHeadSuffixShowsNoHatHeadAndItsOwnHats) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, kCostume, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_TRUE(shows(base->getPartSprite(0), "minivoth_chara_7_FR_head_nonHat"));
  EXPECT_TRUE(shows(base->getPartSprite(2), "minivoth_chara_7_FR_backHair_nonHat"));
  // The no-hat head has a position of its own: 50, 60 here against 10, 20 for the ordinary head in
  // the same action.
  expectAt(50, 60, base->getPartSprite(0), "head at its no-hat position");
  expectAt(51, 61, base->getPartSprite(1), "bang at its no-hat position");
  // Image and position fall back separately: the back hair shows its no-hat image but stands at
  // the position of the ordinary entry.
  expectAt(12, 22, base->getPartSprite(2), "backHair_nonHat absent: backHair's position");
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1_nonHat"));
  expectAt(70, 80, base->getFaceSprite(), "face at its no-hat position");
  EXPECT_TRUE(shows(base->getPartSprite(5), "minivoth_costume_501_FR_body"));
  expectAt(90, 91, base->getPartSprite(5), "costume's body");
  // Body and hats come from the costume's sheet, while head, hair and face stay with the
  // character's sheet.
  EXPECT_TRUE(shows(base->getPartSprite(3), "minivoth_costume_501_FR_frontHut"));
  EXPECT_TRUE(showsPlaceholder(base->getPartSprite(4))) << "no backHut in the costume sheet";
}

TEST_F(VothCharaBaseTest, CostumeEntriesFallBackToIdleAndAMissingNoHatHeadUsesTheHead) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData walk = shown(1, kCostume, "Walk");
  ASSERT_TRUE(base->setCharacter(&walk));
  expectAt(90, 91, base->getPartSprite(5), "the costume's Idle entry");
  // In this action the body stands at 7, 8 and not at the costume's Idle position 90, 91, so an
  // entry for the costume in the character's own list is used ahead of that fallback.
  const Base::ParameterData sit = shown(1, kCostume, "Sit");
  ASSERT_TRUE(base->setCharacter(&sit));
  expectAt(5, 6, base->getPartSprite(0), "head_nonHat absent: head's position");
  expectAt(7, 8, base->getPartSprite(5), "the character's entry of the costume");
}

TEST_F(VothCharaBaseTest, AMissingPartsListOrGimmickRowRefusesTheCharacter) {
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, 0, "Idle");
  // Runs before the parts lists exist, so the refusal comes from the absent file, which the
  // assertion names.
  EXPECT_FALSE(base->setCharacter(&p));
  EXPECT_EQ(1u, assertionsContaining(
                    "Assert failed: ミニヴォスキャラの部位データのplistがありません。 vothCharacter7PartsData.plist"));
  writePartsLists();
  const Base::ParameterData noGimmick = shown(99, 0, "Idle");
  // The lists are present now, so only the unknown gimmick id 99 can cause this refusal. The same
  // renderer then accepts a valid character, so a refusal leaves nothing behind that blocks later
  // calls.
  EXPECT_FALSE(base->setCharacter(&noGimmick));
  EXPECT_TRUE(base->setCharacter(&p));
}

TEST_F(VothCharaBaseTest, TriggersWithoutValuesDoNothingAndHeldEyesIgnoreBlinksUntilTheNextCharacter) {
  writePartsLists();
  MVoice voice;
  voice.voiceId = 50;
  // copy writes no terminator. The path ends at the zero bytes the row starts with, and the limit
  // of one less than the size keeps the last of them.
  std::string("v_050.hca").copy(voice.voicePath, sizeof voice.voicePath - 1);
  insertRow(voice);
  MMinivothCharacterFace blinking;
  blinking.faceType = 1;
  blinking.minivothCharacterId = kChara;
  blinking.blinkFlg = 1;
  insertRow(blinking);
  blinking.faceType = 2;
  insertRow(blinking);
  testsupport::SoundRecorder sound;
  // The Java VM has to be in place before the sound manager is reset and the sound library starts.
  // The adx2_finalize call at the end of the test pairs with this start.
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));

  // A voice id of 0 means that the trigger has no voice, so the callback must not start a
  // playback.
  trigger(base, "voiceTrigger3:");
  EXPECT_TRUE(sound.playbacks().empty()) << "voiceTriggerId3 is 0";
  trigger(base, "voiceTrigger1:");
  EXPECT_EQ(1u, sound.playbacks().size()) << "voiceTriggerId1 is 50";
  // The second face trigger has no value, so the face stays at 1; the first one then switches it
  // to 2.
  trigger(base, "faceTrigger2:");
  EXPECT_EQ(1, base->getParameterData().faceType);
  trigger(base, "faceTrigger1:");
  EXPECT_EQ(2, base->getParameterData().faceType);
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_2"));

  base->setFace(1, true);
  base->closeEyes();
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1_close"));
  // The blink callbacks of a running timeline must not end the hold, so the flag is checked after
  // both have fired.
  trigger(base, "openEyesTrigger:");
  trigger(base, "closeEyesTrigger:");
  EXPECT_TRUE(base->isEyesHeld());
  // While the eyes are held, neither openEyes nor setFace has an effect: the closed image of face
  // 1 stays and faceType remains 1.
  base->openEyes();
  base->setFace(2, true);
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1_close"));
  EXPECT_EQ(1, base->getParameterData().faceType);

  // Setting a character, even the same one again, releases the hold, and setFace(2) works once
  // more.
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_FALSE(base->isEyesHeld());
  base->setFace(2, true);
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_2"));
  adx2_finalize();
}

TEST_F(VothCharaBaseTest, SittingWaitsTheDrawnDelayThenStandsAndReportsOnlyOtherEndings) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(Base::kSittingGimmickId, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  const float delays[] = { 1, 3, 5, 10, 20 };
  // Draws the delay the renderer is going to draw, then restores the seed so that its draw repeats
  // the same number. Another random draw between the second reset and the renderer's own would
  // pick a different delay and break the timing below.
  Util::resetRandomSeed(11);
  const float delay = delays[Util::createRand(0, 4)];
  Util::resetRandomSeed(11);

  base->playAnimation("sit");
  // Long enough for the first timeline to finish. Its end is not reported, because the wait and
  // the standing up still follow.
  testsupport::advanceSeconds(0.6f);
  EXPECT_TRUE(m_listener.endings.empty());
  // Stops 0.2 seconds short of a full delay. The next 0.3 seconds pass it, and the 0.6 after that
  // let the last timeline finish.
  testsupport::advanceSeconds(delay - 0.2f);
  EXPECT_TRUE(m_listener.endings.empty());
  testsupport::advanceSeconds(0.3f);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(std::vector<std::string>({ "stand" }), m_listener.endings) << "the last timeline ran after the delay";

  base->playAnimation("stay");
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, m_listener.endings.size()) << "the second timeline's end is not reported";

  // Under an ordinary gimmick the end of sit is reported, so the silence above belongs to the
  // sitting gimmick and not to the timeline's name.
  const Base::ParameterData idle = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&idle));
  base->playAnimation("sit");
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(std::vector<std::string>({ "stand", "sit" }), m_listener.endings);
}

TEST_F(VothCharaBaseTest, TheCostumeChangeCallbackSwitchesToTheRequestedCostumeOnce) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  trigger(base, "CostumeChange:");
  EXPECT_EQ(0, m_listener.costumeChanges) << "no costume requested";
  // Setting the request changes nothing by itself; the costume switches when the timeline callback
  // fires, so the change falls on the intended frame.
  base->setRequestCostumeItemId(kCostume);
  trigger(base, "CostumeChange:");
  EXPECT_EQ(1, m_listener.costumeChanges);
  EXPECT_EQ(kCostume, base->getParameterData().costumeItemId);
  EXPECT_TRUE(shows(base->getPartSprite(5), "minivoth_costume_501_FR_body"));
  // The request still names costume kCostume, which is already worn, so a timeline that fires the
  // callback again must not report a second change.
  trigger(base, "CostumeChange:");
  EXPECT_EQ(1, m_listener.costumeChanges) << "already worn";
}

TEST_F(VothCharaBaseTest, ACostumeImageOutsideTheStoreShowsThePlaceholder) {
  writePartsLists();
  MMinivothCostumeOffset row;
  row.minivothCharacterId = kChara;
  row.minivothItemId = kCostume;
  // This row names an image file for the front hat of this character and costume, and it takes the
  // place of the frame that the costume's sheet would supply.
  row.partsType = Base::kOffsetFrontHut;
  std::string("/x.png").copy(row.partsImagePath, sizeof row.partsImagePath - 1);
  insertRow(row);
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  // Clears earlier log lines so that the count below covers this setCharacter call alone.
  engine::LogRecorder::getInstance()->clear();
  const Base::ParameterData p = shown(1, kCostume, "Idle");
  // An image that cannot be used costs only its own part: the character is still accepted and the
  // front hat shows the placeholder.
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_TRUE(showsPlaceholder(base->getPartSprite(3)));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("/x.png"));
}

}  // namespace
}  // namespace minivothtest
