// @file Tests of the mini character: layout direction search, the renderer cache, blinking, automatic faces, errors and the refused layout names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMoji.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaEditButton.h"
#include "engine/scene/CCClippingNode.h"
#include "tests/support/TouchSimulator.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCLabelTTF.h"
#include "middleware/sound/SoundSettings.h"
#include "tests/minivoth/VothCharaTestKit.h"

namespace minivothtest {
namespace {

using namespace charakit;
constexpr int FL = Work::VothCharacterWork::kVectorFL;
constexpr int BL = Work::VothCharacterWork::kVectorBL;
// Passed as the second direction, this leaves the search without an alternative. It is also what a
// character reports before it has a renderer.
constexpr int NONE = Work::VothCharacterWork::kVectorNone;

// Turns the callbacks into strings and counters. The error callbacks share one list with a prefix
// per kind, so a single comparison checks the kind, the id, the order and that nothing else was
// reported.
class CharaListener : public CCBPartsVothCharaDelegate {
 public:
  // Gives for example "stand/1/last" for timeline "stand", gimmick 1 and a true `last`. Without
  // the flag the text stops after the id.
  void endAnimVothChara(const char* timeline, int gimmickId, bool last) override {
    endings.push_back(std::string(timeline) + "/" + std::to_string(gimmickId) + (last ? "/last" : ""));
  }
  // The three numbers are dropped, so the tests see just the name that was searched for.
  void errorCharaCcbiLoad(const char* name, int, int, int) override { errors.push_back(std::string("layout ") + name); }
  void errorSetChara(int id) override { errors.push_back("chara " + std::to_string(id)); }
  void errorSetAnim(int id) override { errors.push_back("anim " + std::to_string(id)); }
  void errorSetCostume(int id) override { errors.push_back("costume " + std::to_string(id)); }
  void endCharaVoice() override { ++voiceEnds; }
  void errorVoiceAction() override { errors.push_back("voice"); }
  void endVothCharaDL(int id) override { downloads.push_back(id); }
  int voiceEnds { 0 };
  std::vector<int> downloads;
  std::vector<std::string> endings;
  std::vector<std::string> errors;
};

// Places a whole mini character on the running scene and controls its timers. place() works out
// the random start delay and stepTo() builds on it, so a test that checks times after the start
// calls place() first and then moves on through stepTo() alone.
class VothCharaTest : public VothCharaFixture {
 protected:
  // Null for a null parent, for no children and for several. A non-null result therefore also
  // proves that older content was taken out.
  static CCNode* only(CCNode* parent) {
    return parent && parent->getChildrenCount() == 1 ? static_cast<CCNode*>(parent->getChildren()->objectAtIndex(0))
                                                      : nullptr;
  }
  void SetUp() override {
    VothCharaFixture::SetUp();
    writePartsLists();
    writeLayout();
    // Just these pairs of action and direction exist. The direction search depends on which files
    // it finds, so another file here can change the layout a test ends up with.
    for (const char* file : { "CCBPartsMinivothCharaIdle_FR.ccbi", "CCBPartsMinivothCharaIdle_FL.ccbi",
                              "CCBPartsMinivothCharaWalk_FR.ccbi", "CCBPartsMinivothCharaWalk_BL.ccbi" }) {
      writeLayout(file);
    }
    LayoutNode root("CCBPartsVothChara");
    // The three different open times let the blink test tell which wait is in use. Despite its
    // name, eyesOpenWait is how long the eyes stay closed before they open again.
    root.customFloat("eyesCloseWait1", 1.0f).customFloat("eyesCloseWait2", 2.0f).customFloat("eyesCloseWait3", 3.0f);
    root.customFloat("eyesOpenWait", 0.2f);
    for (const char* member : { "ccbNodeChara_", "ccbNodeSerif_", "ccbNodeEffect_", "ccbNodeAbsent_",
                                "ccbNodeMojiAnime_" }) {
      LayoutNode node("CCNode");
      node.member(member, kCCBTargetTypeDocumentRoot);
      root.child(node);
    }
    LayoutBuilder().root(root).writeTo(m_files->bundle(), "CCBPartsVothChara.ccbi");
    LayoutNode serif("CCBPartsVothCharaSerif");
    LayoutNode bg("CCScale9Sprite");
    bg.member("ccbSpriteBg_", kCCBTargetTypeDocumentRoot);
    LayoutNode text("CCBPartsMessageText");
    text.member("ccbPartsMessageText_", kCCBTargetTypeDocumentRoot);
    serif.child(bg).child(text);
    LayoutBuilder().sequence("in", 0.1f).sequence("out", 0.1f).root(serif).writeTo(m_files->bundle(),
                                                                                 "CCBPartsVothCharaSerif.ccbi");
    MMinivothCharacter chara;
    chara.minivothCharacterId = kChara;
    // copy() writes no terminating zero, so the limit of size - 1 keeps the last byte out of reach
    // of a long name.
    std::string("ミニ").copy(chara.name, sizeof chara.name - 1);
    insertRow(chara);
    characterDownloaded(kChara);
  }

