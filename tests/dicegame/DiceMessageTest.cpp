// @file The navigator's message over a fixture layout: a seeded pick among the running event's lines for the category, its background only under a safe name, its voice and emotion, and the end of the animation told even without lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceComaEmotion.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMessage.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/dicegame/MDicegameVoice.h"
#include "data/master/event/MEvent.h"
#include "data/master/voice/MVoice.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "middleware/sound/SoundSettings.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::documentMember;
using testsupport::LayoutNode;

// Both the event row and the voice lines carry this id; the log text expected for an empty
// category spells it out as 43.
constexpr int kEvent = 43;
constexpr int kDicegameEventType = 9;

// Keeps the category of each end in order of arrival, so a test can check both how often the end
// was told and for which category.
class Recorder : public CCBPartsDiceMessageDelegate {
 public:
  void endDiceMessage(CCBPartsDiceMessage* /*message*/, eDiceMessageVoiceCategoryType category) override {
    ends.push_back(static_cast<int>(category));
  }
  std::vector<int> ends;
};

// Gives an empty string for a null manager or when no sequence runs, so comparing with "" checks
// that nothing is playing. It also keeps a null pointer out of the std::string constructor.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Inserts one line as two rows joined by the voice id: the dice game row has the text, picture and
// emotion, and the voice row names the sound file. Id 2, for example, leads to dice_voice_2.hca,
// which SetUp writes.
void voiceRow(int voiceId, int category, const char* serif, const char* imgPath, const char* emotion) {
  MDicegameVoice row;
  row.eventId = kEvent;
  row.voiceId = voiceId;
  row.eventVoiceCategoryType = category;
  row.no = voiceId;
  // The row's fields are fixed char arrays, so each copy is bounded by the size of its field and
  // always ends in a zero byte.
  std::snprintf(row.serif, sizeof row.serif, "%s", serif);
  std::snprintf(row.imgPath, sizeof row.imgPath, "%s", imgPath);
  std::snprintf(row.emotionType, sizeof row.emotionType, "%s", emotion);
  testsupport::insertRow(row);
  MVoice voice;
  voice.voiceId = voiceId;
  std::snprintf(voice.voicePath, sizeof voice.voicePath, "dice_voice_%d.hca", voiceId);
  testsupport::insertRow(voice);
}

// Sets up the sound, the master rows, the files and two nested layouts before any message is
// opened. The test cases then differ only in the category they ask for: 3001 has two lines, 3002
// has one and 3005 has none.
class DiceMessageTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    m_sound->setDefaultLength(engine::SoundSettings::kEndless);
    // The sound manager is shared by the whole process, so state left by an earlier test is
    // dropped before the sound layer starts again.
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    // The tables have to exist before the rows below can be inserted.
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MDicegameVoice>();
    testsupport::createMasterTable<MVoice>();
    testsupport::insertRow(testsupport::eventRow(kEvent, kDicegameEventType, true, -60, 3600, -60, 7200));
    voiceRow(1, 3001, "がんばって！", "dice_message_bg_1.png", "Heart");
    // The empty emotion is deliberate input: when this line is drawn, no emotion sequence may run.
    voiceRow(2, 3001, "いけー！", "dice_message_bg_2.png", "");
    // The only line of its category, so no seed is needed to know the pick. Its picture path
    // climbs out of the directory, which is the name the message must refuse.
    voiceRow(3, 3002, "あぶない", "../outside.png", "Cranky");
    for (int voiceId : { 1, 2, 3 }) {
      // Each stream is a temporary, so the file is flushed and closed by the end of the statement.
      // The content is only a word; the tests look at which file was asked for, not at sound data.
      std::ofstream(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + "dice_voice_" +
                    std::to_string(voiceId) + ".hca")
          << "voice";
    }
    writeImage("message_layout.png", 30, 30);
    for (int n : { 1, 2 }) {
      const std::string name = "dice_message_bg_" + std::to_string(n) + ".png";
      // The widths 101 and 102 identify the picture, so a test can tell from the sprite's size
      // which background was put in.
      writeImage(name, 100 + n, 40);
      // The picture is also placed in the resource manager's own directory, next to the voice
      // files; overwriting keeps the copy from failing if the file is already there.
      std::filesystem::copy_file(m_files.bundlePath() + "/" + name,
                                 Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    LayoutNode emotion(CCBPartsDiceComaEmotion::kLayout);
    testsupport::LayoutBuilder emotionBuilder;
    // The sequence names equal the emotion strings of the voice rows, as the tests read the
    // running sequence's name to learn which emotion was chosen.
    emotionBuilder.sequence("Heart", 0.2f).sequence("Cranky", 0.2f).root(emotion);
    emotionBuilder.writeTo(m_files.bundle(), std::string(CCBPartsDiceComaEmotion::kLayout) + ".ccbi");
    LayoutNode root(CCBPartsDiceMessage::kLayout);
    root.contentSize(300, 100)
        .child(documentMember("CCSprite", "ccbSpriteMessageBG_").propSpriteFrame("displayFrame", "", "message_layout.png"))
        .child(documentMember("CCLabelTTF", "ccbLabelMessage_"))
        .child(testsupport::documentSubFile("ccbPartsDiceComaEmotion_",
                                            std::string(CCBPartsDiceComaEmotion::kLayout) + ".ccb"));
    testsupport::LayoutBuilder builder;
    // The timeline lasts 0.5 seconds, so the 0.7 seconds the tests advance carry it past its end.
    builder.sequence(CCBPartsDiceMessage::kTimeline, 0.5f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMessage::kLayout) + ".ccbi");
  }

  // The check here is non-fatal because the fatal gtest macros return without a value and can't be
  // used in a function that returns one. On failure it gives null, which callers must assert on
  // before using the message.
  CCBPartsDiceMessage* open() {
    CCBPartsDiceMessage* message = CCBPartsDiceMessage::createFromCCB();
    EXPECT_NE(nullptr, message);
    if (!message) return nullptr;
    scene()->addChild(message);
    message->setDelegate(&m_recorder);
    return message;
  }

  // Looks for the file name inside each recorded playback's subject, as the subject may hold a
  // full path. It covers all playbacks recorded so far, not just the latest.
  bool voicePlayed(int voiceId) const {
    const std::string file = "dice_voice_" + std::to_string(voiceId) + ".hca";
    for (const auto& playback : m_sound->playbacks()) {
      if (playback.subject.find(file) != std::string::npos) return true;
    }
    return false;
  }

  testsupport::JavaCallRecorder m_java;
  Recorder m_recorder;
};

