// @file The sprite-sheet character: faces and their fallback, blinking, face offset, timings, failures, downloads.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/core/Util.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/scene/CCSprite.h"
#include "platform/OSPluginManager.h"
#include "tests/characters/CharaTestKit.h"
#include "tests/support/FrameStepper.h"

namespace charatest {
namespace {

// Checks the character part from the outside: each test stores master rows, loads a part through
// the fixture, sets a character and then compares its frames, running timeline, delegate log and
// recorded log lines. Blinking is driven by advancing simulated time against the layout's
// keyframes. The download tests swap the part's downloader for a fake that shares a FakeWorld with
// the fixture, so a request stays open until the test completes it. Default faces and timeline
// names are free functions and are tested without a part.
size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

// The running name may be null, and a std::string must not be built from null; no running timeline
// reads as an empty text.
std::string runningSequence(CCBPartsSSCharaBase* chara) {
  const char* name = chara->getAnimationManager()->getRunningSequenceName();
  return name ? name : "";
}

TEST_F(CharaTest, AFaceWithoutFramesFallsBackToTheNeutralFaceAndIdles) {
  addCharacter(1);
  addStandImage(1, 1, 1, kSheet);
  CCBPartsSSCharaBase* chara = addChara();
  ASSERT_NE(nullptr, chara);
  // The sheet holds no "angry" frame, so every layer has to find a substitute.
  chara->setCharacterFromMaster(1, 1, 1, "angry", true);
  EXPECT_EQ(frame("stand"), chara->getBodyFrame());
  EXPECT_EQ(frame("normal"), chara->getFaceFrame());
  EXPECT_EQ(frame("normal_eye"), chara->getEyeFrame());
  // The offset is that of normal_eye, which shows that the eye follows the substituted face and
  // not the requested name.
  EXPECT_EQ(CCPoint(2, -8), chara->getEyeOffset());
  EXPECT_EQ(CCBPartsSSCharaBase::kAnimationIdle, chara->getAnimationType());
  EXPECT_EQ("idle", runningSequence(chara));
  EXPECT_TRUE(chara->getSpriteFaceFront()->isVisible()) << "S_front stands in for S_front_angry";
  // A missing face is no failure: the delegate still gets a single 1.
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
}

TEST_F(CharaTest, AFoundFaceBlinksOnTheEyeLoop) {
  addCharacter(1);
  addStandImage(1, 1, 1, kSheet);
  CCBPartsSSCharaBase* chara = addChara();
  ASSERT_NE(nullptr, chara);
  // Unlike "angry" in the test before, "smile" has its own face and eye frames, and that is what
  // selects the eye loop.
  chara->setCharacterFromMaster(1, 1, 1, "smile", true);
  EXPECT_EQ(frame("smile"), chara->getFaceFrame());
  EXPECT_EQ(frame("smile_eye"), chara->getEyeFrame());
  EXPECT_EQ("eyeloop", runningSequence(chara));
  CCSprite* eye = chara->getSpriteEye();
  CCSprite* closed = chara->getSpriteEyeClose();
  EXPECT_TRUE(eye->isVisible());
  EXPECT_FALSE(closed->isVisible());

  // 0.3 s lies in the window of timing 1, which is visible from 0.2 s to 0.4 s.
  testsupport::advanceSeconds(0.3f);  // half-closed: smaller, lowered by a quarter of the eye offset's y
  EXPECT_FLOAT_EQ(0.75f, eye->getScale());
  // smile_eye has the offset (0, 12), so the eye drops by 12 / 4 = 3, from (10, 20) to (10, 17).
  EXPECT_EQ(CCPoint(10, 20 - 12 / 4.0f), eye->getPosition());
  EXPECT_TRUE(eye->isVisible());
  // Now at 0.45 s, between the 0.4 s and 0.5 s keyframes of timing 2. Scale and position must be
  // back to normal here, or the next blink would start from a shrunken, lowered eye.
  testsupport::advanceSeconds(0.15f);  // closed
  EXPECT_FALSE(eye->isVisible());
  EXPECT_TRUE(closed->isVisible());
  EXPECT_FLOAT_EQ(1.0f, eye->getScale());
  EXPECT_EQ(CCPoint(10, 20), eye->getPosition());
  // At 0.55 s both timing nodes are hidden again, which means open eyes.
  testsupport::advanceSeconds(0.1f);  // open again
  EXPECT_TRUE(eye->isVisible());
  EXPECT_FALSE(closed->isVisible());

  // The total of 1.05 s passes the 1 s length of the timeline once, so exactly one end is
  // reported.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<std::string> { "eyeloop" }), m_log.ended);

  // Changing the face has to replace a running eye loop, not just the frames.
  chara->setFace("angry", true);  // no such face: neutral and no blinking
  EXPECT_EQ(frame("normal"), chara->getFaceFrame());
  EXPECT_EQ("idle", runningSequence(chara));
}

TEST_F(CharaTest, TheFaceOffsetComesFromTheRecordsAnchorAndTheBodySize) {
  struct Case {
    float anchorX, anchorY;
    CCPoint offset;
  };
  // The offset is the anchor's distance from the centre times the 100 × 200 body: (0.5 - x) * 100
  // and (0.5 - y) * 200. Anchor (0.25, 0.75) gives (25, -50), and (0.6, 0.1) gives (-10, 80).
  const Case cases[] = { { 0.5f, 0.5f, CCPoint(0, 0) }, { 0.25f, 0.75f, CCPoint(25, -50) }, { 0.6f, 0.1f, CCPoint(-10, 80) } };
  addCharacter(1);
  // The three anchors are stored as costumes 1 to 3 of one character, so the costume number picks
  // the case below.
  for (int i = 0; i < 3; ++i) addStandImage(1, i + 1, 1, kSheet, cases[i].anchorX, cases[i].anchorY);
  CCBPartsSSCharaBase* chara = addChara();
  ASSERT_NE(nullptr, chara);
  for (int i = 0; i < 3; ++i) {
    chara->setCharacterFromMaster(1, i + 1, 1, "smile", false);
    CCPoint offset;
    chara->getFaceOffsetPosition(offset);
    // 0.6 and 0.1 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(cases[i].offset.x, offset.x, 1e-4) << i;
    EXPECT_NEAR(cases[i].offset.y, offset.y, 1e-4) << i;
  }
}

TEST_F(CharaTest, AMissingRecordOrBodyFrameReportsFailure) {
  addCharacter(1);
  // This row names a sheet that is never written, so the lookup succeeds and the failure comes
  // from the file.
  addStandImage(2, 1, 1, "charaid002_none_pose1_sprite");
  CCBPartsSSCharaBase* chara = addChara();
  ASSERT_NE(nullptr, chara);
  // Character 9 has no stand image row at all: the first way to fail.
  chara->setCharacterFromMaster(9, 1, 1, "smile", true);
  EXPECT_EQ((std::vector<int> { 0 }), m_log.results);
  EXPECT_EQ(1u, logged("キャラ画像がない。chara_id=9, costume_type=1, pause_type=1"));
  EXPECT_EQ(nullptr, chara->getBodyFrame());

  chara->setCharacterFromMaster(2, 1, 1, "smile", true);
  // The log was not cleared, so the first 0 is still there and the second call adds its own.
  EXPECT_EQ((std::vector<int> { 0, 0 }), m_log.results);
  // The count covers the whole test, so a 1 also proves that the missing row before did not log a
  // missing file.
  EXPECT_EQ(1u, logged("ファイルがない"));
  EXPECT_EQ(1u, logged("ファイル名[charaid002_none_pose1_sprite.plist]"));
  EXPECT_EQ(nullptr, chara->getBodyFrame());
}

TEST_F(CharaTest, AWrongClassLayerIsNullWithOneAssertionLine) {
  addCharacter(1);
  addStandImage(1, 1, 1, kSheet);
  // The layout declares the face layer as a CCNode where the part expects a sprite.
  CCBPartsSSCharaBase* chara = addChara("CCNode");
  ASSERT_NE(nullptr, chara);
  EXPECT_EQ(nullptr, chara->getSpriteFace());
  EXPECT_EQ(1u, logged("function:onAssignCCBMemberVariable"));
  EXPECT_EQ(1u, logged("Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase"));
  // The part has to work without its face layer: the character still counts as shown.
  chara->setCharacterFromMaster(1, 1, 1, "smile", true);
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
}

TEST_F(CharaTest, TheStoryEntryBuildsTheSheetName) {
  addCharacter(1);
  // Stored as costume 3, so the expected costume type cannot be confused with the character or
  // pose number, which are both 1.
  addStandImage(1, 3, 1, kSheet);
  CCBPartsSSCharaBase* chara = addChara();
  ASSERT_NE(nullptr, chara);
  // This entry takes the costume and pose as texts: 1, "seifuku" and "1" become
  // charaid001_seifuku_pose1_sprite. The numeric costume type 3 is not passed in; it matches the
  // stored row.
  chara->setCharacterForNovel(1, "seifuku", "1", "smile", false);
  EXPECT_EQ(kSheet, chara->getSheetName());
  EXPECT_EQ(3, chara->getCostumeType());
  EXPECT_EQ(frame("stand"), chara->getBodyFrame());
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
}

TEST_F(CharaTest, RandomTimingsStartTimelinesAtDelaysOfSixteenSteps) {
  addCharacter(1);
  addStandImage(1, 1, 1, kSheet);
  // The same seed is set twice: the first run draws the expected values, the second lets the parts
  // draw them. This holds only while loading and setting a character make no other draw from Util.
  Util::resetRandomSeed(20);
  std::vector<float> expected;
  // A draw n from 0 to 15 becomes n / 15 * 1.5 seconds, steps of 0.1 s: 6 gives 0.6 s.
  for (int i = 0; i < 6; ++i) expected.push_back(Util::createRand(0, 15) / 15.0f * 1.5f);
  Util::resetRandomSeed(20);
  std::vector<float> delays;
  for (int i = 0; i < 6; ++i) {
    CCBPartsSSCharaBase* chara = addChara();
    ASSERT_NE(nullptr, chara);
    // Set before the character, because setting the character starts the timeline and fixes its
    // delay.
    chara->setAnimeTimingRandomFlg(true);
    chara->setCharacterFromMaster(1, 1, 1, "smile", true);
    delays.push_back(chara->getAnimationDelay());
  }
  // Floats are compared exactly, so the part must use the same arithmetic in the same order.
  EXPECT_EQ(expected, delays);
  for (float delay : delays) {
    EXPECT_GE(delay, 0.0f);
    EXPECT_LE(delay, 1.5f);
    // Undoes the formula to get the draw back: 0.6 s gives 6, and a delay between two steps would
    // give a fraction.
    float steps = delay / 1.5f * 15;
    EXPECT_NEAR(std::round(steps), steps, 1e-4);
  }
  // Compares with a list made of the first delay alone, so one differing part is enough.
  EXPECT_NE(std::vector<float>(delays.size(), delays[0]), delays) << "different characters start apart";

  CCBPartsSSCharaBase* fixed = addChara();
  ASSERT_NE(nullptr, fixed);
  fixed->setAnimeTimingRandomFlg(true);
  fixed->setAnimePlayDeleyTime(0.4f);
  fixed->setCharacterFromMaster(1, 1, 1, "smile", true);
  EXPECT_FLOAT_EQ(0.4f, fixed->getAnimationDelay()) << "a play delay wins over the random one";
  CCBPartsSSCharaBase* plain = addChara();
  ASSERT_NE(nullptr, plain);
  plain->setCharacterFromMaster(1, 1, 1, "smile", true);
  EXPECT_FLOAT_EQ(0.0f, plain->getAnimationDelay());
}

// The default faces as "character: stand image / thumbnail".
const char* const kDefaultFaceText =
    "1: 1/5; 2: 1/4; 3: 1/5; 4: 1/5; 5: 1/5; 6: 1/2; 7: 5/2; 8: 11/5; 9: 1/5; 10: 1/11; 11: 1/2; 12: 5/3; 13: 5/2; "
    "14: 1/5; 15: 1/2; 16: 1/5; 17: 5/1; 18: 5/2; 19: 5/2; 20: 5/1; 21: 5/2; 22: 5/2; 23: 5/2; 24: 1/2; 25: 1/11; "
    "26: 1/5; 27: 5/2; 28: 5/11; 29: 1/11; 30: 5/2; 31: 1/5; 32: 5/11; 33: 1/5; 34: 1/11; 35: 1/2; 36: 5/2; 37: 1/2; "
    "38: 1/2; 39: 1/5; 40: 5/2; 41: 11/5; 42: 2/5; 43: 2/5; 44: 5/2; 45: 5/2; 46: 1/4; 47: 5/2; 48: 5/2; 49: 5/2; "
    "50: 5/2; 51: 1/11; 52: 5/2; 53: 1/2; 54: 1/2; 55: 5/2; 56: 5/2; 57: 5/2; 58: 5/2; 59: 5/2; 60: 5/2; 61: 5/2; "
    "62: 5/2; 63: 5/2";

TEST_F(CharaTest, DefaultFacesFollowTheTableAndFallBackToOne) {
  // Adds a row on either side of the table too: ids 0 and 64 then exist as characters, and their
  // default of 1 must come from the table's limits.
  for (int id = 0; id <= 64; ++id) {
    if (id != 30) addCharacter(id);  // 30 is not in the master data
  }
  std::istringstream text(kDefaultFaceText);
  int id = 0, stand = 0, thumbnail = 0;
  char colon, slash, semicolon;
  int rows = 0;
  while (text >> id >> colon >> stand >> slash >> thumbnail) {
    // Read inside the loop because the last row has no semicolon. That read fails only after the
    // values of row 63 are in hand, so the row is still checked and the loop ends at the next
    // test.
    text >> semicolon;
    ++rows;
    // The text lists 5/2 for 30, but a character without a master row gets 1 for both.
    if (id == 30) stand = thumbnail = 1;
    // The first argument selects the column: 0 for the stand image, 1 for the thumbnail. Row 7,
    // with 5/2, gives 5 and 2.
    EXPECT_EQ(stand, getCharaStandImageDefaultFace(0, id, 1, 1)) << id;
    EXPECT_EQ(stand, getCharaStandImageDefaultFace(0, id, 7, 3)) << id << ": costume and pose change nothing";
    EXPECT_EQ(thumbnail, getCharaStandImageDefaultFace(1, id, 1, 1)) << id;
    EXPECT_EQ(stand, getCharaThumbnailDefaultFace(0, id, 1)) << id;
    EXPECT_EQ(thumbnail, getCharaThumbnailDefaultFace(1, id, 2)) << id;
  }
  // A typing error in the text would end the loop early and leave rows unchecked; the count
  // catches that.
  EXPECT_EQ(63, rows) << "the whole table was read";
  for (int outside : { 0, 64 }) {
    for (int type : { 0, 1 }) {
      EXPECT_EQ(1, getCharaStandImageDefaultFace(type, outside, 1, 1)) << outside;
      EXPECT_EQ(1, getCharaThumbnailDefaultFace(type, outside, 1)) << outside;
    }
  }
}

TEST_F(CharaTest, TimelineNamesStartTheFixedList) {
  EXPECT_STREQ("normal-idle", GetSSCharaBaseAnimeName(0));
  EXPECT_STREQ("happy-in", GetSSCharaBaseAnimeName(1));
  EXPECT_STREQ("happy-in2", GetSSCharaBaseAnimeName(2));
  // An index just below or above the three names gives an empty text, not null, so callers can use
  // the result as a string.
  EXPECT_STREQ("", GetSSCharaBaseAnimeName(-1));
  EXPECT_STREQ("", GetSSCharaBaseAnimeName(3));
}

// ---- downloads ----

// A work object whose answers the test sets and whose requests it completes by hand.
struct FakeWorld {
  // Both answers start as false, so a test that changes nothing takes the download path.
  bool standImageExists { false };
  bool resourceExists { false };
  std::vector<std::string> requests;
  // Kept until the test calls it, which lets a test look at the part while the download is still
  // open.
  CCBPartsSSCharaDownloader::Completion pending;
};

class FakeDownloader : public CCBPartsSSCharaDownloader {
 public:
  // Takes the world by reference: the downloader is handed over as a unique_ptr, while the fixture
  // keeps the state the test reads.
  explicit FakeDownloader(FakeWorld& world) : m_world(world) {}
  bool isStandImageExist(int, int, int) override { return m_world.standImageExists; }
  bool isResouceExist(int, int, int) override { return m_world.resourceExists; }
  // Records the first entry of the list as one text, such as "characterId=1 costumeType=1
  // poseType=1", and does not answer; the list must hold at least one dictionary.
  void requestCharaResouceDownload(CCArray* list, bool, Completion completion) override {
    std::string entry;
    auto* first = dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
    for (const char* key : { "characterId", "costumeType", "poseType" }) {
      entry += std::string(entry.empty() ? "" : " ") + key + "=" + first->valueForKey(key)->getCString();
    }
    m_world.requests.push_back(entry);
    m_world.pending = std::move(completion);
  }