  // A placed mini character of kChara; the random start of its timers is `startDelay`.
  CCBPartsVothChara* place(int gimmickId, int direction) {
    Util::resetRandomSeed(5);
    // Draws the number that the character will draw for its own timers, giving a delay from 0 to
    // 0.19 s. This holds as long as the part's first draw after the seed uses the same range.
    m_startDelay = Util::createRand(0, 19) / 100.0f;
    // Seeding again with the same value rewinds the sequence. Without it the character would get
    // the second number and m_startDelay would be wrong.
    Util::resetRandomSeed(5);
    CCBPartsVothChara* chara = CCBPartsVothChara::createFromCCB();
    EXPECT_NE(nullptr, chara);
    if (!chara) return nullptr;
    // Set before setCharacter(), so that errors raised while the character is being set up are
    // recorded too.
    chara->setDelegate(&m_chara);
    m_scene->addChild(chara);
    chara->setCharacter(kChara, gimmickId, false);
    chara->setGimmickIdForAnimVector(gimmickId, direction);
    return chara;
  }
  // Steps the frames up to `t` seconds after the timers started.
  void stepTo(float t) {
    // Steps just the difference to what has already passed, so times must not go backwards. With a
    // delay of 0.07 s, stepTo(0.9) advances 0.97 s and a following stepTo(1.1) another 0.2 s.
    // Calling advanceSeconds() in between would not be counted in m_elapsed.
    testsupport::advanceSeconds(m_startDelay + t - m_elapsed);
    m_elapsed = m_startDelay + t;
  }

  // The player's character kChara in communication 4 until `end`, with its layouts.
  void runningCommunication(const char* end) {
    IUserMinivothCharacter mine;
    mine.userId = kMyUserId;
    mine.minivothCharacterId = kChara;
    // The status stays "running" even when `end` lies in the past, so the end time alone makes the
    // difference between the two tests that use this.
    mine.communicationStatusType = CCBPartsVothChara::kCommunicationRunning;
    mine.minivothCommunicationId = 4;
    std::string(end).copy(mine.communicationEndDatetime, sizeof mine.communicationEndDatetime - 1);
    insertRow(mine);
    insertRow(MCharacter());  // the card character of the mini character (id 0 here)
    MMinivothCharacterCommunication communication;
    communication.minivothCharacterId = kChara;
    communication.minivothCommunicationId = 4;
    // This name ties the row to the layout file written below, and the two must stay the same.
    std::string("CCBPartsCommunicationRun").copy(communication.ccbiName, sizeof communication.ccbiName - 1);
    insertRow(communication);
    // The running effect has a CCBPartsBasicAnim as its root and the clear effect a plain CCNode.
    // The tests tell them apart by a dynamic_cast, so the root classes must stay different.
    LayoutBuilder().sequence("loop", 1.0f).autoPlay(0).root(LayoutNode("CCBPartsBasicAnim")).writeTo(
        m_files->bundle(), "CCBPartsCommunicationRun.ccbi");
    LayoutBuilder().root(LayoutNode("CCNode")).writeTo(m_files->bundle(), "CCBPartsVothCommunicationClearEffect.ccbi");
  }

