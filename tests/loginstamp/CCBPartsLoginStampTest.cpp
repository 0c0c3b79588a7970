// @file The dictionary-driven stamp sheet on its development layout: the sheet chosen by the day count, the touch steps through the touch dispatcher, the lines, faces and voices, and the delegate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStamp.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampDelegate.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "data/user/UserDataManager.h"
#include "data/user/IUser.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/loginstamp/LoginStampTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/LoginStampDevLayouts.h"

namespace {

using Zorvik::CCB::Parts::Mypage::CCBPartsLoginStamp;
using Zorvik::CCB::Parts::Mypage::CCBPartsLoginStampDelegate;
using devlayouts::LoginStampSheetPoints;

// Builds a card's dictionary with stampData, hands it to a sheet through open, then moves the
// sheet along with taps and finished timelines. The order inside open matters: delegate, position
// and data come first, then the scene, then the intro. Taps are aimed at screen points offset by
// the sheet position below. Results are read from the name of the running timeline, the delegate's
// event list and the recorded sounds.
constexpr float kSheetX = 20, kSheetY = 40;

// Keeps starts, ends and skips in one list, so their order can be compared as a whole. The sheet
// pointer is ignored, so the events of two sheets opened in one test would mix.
struct RecordingDelegate : CCBPartsLoginStampDelegate {
  std::vector<std::string> events;
  void endLoginStampAnimation(CCBPartsLoginStamp*, const char* name) override { events.push_back("end " + std::string(name)); }
  void startLoginStampAnimation(CCBPartsLoginStamp*, const char* name) override {
    events.push_back("start " + std::string(name));
  }
  void skipLoginStampAnimation() override { events.push_back("skip"); }
};

CCDictionary* entry(std::initializer_list<std::pair<const char*, std::string>> values) {
  CCDictionary* dictionary = CCDictionary::create();
  // Numbers are stored as strings too, under string keys: a count of 5 arrives as "5".
  for (const auto& [key, value] : values) dictionary->setObject(CCString::create(value), key);
  return dictionary;
}

// A card of `maxCount` days on day `today`, pictures "dayN.png", and `messages` lines of the
// character sheet "chara_a".
CCDictionary* stampData(int maxCount, int today, const std::string& next, int messages) {
  // An empty `next` makes a card without a next reward, as the tests of a completed card need.
  CCDictionary* data = entry({ { "maxCount", std::to_string(maxCount) },
                               { "getInternalNo", std::to_string(today) },
                               { "nextInternalNo", next },
                               { "loginStampDivision", "UNTIL_LAST_DAY" },
                               { "startDate", "2026-01-05 00:00:00" },
                               { "endDate", "2026-02-10 23:59:59" } });
  CCArray* details = CCArray::create();
  // Out of order on purpose: the sheet sorts them by position.
  for (int day = maxCount; day >= 1; --day) {
    details->addObject(entry({ { "displayNo", std::to_string(day) }, { "imagePath", "day" + std::to_string(day) + ".png" } }));
  }
  data->setObject(details, "loginStampDetailList");
  CCArray* lines = CCArray::create();
  for (int i = 1; i <= messages; ++i) {
    lines->addObject(entry({ { "characterName", "ツクヨ" },
                             { "characterImagePath", "chara_a.png" },
                             { "message", "@@user_name@@さん¥n" + std::to_string(i) },
                             { "voicePath", "voice_" + std::to_string(i) + ".ogg" } }));
  }
  data->setObject(lines, "loginStampMessageList");
  return data;
}

class LoginStampSheetTest : public stamptest::LoginStampTest {
 protected:
  void SetUp() override {
    stamptest::LoginStampTest::SetUp();
    testsupport::createMasterTable<IUser>();
    writeFaces({ "stand", "joy", "happy", "n_1", "n_2", "n_3" });
  }
  // The character sheet "chara_a" with these faces, frame i being 40 + i points high.
  void writeFaces(const std::vector<std::string>& suffixes) {
    std::vector<testsupport::SheetFrame> frames;
    for (size_t i = 0; i < suffixes.size(); ++i) {
      // The frames lie side by side and differ in height, so a sprite's height alone tells which
      // face it shows: joy, second in the default list, is 41 high.
      frames.push_back({ suffixes[i], static_cast<int>(i) * 20, 0, 20, 40 + static_cast<int>(i) });
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_sandbox.bundle(), "chara_a", frames));
    // The sheet is rewritten under the same name, so cached frames must go or a later sheet could
    // show the faces of the earlier one.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
  }
  CCBPartsLoginStamp* open(CCDictionary* data) {
    CCBPartsLoginStamp* part = CCBPartsLoginStamp::createFromCCB();
    // ASSERT macros return void and can't be used in a function that returns a pointer. The
    // failure is recorded here and the null handed on, which the callers stop at with their own
    // ASSERT_TRUE.
    EXPECT_NE(part, nullptr);
    if (!part) return nullptr;
    // The delegate is in place before the intro runs, because the intro's end is the first event
    // the tests expect. The intro's start is not among the expected events.
    part->setDelegate(&m_delegate);
    part->setPosition(kSheetX, kSheetY);
    part->setStampData(data, false);
    // This needs a running scene, and setTimeLineIntro is called after the sheet has joined it.
    CCDirector::sharedDirector()->getRunningScene()->addChild(part);
    part->setTimeLineIntro();
    return part;
  }
  static void tapSheet() { testsupport::TouchSimulator().tap(CCPoint(kSheetX + 140, kSheetY + 200)); }
  // A tap, then the timeline it started runs out.
  static void tapAndFinish() {
    tapSheet();
    finishTimeline();
  }
  // The voices played so far, by file name.
  std::vector<std::string> voices() const {
    std::vector<std::string> names;
    // For a subject without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole
    // name is kept.
    for (const auto& playback : m_sound.playbacks()) names.push_back(playback.subject.substr(playback.subject.rfind('/') + 1));
    return names;
  }
  static std::string running(CCBPartsLoginStamp* part) {
    const char* name = part->getAnimationManager()->getRunningSequenceName();
    // The name is null while no timeline runs, and a std::string must not be built from null.
    // Tests therefore compare with "" to say that nothing is running.
    return name ? name : "";
  }