 private:
  FakeWorld& m_world;
};

class CharaDownloadTest : public CharaTest {
 protected:
  void SetUp() override {
    CharaTest::SetUp();
    // Installed after the base SetUp; the base TearDown removes it again, so the captured this
    // does not outlive the fixture.
    CCBPartsSSCharaDownloader::setFactory([this] { return std::make_unique<FakeDownloader>(m_world); });
    addCharacter(1);
    addStandImage(1, 1, 1, kSheet);
    addStandImage(99, 1, 1, kSheet);  // a sheet for an id past the last character
    signIn();
  }
  CCBPartsSSCharaBase* addQuietChara() {
    CCBPartsSSCharaBase* chara = addChara();
    if (chara) chara->setShowIndicator(false);
    return chara;
  }
  FakeWorld m_world;
};

TEST_F(CharaDownloadTest, APresentSheetIsShownAtOnce) {
  m_world.standImageExists = m_world.resourceExists = true;
  CCBPartsSSCharaBase* chara = addQuietChara();
  ASSERT_NE(nullptr, chara);
  // With both answers true no request is made, and the result is there before the call returns.
  chara->setCharacterForAsync(CCBPartsSSCharaBase::TCharacterParam { 1, 1, 1, "smile", true });
  EXPECT_TRUE(m_world.requests.empty());
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
  EXPECT_EQ(frame("smile"), chara->getFaceFrame());
}

TEST_F(CharaDownloadTest, AMissingSheetIsDownloadedThenShown) {
  CCBPartsSSCharaBase* chara = addQuietChara();
  ASSERT_NE(nullptr, chara);
  chara->setCharacterForAsync(1, 1, 1, "smile", true);
  EXPECT_EQ((std::vector<std::string> { "characterId=1 costumeType=1 poseType=1" }), m_world.requests);
  EXPECT_TRUE(m_log.results.empty()) << "nothing shown before the download ends";
  EXPECT_EQ(nullptr, chara->getBodyFrame());
  bool versionReset = false;
  // The request must leave a row for this sheet with version 0; the flag collects over all rows
  // because their order does not matter.
  for (ODLCharacterVer* row : Data::OtherDataManager::sharedManager()->getOResouceData()->getODLCharacterVerListAll()) {
    versionReset |= row->characterId == 1 && row->costumeType == 1 && row->poseType == 1 && row->version == 0;
  }
  EXPECT_TRUE(versionReset) << "the sheet counts as not downloaded";

  // Calling an empty std::function throws, so the test stops here if no request was made.
  ASSERT_TRUE(m_world.pending);
  m_world.pending(CCBPartsSSCharaDownloader::Result { true, "" });
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
  EXPECT_EQ(frame("smile"), chara->getFaceFrame());
}

TEST_F(CharaDownloadTest, AFailedDownloadShowsTheMessageAndReportsZero) {
  struct Case {
    int characterId;
    bool success;
  };
  const Case cases[] = { { 1, false }, { 99, true } };  // the server's failure; an id past the last character
  for (const Case& c : cases) {
    SCOPED_TRACE(c.characterId);
    // Both cases share one fixture, so the delegate log and the recorded log are emptied to let
    // each count start at zero.
    m_log.results.clear();
    engine::LogRecorder::getInstance()->clear();
    CCBPartsSSCharaBase* chara = addQuietChara();
    ASSERT_NE(nullptr, chara);
    chara->setCharacterForAsync(c.characterId, 1, 1, "smile", true);
    ASSERT_TRUE(m_world.pending);
    // For id 99 the download itself succeeds, yet the part must still report 0 and show the
    // message.
    m_world.pending(CCBPartsSSCharaDownloader::Result { c.success, "ダウンロードに失敗しました" });
    EXPECT_EQ((std::vector<int> { 0 }), m_log.results);
    EXPECT_EQ(1u, logged("エラー ダウンロードに失敗しました"));
    EXPECT_EQ(nullptr, chara->getBodyFrame());
  }
}

TEST_F(CharaDownloadTest, APlayerWithoutASessionIsShownWithoutADownload) {
  // Undoes one part of signIn. The fake still says that nothing exists, so the lack of a request
  // comes from the missing session.
  OSPluginManager::setSessionId("");
  CCBPartsSSCharaBase* chara = addQuietChara();
  ASSERT_NE(nullptr, chara);
  chara->setCharacterForAsync(1, 1, 1, "smile", true);
  EXPECT_TRUE(m_world.requests.empty());
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
}

TEST_F(CharaDownloadTest, TheDefaultWorkAsksTheStoryServiceAndTheCharacterWork) {
  // Without a factory, create returns the default work, which reads the real tables and files of
  // the fixture.
  CCBPartsSSCharaDownloader::setFactory(nullptr);
  std::unique_ptr<CCBPartsSSCharaDownloader> work = CCBPartsSSCharaDownloader::create();
  EXPECT_TRUE(work->isStandImageExist(1, 1, 1)) << "the row and its sheet are there";
  // Character 99 has a row for costume 1 but none for costume 2.
  EXPECT_FALSE(work->isStandImageExist(99, 2, 1));
  EXPECT_FALSE(work->isResouceExist(1, 1, 1)) << "no version recorded";
  ODLCharacterVer version;
  version.characterId = 1;
  version.costumeType = 1;
  version.poseType = 1;
  // A recorded version above 0 is what turns the answer for this sheet from false to true.
  version.version = 4;
  Data::OtherDataManager::sharedManager()->getOResouceData()->setODLCharacterVer(version);
  EXPECT_TRUE(work->isResouceExist(1, 1, 1));
  std::vector<bool> results;
  work->requestCharaResouceDownload(nullptr, false,
                                    [&](const CCBPartsSSCharaDownloader::Result& result) { results.push_back(result.success); });
  // The callback has already run when the call returns; a later answer would leave the list empty.
  EXPECT_EQ(std::vector<bool> { false }, results) << "no list: a failure at once";

  CCBPartsSSCharaBase* chara = addQuietChara();
  ASSERT_NE(nullptr, chara);
  chara->setCharacterForAsync(1, 1, 1, "smile", true);  // recorded and on the search path: shown at once
  EXPECT_EQ((std::vector<int> { 1 }), m_log.results);
}

}  // namespace
}  // namespace charatest