  CharaListener m_chara;
  // Seconds before the timers start, as foreseen by place().
  float m_startDelay { 0 };
  // Seconds stepped so far by stepTo(), start delay included.
  float m_elapsed { 0 };
};

TEST_F(VothCharaTest, TheLayoutNameComesFromTheDirectionsFound) {
  // `first` and `second` are the directions handed to setGimmickId(), and `shown` is the one the
  // character is expected to report afterwards.
  struct Case {
    const char* action;
    std::vector<std::string> files;
    int first;
    int second;
    const char* layout;  // null: no layout found
    int shown;
  };
  // Each row covers one outcome of the search. Hug has both FR_BL and FR, and the combined name
  // wins. Wave finds its first direction directly. Clap lacks FR and takes its second, BL. Bow has
  // no second direction and still finds FL in place of FR. Jump has no file at all.
  const Case cases[] = {
    { "Hug", { "Hug_FR_BL", "Hug_FR" }, FR, BL, "CCBPartsMinivothCharaHug_FR_BL", FR },
    { "Wave", { "Wave_BL" }, BL, FR, "CCBPartsMinivothCharaWave_BL", BL },
    { "Clap", { "Clap_BL" }, FR, BL, "CCBPartsMinivothCharaClap_BL", BL },
    { "Bow", { "Bow_FL" }, FR, NONE, "CCBPartsMinivothCharaBow_FL", FL },
    { "Jump", {}, FR, NONE, nullptr, FR },
  };
  int gimmickId = 100;
  for (const Case& c : cases) {
    // The rows get ids 101, 102 and so on in table order. The second loop counts from 100 again,
    // so each case meets its own row.
    gimmickRow(++gimmickId, 1, c.action);
    for (const std::string& file : c.files) writeLayout("CCBPartsMinivothChara" + file + ".ccbi");
  }
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  gimmickId = 100;
  for (const Case& c : cases) {
    m_chara.errors.clear();
    // An error takes the listener away, so it is set again for each case. Otherwise a case placed
    // after a failing one would seem free of errors.
    chara->setDelegate(&m_chara);
    chara->setGimmickId(++gimmickId, c.first, c.second);
    if (!c.layout) {
      // The report carries the bare action, "layout Jump", not the full layout name with prefix
      // and direction.
      EXPECT_EQ(std::vector<std::string>({ std::string("layout ") + c.action }), m_chara.errors);
      continue;
    }
    EXPECT_TRUE(m_chara.errors.empty()) << c.action;
    EXPECT_EQ(c.layout, chara->getLayoutName()) << c.action;
    EXPECT_EQ(c.shown, chara->getAnimVector()) << c.action;
    // The base name has no direction suffix. The parts lists are keyed by this name plus the
    // direction, so it must not change with the file that was found.
    EXPECT_EQ(std::string("CCBPartsMinivothChara") + c.action,
              chara->getCharaBase()->getParameterData().layoutBaseName);
  }
}

TEST_F(VothCharaTest, WalkingBackToADirectionReusesItsCachedRenderer) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  CCBPartsVothCharaBase* walkFR = chara->getCharaBase();
  chara->setAnimVector(BL);
  CCBPartsVothCharaBase* walkBL = chara->getCharaBase();
  EXPECT_NE(walkFR, walkBL);
  EXPECT_EQ("CCBPartsMinivothCharaWalk_BL", chara->getLayoutName());
  chara->setAnimVector(FR);
  // Equal pointers show that the first FR renderer was kept while BL was on display, and not built
  // anew.
  EXPECT_EQ(walkFR, chara->getCharaBase());
  chara->setAnimVector(BL);
  EXPECT_EQ(walkBL, chara->getCharaBase());
  EXPECT_EQ(walkBL, chara->getCharaNode()->getChildren()->objectAtIndex(0));
  // The renderer that isn't shown is out of the tree, so the cache can't rely on this node to keep
  // it alive.
  EXPECT_EQ(1u, chara->getCharaNode()->getChildren()->count());
}

TEST_F(VothCharaTest, BlinkingFollowsTheLayoutWaits) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  // Judges by the name of the displayed image, such as face_1_close in the sprite sheet. Face 1 is
  // the one whose closed image the sheets provide.
  auto closed = [&] {
    const std::string& face = chara->getCharaBase()->getShownFaceImage();
    return face.find("_close") != std::string::npos;
  };
  struct Step {
    float t;
    bool closed;
  };
  // Closes after 1.0, 2.0 and 3.0 s of open eyes, each time for 0.2 s, then again.
  const Step steps[] = { { 0.9f, false }, { 1.1f, true }, { 1.3f, false }, { 3.3f, true }, { 3.5f, false },
                         { 6.3f, false }, { 6.5f, true }, { 6.7f, false }, { 7.7f, true } };
  // The eyes change at 1.0, 1.2, 3.2, 3.4, 6.4, 6.6 and 7.6 s, each wait counting from the last
  // opening. The samples keep about 0.1 s away from these edges, so the length of a frame can't
  // tip a result.
  for (const Step& step : steps) {
    stepTo(step.t);
    EXPECT_EQ(step.closed, closed()) << step.t;
  }
}

TEST_F(VothCharaTest, FacesChangeOnTheirOwnOnlyForTheFaceGimmicks) {
  // Gimmick 1 is the Idle row with category 1001. Gimmick 2, used further down, has category 1 and
  // gets no automatic faces.
  CCBPartsVothChara* chara = place(1, FR);
  ASSERT_NE(nullptr, chara);
  EXPECT_TRUE(chara->isAutoChangeFace());
  struct Step {
    float t;
    int face;
  };
  // 1.5 s after the start face 2, 1.5 s later face 1, 5.0 s later face 2 again.
  const Step steps[] = { { 1.4f, 1 }, { 1.6f, 2 }, { 2.9f, 2 }, { 3.1f, 1 }, { 7.9f, 1 }, { 8.2f, 2 } };
  // The changes fall at 1.5, 3.0 and 8.0 s after the start, and the samples lie on both sides of
  // each.
  for (const Step& step : steps) {
    stepTo(step.t);
    EXPECT_EQ(step.face, chara->getFaceType()) << step.t;
  }
  chara->setGimmickIdForAnimVector(2, FR);
  EXPECT_FALSE(chara->isAutoChangeFace());
  // Face 2 is showing at this point, so face 1 is set by hand. A timer that was still running
  // would have changed it well before 20 s.
  chara->setFace(1, true);
  stepTo(20.0f);
  EXPECT_EQ(1, chara->getFaceType());
}