  RecordingDelegate m_delegate;
};

TEST_F(LoginStampSheetTest, TheDayCountChoosesTheSheetAndItsTimelines) {
  struct Case {
    int maxCount;
    const char* intro;
    bool tenCells;
  };
  // Counts 5 and 6 lie on the two sides of the switch: five days fit the small sheet, while six
  // already take the ten-cell one, whose timeline names end in " 10".
  for (const Case& c : { Case { 5, "intro_in", false }, Case { 6, "intro_in 10", true } }) {
    SCOPED_TRACE(c.maxCount);
    engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(c.maxCount, 3, "4", 1)));
    ASSERT_TRUE(part);
    EXPECT_EQ(running(part.get()), c.intro);
    // Cells are counted from 0, so index 5 is the sixth cell, which the small sheet lacks.
    EXPECT_EQ(part->getCell(5) != nullptr, c.tenCells);
    // The days before today are stamped; today waits for its stamp.
    for (int i = 0; i < 3; ++i) {
      // Today is day 3, so cells 0 and 1 are stamped and cell 2 has no timeline. EXPECT_STREQ
      // takes null as equal to null alone, so an empty name would fail here.
      EXPECT_STREQ(part->getCell(i)->getAnimationManager()->getRunningSequenceName(),
                   i < 2 ? "item_is_stamped" : nullptr);
    }
    EXPECT_EQ(part->getTodayItem()->getTexture(), texture("day3.png"));
    EXPECT_EQ(part->getNextItem()->getTexture(), texture("day4.png"));
    // The label drops the year, the leading zeros and the time: 2026-01-05 and 2026-02-10 become
    // 1/5 and 2/10.
    EXPECT_STREQ(part->getDateLabel()->getString(), "1/5〜2/10");
    EXPECT_TRUE(part->getDateLabel()->isVisible());
    // Without this the first case's sheet would stay in the running scene beside the second one.
    part->removeFromParentAndCleanup(true);
  }
}