TEST_F(DiceMessageTest, ASeededPickShowsItsLineBackgroundVoiceAndEmotionThenTellsTheEnd) {
  std::vector<std::string> shown;
  // Six seeds are tried so that the pick can be checked to vary, not only to repeat.
  for (uint32_t seed : { 1u, 2u, 3u, 4u, 5u, 6u }) {
    Util::resetRandomSeed(seed);
    CCBPartsDiceMessage* first = open();
    ASSERT_NE(nullptr, first);
    first->showDiceMessage(eDiceMessageVoiceCategoryType_3001);
    // The first message has used up random numbers, so the generator goes back to the same seed;
    // both messages then draw from the same starting point and must pick the same line.
    Util::resetRandomSeed(seed);
    CCBPartsDiceMessage* again = open();
    ASSERT_NE(nullptr, again);
    again->showDiceMessage(eDiceMessageVoiceCategoryType_3001);
    EXPECT_STREQ(first->getLabelMessage()->getString(), again->getLabelMessage()->getString()) << "seed " << seed;
    shown.push_back(first->getLabelMessage()->getString());
    // The text that came up decides the other expectations: the first line goes with width 101,
    // voice 1 and "Heart", the second with width 102, voice 2 and no emotion.
    const bool one = shown.back() == "がんばって！";
    EXPECT_TRUE(one || shown.back() == "いけー！") << shown.back();
    EXPECT_FLOAT_EQ(one ? 101.0f : 102.0f, first->getSpriteMessageBG()->getContentSize().width);
    EXPECT_TRUE(voicePlayed(one ? 1 : 2));
    EXPECT_EQ(one ? "Heart" : "", running(first->getEmotion()->getAnimationManager()));
    EXPECT_EQ(CCBPartsDiceMessage::kTimeline, running(first->getAnimationManager()));
    first->removeFromParent();
    again->removeFromParent();
  }
  // If all six picks were the same, the count of the first text would equal the size of the list.
  // The cast matches the signed type that std::count returns.
  EXPECT_NE(std::count(shown.begin(), shown.end(), shown.front()), static_cast<long>(shown.size()))
      << "both lines are drawn over these seeds";

  CCBPartsDiceMessage* message = open();
  ASSERT_NE(nullptr, message);
  // Cleared so that the exact comparison below covers only the message shown next.
  m_recorder.ends.clear();
  message->showDiceMessage(eDiceMessageVoiceCategoryType_3001);
  testsupport::advanceSeconds(0.7f);
  // Comparing the whole list proves that the end came exactly once, with the category that was
  // shown.
  EXPECT_EQ(std::vector<int> { 3001 }, m_recorder.ends);
}

TEST_F(DiceMessageTest, AnUnsafeBackgroundNameKeepsTheLayoutsAndLogs) {
  CCBPartsDiceMessage* message = open();
  ASSERT_NE(nullptr, message);
  // Read before the message is shown, as the layout's own texture is what must survive the
  // refusal.
  CCTexture2D* layoutBackground = message->getSpriteMessageBG()->getTexture();
  message->showDiceMessage(eDiceMessageVoiceCategoryType_3002);
  EXPECT_STREQ("あぶない", message->getLabelMessage()->getString());
  EXPECT_EQ(layoutBackground, message->getSpriteMessageBG()->getTexture());
  EXPECT_EQ(1u, logLinesContaining("dice message background \"../outside.png\" refused"));
  // The refused picture doesn't stop the rest: the text, checked above, and the emotion are still
  // applied.
  EXPECT_EQ("Cranky", running(message->getEmotion()->getAnimationManager()));
}

TEST_F(DiceMessageTest, ACategoryWithoutLinesLogsAndStillTellsTheEnd) {
  CCBPartsDiceMessage* message = open();
  ASSERT_NE(nullptr, message);
  message->showDiceMessage(eDiceMessageVoiceCategoryType_3005);
  EXPECT_EQ(1u, logLinesContaining("該当データがありません。eventId = 43, categoryType = 3005"));
  EXPECT_TRUE(m_sound->playbacks().empty());
  // With no line and no voice, the end can't depend on playback; the timeline still has to run out
  // and report the category asked for.
  testsupport::advanceSeconds(0.7f);
  EXPECT_EQ(std::vector<int> { 3005 }, m_recorder.ends);
  EXPECT_EQ(eDiceMessageVoiceCategoryType_3005, message->getCategory());
}

}  // namespace