TEST_F(VothCharaTest, AnErrorClearsTheListenerUntilItIsSetAgain) {
  // Character 99 counts as downloaded but has no master row, so the failure comes from looking it
  // up and not from a pending download.
  characterDownloaded(99);
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  chara->setCharacter(99, 2, false);
  chara->setGimmickId(777, FR, NONE);
  // The bad gimmick 777 leaves no entry, because the error before it had already removed the
  // listener.
  EXPECT_EQ(std::vector<std::string>({ "chara 99" }), m_chara.errors);
  EXPECT_EQ(nullptr, chara->getDelegate());
  chara->setDelegate(&m_chara);
  chara->setGimmickId(777, FR, NONE);
  EXPECT_EQ(std::vector<std::string>({ "chara 99", "anim 777" }), m_chara.errors);
}

TEST_F(VothCharaTest, ACostumeWithoutPartsEntriesIsReported) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  // Costume 501 has entries in both parts lists written by the kit, so it is accepted without a
  // report.
  chara->setCostume(kCostume);
  EXPECT_TRUE(m_chara.errors.empty());
  EXPECT_EQ(kCostume, chara->getCharaBase()->getParameterData().costumeItemId);
  chara->setCostume(999);
  EXPECT_EQ(std::vector<std::string>({ "costume 999" }), m_chara.errors);
  // The id is kept although it was reported, so getCostume() doesn't tell whether a costume could
  // be shown.
  EXPECT_EQ(999, chara->getCostume());
}

TEST_F(VothCharaTest, TimelineEndingsReachTheListenerAndReturnToIdle) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  // Without this the character wouldn't be expected to leave Walk when the timeline ends.
  chara->setReturnToIdle(true);
  chara->playAnimation("stand");
  // The kit's timelines last 0.5 s, so 0.6 s is enough for "stand" to run out.
  testsupport::advanceSeconds(0.6f);
  ASSERT_FALSE(m_chara.endings.empty());
  // The id in the text is 1, that of Idle, although "stand" was started under gimmick 2. A
  // listener that reads the id gets the state after the switch.
  EXPECT_EQ("stand/1/last", m_chara.endings.front()) << "back to Idle before the ending is passed on";
  EXPECT_EQ("CCBPartsMinivothCharaIdle_FR", chara->getLayoutName());
}

TEST_F(VothCharaTest, RefusedLayoutNamesLoadNothing) {
  gimmickRow(40, 1, "../x");
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  // Cleared after the character is placed, so that the count below covers the refusal alone.
  engine::LogRecorder::getInstance()->clear();
  chara->setGimmickId(40, FR, NONE);
  // The character keeps the layout it had before and doesn't end up empty.
  EXPECT_EQ("CCBPartsMinivothCharaWalk_FR", chara->getLayoutName());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("../x"));
  // A refused name goes to the log and not to the listener. That differs from a layout that can't
  // be found, which is reported as "layout ...".
  EXPECT_TRUE(m_chara.errors.empty());

}

TEST_F(VothCharaTest, TheNumbersAboveTheCharacterAreMadeOnceWithItAsTheirDelegate) {
  LayoutNode moji("CCBPartsCharaParamUpMoji");
  for (const char* member : { "ccbBoardNode_", "ccbBoardNumNode_", "ccbExpNode_", "ccbExpNumNode_", "ccbParamNode_",
                              "ccbParamNumNode_" }) {
    LayoutNode node("CCNode");
    node.member(member, kCCBTargetTypeDocumentRoot);
    moji.child(node);
  }
  // Both timelines last 0.5 s, and the 0.6 s stepped further down outlasts them.
  LayoutBuilder().sequence("comComp", 0.5f).sequence("levelUp", 0.5f).root(moji).writeTo(
      m_files->bundle(), "CCBPartsCharaParamUpMoji.ccbi");
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  engine::LogRecorder::getInstance()->clear();
  CCBPartsCharaParamUpMoji* numbers = chara->getCharaMojiAnime();
  ASSERT_NE(nullptr, numbers);
  EXPECT_EQ(CCBPartsVothChara::kTagMojiAnime, numbers->getTag());
  EXPECT_EQ(numbers, chara->getCharaMojiAnime()) << "made once";
  // Building the part and asking for it a second time must not log any error.
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());

  // This reference keeps the part alive after it removes itself. getParent() can then still be
  // called, and its address can't be reused for the next part, which would spoil the comparison of
  // the two pointers.
  const engine::RetainPtr<CCBPartsCharaParamUpMoji> held(numbers);
  numbers->playLevelUpAnime(3);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(nullptr, held->getParent()) << "gone when its timeline ended";
  CCBPartsCharaParamUpMoji* again = chara->getCharaMojiAnime();
  ASSERT_NE(nullptr, again);
  EXPECT_NE(held.get(), again) << "a new one after the last removed itself";
}