TEST_F(LoginStampSheetTest, TheStepsRunToTheEndWithTheirSoundsAndTheDelegateHearsThem) {
  // The last timeline takes the sheet out of its parent, so this pointer has to hold it for
  // getParent to be read afterwards.
  engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(7, 2, "3", 3)));
  ASSERT_TRUE(part);
  tapSheet();
  EXPECT_TRUE(m_delegate.events.empty()) << "touches wait for the intro's end";
  finishTimeline();
  tapSheet();
  EXPECT_EQ(running(part.get()), "stamp_in 10");
  finishTimeline();
  EXPECT_TRUE(m_sound.effectFileNames().empty()) << "the stamp's sound waits half a second";
  // Cell 1 belongs to day 2, which is today; its own timeline is running once the sheet's stamp_in
  // has ended.
  EXPECT_STREQ(part->getCell(1)->getAnimationManager()->getRunningSequenceName(), "item_is_stamping");
  // The first line came with the intro and stamp_in brought the second.
  EXPECT_EQ(part->getMessageIndex(), 2);
  tapAndFinish();  // stamp_out runs on into get_item_in
  finishTimeline();
  tapAndFinish();  // next_item_in
  tapAndFinish();  // login-out
  EXPECT_EQ(part->getParent(), nullptr) << "the last timeline removes the sheet";
  // One tap starts stamp_out, which passes into get_item_in by itself. That is why get_item_in has
  // an end but no start in this list, and why two finished timelines follow that single tap.
  const std::vector<std::string> expected { "end intro_in 10",      "start stamp_in 10",   "end stamp_in 10",
                                            "start stamp_out 10",   "end stamp_out 10",    "end get_item_in 10",
                                            "start next_item_in 10", "end next_item_in 10", "start login-out 10",
                                            "end login-out 10" };
  EXPECT_EQ(m_delegate.events, expected);
  // The extra second lets delayed sounds come due, such as the stamp's half-second one.
  testsupport::advanceSeconds(1.0f);
  std::vector<std::string> effects = m_sound.effectFileNames();
  // Sorting leaves the order of the sounds out of the comparison but still counts repeats, so
  // se_9002 has to be played twice.
  std::sort(effects.begin(), effects.end());
  EXPECT_EQ(effects,
            (std::vector<std::string> { "se_9000.mp3", "se_9001.mp3", "se_9002.mp3", "se_9002.mp3", "se_9003.mp3" }));
}

TEST_F(LoginStampSheetTest, WithoutANextRewardTheLastLinesComeBeforeTheCompletedOut) {
  engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(5, 5, "", 4)));
  ASSERT_TRUE(part);
  finishTimeline();
  tapAndFinish();  // stamp_in: line 2
  tapAndFinish();  // stamp_out and get_item_in: line 3
  finishTimeline();
  EXPECT_EQ(part->getMessageIndex(), 3);
  tapSheet();  // line 4, no timeline
  EXPECT_EQ(part->getMessageIndex(), 4);
  EXPECT_EQ(running(part.get()), "");
  tapSheet();
  EXPECT_EQ(running(part.get()), "login-out-isCompleted");
  EXPECT_EQ(m_delegate.events.back(), "start login-out-isCompleted");
  finishTimeline();
  EXPECT_EQ(part->getParent(), nullptr);
}

TEST_F(LoginStampSheetTest, LinesShowThePlayersNameAndLaterVoicesWait) {
  IUser player;
  std::snprintf(player.name, sizeof player.name, "%s", "ミナ");
  // The player has to be set before the sheet is opened, because the first line already shows the
  // name when open returns.
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(player);
  engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(5, 1, "2", 2)));
  ASSERT_TRUE(part);
  EXPECT_STREQ(part->getNameLabel()->getString(), "ツクヨ");
  EXPECT_STREQ(part->getMessageLabel()->getString(), "ミナさん\n1");
  EXPECT_EQ(voices(), std::vector<std::string> { "voice_1.ogg" }) << "the first voice plays at once";
  finishTimeline();
  tapAndFinish();  // stamp_in shows line 2
  EXPECT_STREQ(part->getMessageLabel()->getString(), "ミナさん\n2");
  // After 1.3 s the second voice is still waiting and the first is the one listed; 0.3 s more
  // carries the clock past the 1.5 s wait.
  testsupport::advanceSeconds(1.3f);
  EXPECT_EQ(voices().size(), 1u);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(voices(), std::vector<std::string> { "voice_2.ogg" }) << "a later voice waits 1.5 s and stops the one before";
}