TEST_F(VothCharaTest, WithoutRendererTheFaceSitsAtTheDefaultPosition) {
  // Neither setCharacter() nor a gimmick is called here, so the character has no renderer to ask
  // for a face position.
  CCBPartsVothChara* chara = CCBPartsVothChara::createFromCCB();
  ASSERT_NE(nullptr, chara);
  EXPECT_FLOAT_EQ(110, chara->getFacePosition().y);
  EXPECT_EQ(NONE, chara->getAnimVector());
}

// Adds the sound system and one voice to the character tests. The audio file itself is not
// written, so a test picks the silent case or the audible one by writing v30.hca or leaving it
// out. Endings of the voice are fired by hand through m_sound.
class VothCharaVoiceTest : public VothCharaTest {
 protected:
  void SetUp() override {
    VothCharaTest::SetUp();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    // The sound manager is shared by the whole process. Resetting it here and again in TearDown()
    // keeps sounds of one test out of the next.
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    // Voices never end by themselves, so a test decides when the end arrives.
    m_sound.setDefaultLength(engine::SoundSettings::kEndless);
    MMinivothCharacterVoice row;
    // Two ids are involved: 300 is the character's voice, which the play calls take, and 30 is the
    // sound and text it points to.
    row.minivothCharacterVoiceId = 300;
    row.minivothCharacterId = kChara;
    row.voiceId = 30;
    // The emotion doubles as the face number shown while the voice plays.
    row.emotionType = 3;
    insertRow(row);
    MVoice voice;
    voice.voiceId = 30;
    std::string("v30.hca").copy(voice.voicePath, sizeof voice.voicePath - 1);
    std::string("やあ").copy(voice.serif, sizeof voice.serif - 1);
    insertRow(voice);
  }
  // Undoes SetUp() in reverse. The sound goes first, while the scene and the files of the base
  // fixture still exist.
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    VothCharaTest::TearDown();
  }

  testsupport::SoundRecorder m_sound;
};

TEST_F(VothCharaVoiceTest, AVoiceWithoutItsFileEndsOneSecondAfterItsBalloon) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  // Id 0 and the unknown id 301 are both turned down with false, and neither blocks the valid call
  // after them.
  EXPECT_FALSE(chara->playVothVoiceAction(0, CCBPartsVothCharaSerif::kTypeLarge));
  EXPECT_FALSE(chara->playVothVoiceAction(301, CCBPartsVothCharaSerif::kTypeLarge));
  ASSERT_TRUE(chara->playVothVoiceAction(300, CCBPartsVothCharaSerif::kTypeLarge));
  // With no file there is nothing to play, yet the action runs on with its balloon and face.
  EXPECT_TRUE(m_sound.playbacks().empty());
  EXPECT_EQ(3, chara->getFaceType()) << "the voice's emotion";
  EXPECT_EQ("やあ", chara->getSerif()->getMessageText()->getMessage());
  testsupport::advanceSeconds(0.2f);  // two characters typed at 0.06 s each
  EXPECT_EQ(1, chara->getFaceType()) << "the face before the voice, at once";
  // Typing takes 2 * 0.06 = 0.12 s and the action ends one second later, at about 1.12 s. This
  // step reaches 1.1 s, just before the end, and the next one 1.3 s.
  testsupport::advanceSeconds(0.9f);
  EXPECT_TRUE(chara->isVoiceActionPlaying());
  testsupport::advanceSeconds(0.2f);
  EXPECT_FALSE(chara->isVoiceActionPlaying());
  EXPECT_EQ(1, m_chara.voiceEnds);
}

TEST_F(VothCharaVoiceTest, AVoiceWithItsFileEndsOneSecondAfterBothTheVoiceAndTheBalloon) {
  // The file has to be in place before the voice is asked for, because its presence decides
  // between sound and silence.
  m_files->bundle().write("v30.hca", "voice");
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  ASSERT_TRUE(chara->playVothVoiceAction(300, CCBPartsVothCharaSerif::kTypeSmall));
  ASSERT_EQ(1u, m_sound.playbacks().size());
  // By now the two characters have long been typed, and a silent voice would have ended at about
  // 1.12 s. Only the playing sound can still hold the action open.
  testsupport::advanceSeconds(2.0f);
  EXPECT_TRUE(chara->isVoiceActionPlaying()) << "the voice still plays";
  EXPECT_EQ(3, chara->getFaceType());
  m_sound.fireAllVoicesEnded();
  testsupport::advanceSeconds(0.3f);
  // The face goes back soon after the sound ends, while the action itself stays open for its
  // closing second.
  EXPECT_EQ(1, chara->getFaceType());
  EXPECT_TRUE(chara->isVoiceActionPlaying());
  testsupport::advanceSeconds(1.0f);
  EXPECT_FALSE(chara->isVoiceActionPlaying());
  EXPECT_EQ(1, m_chara.voiceEnds);
}

TEST_F(VothCharaVoiceTest, RandomAndAbsentVoices) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  // The character has no voice ids yet, so the call logs an assertion and starts nothing.
  chara->playRandomVoiceAction(CCBPartsVothCharaSerif::kTypeLarge);
  EXPECT_EQ(1u, assertionsContaining("Assert failed: 再生可能ボイスデータが０です。"));
  EXPECT_FALSE(chara->isVoiceActionPlaying());
  chara->setVothVoiceIdList({ 300 });
  // The last argument marks the character as absent. Its own node is then hidden and the absent
  // node shown in its place.
  chara->setCharacter(kChara, 2, true);
  chara->playRandomVoiceAction(CCBPartsVothCharaSerif::kTypeLarge);
  EXPECT_FALSE(chara->isVoiceActionPlaying()) << "absent";
  EXPECT_TRUE(chara->getAbsentNode()->isVisible());
  EXPECT_FALSE(chara->getCharaNode()->isVisible());
  // The line spoken for an absent character is built from its name in the master row, "ミニ" in this
  // fixture, and needs no voice id.
  chara->playAbsentVoiceAciton();
  EXPECT_TRUE(chara->isVoiceActionPlaying());
  EXPECT_EQ("ミニは、\nいま居ないようだ・・・", chara->getSerif()->getMessageText()->getMessage());
  chara->setCharacter(kChara, 2, false);
  // Lets the absent line finish first. Its 16 characters at 0.06 s each, plus the closing second,
  // come to about 2 s.
  testsupport::advanceSeconds(3.0f);
  chara->playRandomVoiceAction(CCBPartsVothCharaSerif::kTypeLarge);
  EXPECT_TRUE(chara->isVoiceActionPlaying());
  EXPECT_EQ("やあ", chara->getSerif()->getMessageText()->getMessage());
}

TEST_F(VothCharaVoiceTest, TheVoiceActionStandsFacingRightAndNeedsVoices) {
  // Starts facing BL, so that the turn to FR below is a real change.
  CCBPartsVothChara* chara = place(2, BL);
  ASSERT_NE(nullptr, chara);
  chara->startVoiceAction();
  // The missing voices are reported, but the character has already taken its Idle pose towards FR.
  // The pose doesn't depend on a voice being found.
  EXPECT_EQ(std::vector<std::string>({ "voice" }), m_chara.errors);
  EXPECT_EQ("CCBPartsMinivothCharaIdle_FR", chara->getLayoutName());
  chara->setVothVoiceIdList({ 300 });
  chara->startVoiceAction();
  EXPECT_TRUE(chara->isVoiceActionPlaying());
  EXPECT_FLOAT_EQ(0.5f, chara->getSerif()->getScale()) << "the large balloon";
  EXPECT_EQ(1u, m_chara.errors.size());
}

TEST_F(VothCharaVoiceTest, TheBalloonSitsLowerOnScreensNoTallerThanOnePointSevenWidths) {
  struct Case {
    CCSize frame;
    CCSize design;
    float y;
  };
  // The first frame has a ratio of 1280 / 640 = 2.0, above 1.7, and leaves the balloon alone. The
  // second has 960 / 640 = 1.5 and moves it down by 10.
  const Case cases[] = { { CCSize(640, 1280), CCSize(320, 640), 0 }, { CCSize(640, 960), CCSize(320, 480), -10 } };
  for (const Case& c : cases) {
    // The frame size is given when a scene starts, so each case needs a new scene. m_scene must
    // follow, or the character would be added to the old one.
    testsupport::resetScene();
    m_scene = testsupport::startScene(nullptr, c.frame, c.design);
    CCBPartsVothChara* chara = CCBPartsVothChara::createFromCCB();
    ASSERT_NE(nullptr, chara);
    ASSERT_NE(nullptr, chara->getSerifNode());
    m_scene->addChild(chara);
    EXPECT_FLOAT_EQ(c.y, chara->getSerifNode()->getPositionY()) << c.frame.height;
    // Entering the scene a second time must not repeat the move, which would put the second case
    // at -20.
    chara->removeFromParent();
    m_scene->addChild(chara);
    EXPECT_FLOAT_EQ(c.y, chara->getSerifNode()->getPositionY()) << "moved once only";
  }
}

TEST_F(VothCharaVoiceTest, TheLargeBalloonGrowsWithItsText) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  const char* text = "とても長いせりふが二行にわたって続いていくときの吹き出しの大きさ";
  chara->playMessage(CCBPartsVothCharaSerif::kTypeLarge, text);
  // Measures the text on its own with the font, size and width that the balloon is expected to
  // use. If the balloon's text settings change, these values have to change with them.
  CCLabelTTF* measure = CCLabelTTF::create(text, "Helvetica-Bold", 17.0f, CCSize(162, 0), kCCTextAlignmentLeft);
  const CCSize measured = measure->getContentSize();
  // Guards the test itself: with a single line the height formula would hold without any growth
  // having been shown.
  ASSERT_GT(measured.height, 17.0f) << "two lines at least";
  const CCSize bg = chara->getSerif()->getBackground()->getPreferredSize();
  EXPECT_FLOAT_EQ(176, bg.width);
  // The background is the text plus a fixed margin, 12 in height and 176 - 162 = 14 in width. A
  // text 40 high gives a background 52 high.
  EXPECT_FLOAT_EQ(measured.height + 12, bg.height);
  EXPECT_FLOAT_EQ(0.5f, chara->getSerif()->getScale());
  // The text moves up as it grows: a height of 40 puts it at -42 + 40 = -2.
  EXPECT_FLOAT_EQ(-42 + measured.height, chara->getSerif()->getMessageText()->getPositionY());
  // Reusing the balloon for the small type must bring back the small scale and its text position,
  // with nothing left over from the long text.
  chara->playMessage(CCBPartsVothCharaSerif::kTypeSmall, "短い");
  EXPECT_FLOAT_EQ(0.25f, chara->getSerif()->getScale());
  EXPECT_FLOAT_EQ(26, chara->getSerif()->getMessageText()->getPositionY());
}