TEST_F(LoginStampSheetTest, ASheetWithoutJoyFramesGivesEveryExpressionTheHappyFace) {
  struct Case {
    const char* label;
    std::vector<std::string> suffixes;
    std::vector<std::string> expected;
  };
  // With all six faces each sprite has its own. With stand and happy alone, the first sprite keeps
  // stand and the other five fall back to happy.
  const std::vector<Case> cases {
    { "full", { "stand", "joy", "happy", "n_1", "n_2", "n_3" }, { "stand", "joy", "happy", "n_1", "n_2", "n_3" } },
    { "happy only", { "stand", "happy" }, { "stand", "happy", "happy", "happy", "happy", "happy" } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The faces are written before the sheet opens, as the sprites are checked right after it.
    writeFaces(c.suffixes);
    engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(5, 1, "2", 1)));
    ASSERT_TRUE(part);
    for (int i = 0; i < CCBPartsLoginStamp::kCharaSprites; ++i) {
      // The place of the expected face in the written list gives the height to look for: happy is
      // frame 2 and 42 high in the full sheet, but frame 1 and 41 high in the short one.
      const size_t frame = static_cast<size_t>(
          std::find(c.suffixes.begin(), c.suffixes.end(), c.expected[static_cast<size_t>(i)]) - c.suffixes.begin());
      EXPECT_FLOAT_EQ(part->getCharaSprite(i)->getContentSize().height, 40.0f + static_cast<float>(frame)) << i;
    }
    part->removeFromParentAndCleanup(true);
  }
}

TEST_F(LoginStampSheetTest, TouchesOutsideThePartAreIgnored) {
  engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(5, 1, "2", 1)));
  ASSERT_TRUE(part);
  finishTimeline();
  // One point lies below and left of the part's corner, the other 5 points past its right edge.
  // The event list still holding just the intro's end shows that neither started a timeline.
  testsupport::TouchSimulator().tap(CCPoint(kSheetX - 10, kSheetY - 10));
  testsupport::TouchSimulator().tap(CCPoint(kSheetX + LoginStampSheetPoints::kWidth + 5, kSheetY + 100));
  EXPECT_EQ(m_delegate.events, std::vector<std::string> { "end intro_in" });
  // A tap inside still starts stamp_in, so the silence above is not that of a sheet deaf to
  // touches.
  tapSheet();
  EXPECT_EQ(running(part.get()), "stamp_in");
}

TEST_F(LoginStampSheetTest, TheButtonsLeaveAndAnIntegerDictionaryIsRefused) {
  engine::RetainPtr<CCBPartsLoginStamp> part(open(stampData(5, 5, "", 1)));
  ASSERT_TRUE(part);
  // The intro has not been finished here, yet the close button works at once. The intro's end
  // never reaches the delegate: the out timeline's start is the single event.
  testsupport::TouchSimulator().tap(CCPoint(kSheetX + LoginStampSheetPoints::kCloseX, kSheetY + LoginStampSheetPoints::kCloseY));
  EXPECT_EQ(running(part.get()), "login-out-isCompleted");
  EXPECT_EQ(m_delegate.events, std::vector<std::string> { "start login-out-isCompleted" });
  // Skip is tapped while the out timeline runs, and it removes the sheet without waiting for that
  // timeline's end.
  testsupport::TouchSimulator().tap(CCPoint(kSheetX + LoginStampSheetPoints::kSkipX, kSheetY + LoginStampSheetPoints::kSkipY));
  EXPECT_EQ(part->getParent(), nullptr);
  EXPECT_EQ(m_delegate.events.back(), "skip");

  engine::LogRecorder::getInstance()->clear();
  engine::RetainPtr<CCBPartsLoginStamp> other(CCBPartsLoginStamp::createFromCCB());
  ASSERT_TRUE(other);
  // One integer key makes this an integer dictionary, and asking such a dictionary for string keys
  // trips the assertion. The sheet is expected to log it once and be left with empty data.
  CCDictionary* numbered = CCDictionary::create();
  numbered->setObject(CCString::create("5"), 1);
  other->setStampData(numbered, false);
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining(
                "Assert failed: Should not call this function for integer dictionary"),
            1u);
  EXPECT_EQ(other->getData()->count(), 0u);
}

}  // namespace