TEST_F(VothCharaTest, ARunningCommunicationShowsItsEffectAndItsClearEffectOnceEnded) {
  // The rows come before place(), so the character finds its communication when the effect starts.
  runningCommunication("2099-01-01T00:00:00");
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  chara->startCommunicationEffect();
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsBasicAnim*>(only(chara->getEffectNode())));
  chara->updateCommunicationEffect();
  // The update takes the running effect away even though the end lies ahead. The clear effect
  // isn't added until the end has passed.
  EXPECT_EQ(0u, chara->getEffectNode()->getChildrenCount()) << "not ended yet";
  // A refused name leaves the effect node empty and doesn't bring back an earlier effect.
  chara->setCommunicationStartEffect("../x");
  EXPECT_EQ(0u, chara->getEffectNode()->getChildrenCount()) << "refused layout name";
}

TEST_F(VothCharaTest, AnEndedCommunicationShowsTheClearEffect) {
  runningCommunication("2000-01-01T00:00:00");
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  chara->startCommunicationEffect();
  chara->updateCommunicationEffect();
  // only() also checks that the running effect is gone. With both effects in the node it would
  // return null.
  CCNode* effect = only(chara->getEffectNode());
  ASSERT_NE(nullptr, effect);
  EXPECT_EQ(nullptr, dynamic_cast<CCBPartsBasicAnim*>(effect)) << "the clear effect replaced the running one";
}

TEST_F(VothCharaTest, TheCommunicationCheckStopsWhenThePartLeaves) {
  CCBPartsVothChara* chara = place(2, FR);
  ASSERT_NE(nullptr, chara);
  chara->setCommunicationStatusCheckTimer();
  EXPECT_TRUE(chara->isCommunicationCheckRunning());
  // Removing the character from the scene could destroy it, so the test holds its own reference
  // while it asks for the state, and gives it back at the end.
  chara->retain();
  chara->removeFromParent();
  EXPECT_FALSE(chara->isCommunicationCheckRunning());
  chara->release();
}

// Adds the layouts of the round icon and of the edit button that contains it. The fixture is
// itself the button's listener and keeps what each press passed on.
class VothCharaIconTest : public VothCharaTest, public CCBPartsVothCharaEditButtonDelegate {
 protected:
  void SetUp() override {
    VothCharaTest::SetUp();
    for (const char* image : { "ui_minivoth_pvp_bg_001", "ui_minivoth_chara_vacancy_002" }) {
      testsupport::writeSpriteSheet(m_files->bundle(), image, {});
    }
    LayoutNode icon("CCBPartsVothCharaCircleIcon");
    LayoutNode holder("CCNode");
    holder.member("ccbNodeMaskChara_", kCCBTargetTypeDocumentRoot);
    icon.child(holder);
    LayoutBuilder().root(icon).writeTo(m_files->bundle(), "CCBPartsVothCharaCircleIcon.ccbi");
    LayoutNode button("CCBPartsVothCharaEditButton");
    LayoutNode iconFile("CCBFile");
    iconFile.member("ccbPartsCircleIcon_", kCCBTargetTypeDocumentRoot);
    // The button's layout pulls in the icon's by file name, so the icon layout written above must
    // keep this name.
    iconFile.propCCBFile("ccbFile", "CCBPartsVothCharaCircleIcon.ccbi");
    LayoutNode label("CCLabelTTF");
    label.member("ccbLabelStatus_", kCCBTargetTypeDocumentRoot);
    // The position (160, 272) is also the point tapped in the button test. With a size of 80 by 80
    // the tap lands on the control, and moving one means moving the other.
    LayoutNode control("CCBPartsButtonSoundTap");
    control.member("ccbButton_", kCCBTargetTypeDocumentRoot)
        .position(160, 272)
        .propSize("preferedSize", 80, 80, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    button.child(sprite("ccbSpriteBg_")).child(control).child(label).child(iconFile);
    LayoutBuilder().root(button).writeTo(m_files->bundle(), "CCBPartsVothCharaEditButton.ccbi");
  }
  void pressedVothCharaEditButton(CCNode* button) override { m_pressed.push_back(button); }

  CCBPartsVothCharaCircleIcon* placeIcon() {
    CCBPartsVothCharaCircleIcon* icon = CCBPartsVothCharaCircleIcon::createFromCCB();
    EXPECT_NE(nullptr, icon);
    if (icon) m_scene->addChild(icon);
    return icon;
  }
  // Compares texture pointers. This relies on the resource manager handing out the same texture
  // again for the same image name.
  static bool showsImage(CCNode* node, const char* image) {
    auto* shown = dynamic_cast<CCSprite*>(node);
    return shown && shown->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  }

  std::vector<CCNode*> m_pressed;
};

TEST_F(VothCharaIconTest, NoCharacterShowsTheVacancyAndAThumbnailSitsInsideTheMask) {
  CCBPartsVothCharaCircleIcon* icon = placeIcon();
  ASSERT_NE(nullptr, icon);
  icon->createIcon(CCBPartsVothCharaCircleIcon::kTypeChara, 0, true);
  // The vacancy image hangs directly in the holder, without a clipping node around it.
  EXPECT_TRUE(showsImage(only(icon->getMaskHolder()), CCBPartsVothCharaCircleIcon::kVacancyImage));

  icon->createIcon(CCBPartsVothCharaCircleIcon::kTypeThumbnail, kChara, true);
  // The same icon is used again, and only() gives a node only if the vacancy image was removed
  // first.
  auto* clip = dynamic_cast<CCClippingNode*>(only(icon->getMaskHolder()));
  ASSERT_NE(nullptr, clip);
  EXPECT_TRUE(showsImage(clip->getStencil(), CCBPartsVothCharaCircleIcon::kMaskImage));
  EXPECT_FLOAT_EQ(0.99f, clip->getStencil()->getScale());
  EXPECT_FLOAT_EQ(0.01f, clip->getAlphaThreshold());
  EXPECT_FALSE(clip->isInverted());
  CCNode* thumbnail = only(clip);
  ASSERT_NE(nullptr, thumbnail);
  EXPECT_FLOAT_EQ(0.825f, thumbnail->getScale());
  // A thumbnail is a still picture, so there is no live character to hand out.
  EXPECT_EQ(nullptr, icon->getChara());
}

TEST_F(VothCharaIconTest, ALiveIconPlacesTheFaceAtTheMasksMiddle) {
  CCBPartsVothCharaCircleIcon* icon = placeIcon();
  ASSERT_NE(nullptr, icon);
  icon->createIcon(CCBPartsVothCharaCircleIcon::kTypeChara, kChara, true);
  CCBPartsVothChara* chara = icon->getChara();
  ASSERT_NE(nullptr, chara);
  auto* clip = dynamic_cast<CCClippingNode*>(only(icon->getMaskHolder()));
  ASSERT_NE(nullptr, clip);
  // The live icon scales its mask to 0.98, while the thumbnail uses 0.99.
  EXPECT_FLOAT_EQ(0.98f, clip->getStencil()->getScale());
  EXPECT_EQ(chara, only(clip));
  // The scale also enters the height checked below. The face lies 40 * 0.6 = 24 above the
  // character's origin, so the origin goes to 128 - 24 = 104 to bring the face to the middle.
  EXPECT_FLOAT_EQ(0.6f, chara->getScale());
  EXPECT_FLOAT_EQ(2.0f, chara->getPositionX());
  // The mask image is 256 points high; the Idle entry's face sits at y = 40.
  EXPECT_FLOAT_EQ(256 * 0.5f - 40 * 0.6f, chara->getPositionY());
  EXPECT_EQ(FR, chara->getAnimVector());
}

TEST_F(VothCharaIconTest, TheEditButtonShowsItsNumberFollowsTheButtonScaleAndReportsPresses) {
  CCBPartsVothCharaEditButton* button = CCBPartsVothCharaEditButton::createFromCCB();
  ASSERT_NE(nullptr, button);
  button->setDelegate(this);
  m_scene->addChild(button);
  button->setData(kChara, 3);
  ASSERT_NE(nullptr, button->getLabel());
  EXPECT_STREQ("3", button->getLabel()->getString());
  ASSERT_NE(nullptr, button->getCircleIcon());
  EXPECT_NE(nullptr, dynamic_cast<CCClippingNode*>(only(button->getCircleIcon()->getMaskHolder())));
  ASSERT_NE(nullptr, button->getButton());
  button->getButton()->setScale(1.2f);
  // The background takes over the button's scale when a frame runs, not at the moment the scale is
  // set.
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(1.2f, button->getBackground()->getScale());
  // Back to normal size before the tap, so that the press starts from the button's resting state.
  button->getButton()->setScale(1.0f);
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().tap(CCPoint(160, 272));
  ASSERT_EQ(1u, m_pressed.size());
  // The listener receives the inner control and not the edit button that contains it.
  EXPECT_EQ(button->getButton(), m_pressed[0]);
}

}  // namespace
}  // namespace minivothtest
