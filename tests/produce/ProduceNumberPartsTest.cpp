// @file The produce play's number parts over fixture layouts and small sprite sheets: the header's
// add-point counter and the ranking-point banner with its nine-digit number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPt.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPtDelegate.h"
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpointDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The fixture writes layouts and digit sheets for the add-point counter and the ranking banner,
// and receives the end callbacks of both. Tests load a part through load, give it a number, and
// use shown to turn the sprites back into frame names that can be compared with the expected
// digits. The banner's layout embeds the number part, so one call on the banner drives both
// timelines. The last test needs no scene and checks the capping and digit counting on their own.
class ProduceNumberPartsTest : public popupstest::PopupsTest,
                               public CCBPartsProduceAddpointDelegate,
                               public CCBPartsProduceRankingPtDelegate {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    LayoutBuilder addPoint;
    for (int n = 1; n <= 4; ++n) addPoint.sequence("digit" + std::to_string(n), 0.5f);
    addPoint.root(digitsLayout("CCBPartsProduceAddpoint", 4)).writeTo(m_files.bundle(), "CCBPartsProduceAddpoint.ccbi");

    LayoutBuilder number;
    // The names start at "2-digit" on purpose: there is no timeline for a single digit, and the
    // ranking test relies on that when it shows 7.
    for (int n = 2; n <= 9; ++n) number.sequence(std::to_string(n) + "-digit", 0.5f);
    number.root(digitsLayout("CCBPartsProduceNumRanking", 9)).writeTo(m_files.bundle(), "CCBPartsProduceNumRanking.ccbi");

    LayoutNode banner("CCBPartsProduceRankingPt");
    // The sub file is bound to a member of the banner, which is how getNumber comes to return the
    // embedded part.
    banner.child(testsupport::documentSubFile("ccbPartsProduceNumRanking", "CCBPartsProduceNumRanking"));
    LayoutBuilder().sequence("pointBlue", 1.0f).root(banner).writeTo(m_files.bundle(), "CCBPartsProduceRankingPt.ccbi");

    writeSheet("produce_addPoint", "pe_num%d.png");
    writeSheet("produce_numRank", "num_%d.png");
  }

  // Sprites are numbered from the ones place up, and each digit has a light sprite that must show
  // the same figure.
  static LayoutNode digitsLayout(const std::string& className, int digits) {
    LayoutNode root(className);
    for (int k = 1; k <= digits; ++k) {
      root.child(popupstest::layouts::sprite("ccbSpriteNo" + std::to_string(k)));
      root.child(popupstest::layouts::sprite("ccbSpriteLightNo" + std::to_string(k)));
    }
    return root;
  }

  void writeSheet(const std::string& sheet, const char* format) const {
    std::vector<testsupport::SheetFrame> frames;
    for (int digit = 0; digit <= 9; ++digit) {
      // Each digit gets its own place in the sheet, 12 pixels from the last, so digit 3 starts at
      // x = 36. Frames can then be told apart by their rectangles. The names come from
      // ProduceNumberSprites::frameName, which shown uses as well.
      frames.push_back({ "", digit * 12, 0, 10, 14, "{0,0}", ProduceNumberSprites::frameName(format, digit) });
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), sheet, frames));
  }

  template <class Part, class Loader>
  Part* load(const char* name) {
    // A function that returns a value cannot use the ASSERT macros, so a failed load gives null
    // and the calling test checks for it.
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(name, Loader::loader()));
    if (part) scene()->addChild(part);
    return part;
  }

  // The digits shown, ones first, as frame names ("" for a hidden digit, "?" for another frame).
  template <class Part>
  static std::vector<std::string> shown(Part* part, int digits, const char* format, bool lights = false) {
    std::vector<std::string> names;
    for (int k = 1; k <= digits; ++k) {
      CCSprite* sprite = lights ? part->getLight(k) : part->getDigit(k);
      // A hidden digit still adds an entry, so position k - 1 in the result is digit k: 305 over
      // four digits gives 5, 0, 3 and an empty name.
      if (!sprite || !sprite->isVisible()) {
        names.push_back("");
        continue;
      }
      // The mark stays if none of the ten frames is displayed, so a wrong or unset image fails the
      // comparison instead of passing as hidden.
      std::string name = "?";
      for (int digit = 0; digit <= 9; ++digit) {
        const std::string frameName = ProduceNumberSprites::frameName(format, digit);
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
        if (frame && sprite->isFrameDisplayed(frame)) name = frameName;
      }
      names.push_back(name);
    }
    return names;
  }

  // The pointer is kept, not just a count, so the test can check which part reported its end.
  void endAddPointAnimetion(CCBPartsProduceAddpoint* part) override { m_addPointEnded.push_back(part); }
  void endRankingPointAnimetion() override { ++m_rankingEnded; }

  std::vector<CCBPartsProduceAddpoint*> m_addPointEnded;
  int m_rankingEnded { 0 };
};

TEST_F(ProduceNumberPartsTest, AddPointShowsUpToFourDigitsAndPlaysTheirTimeline) {
  auto* part = load<CCBPartsProduceAddpoint, CCBPartsProduceAddpointBuilderLoader>("CCBPartsProduceAddpoint");
  ASSERT_NE(nullptr, part);
  part->setDelegate(this);
  const std::string nine = "pe_num9.png";
  struct Case {
    int points;
    std::vector<std::string> digits;
    const char* timeline;
  };
  // The cases cover a number above the limit (12345 shows as 9999), the limit itself, a zero
  // inside a number, and plain 0, which still shows one digit.
  const Case cases[] = {
    { 12345, { nine, nine, nine, nine }, "digit4" },
    { 9999, { nine, nine, nine, nine }, "digit4" },
    { 305, { "pe_num5.png", "pe_num0.png", "pe_num3.png", "" }, "digit3" },
    { 0, { "pe_num0.png", "", "", "" }, "digit1" },
  };
  // No time passes between the cases, so each call replaces a timeline that has not ended. Only
  // the last one runs out, which is why a single end is expected below.
  for (const Case& c : cases) {
    part->setNoAnimetion(c.points);
    EXPECT_EQ(c.digits, shown(part, 4, CCBPartsProduceAddpoint::kFrameFormat)) << c.points;
    EXPECT_EQ(c.digits, shown(part, 4, CCBPartsProduceAddpoint::kFrameFormat, true)) << c.points;
    EXPECT_STREQ(c.timeline, part->getAnimationManager()->getRunningSequenceName()) << c.points;
  }
  EXPECT_TRUE(m_addPointEnded.empty());
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, m_addPointEnded.size());
  EXPECT_EQ(part, m_addPointEnded[0]);
}

TEST_F(ProduceNumberPartsTest, RankingBannerPlaysPointBlueWithItsNineDigitNumber) {
  auto* banner = load<CCBPartsProduceRankingPt, CCBPartsProduceRankingPtBuilderLoader>("CCBPartsProduceRankingPt");
  ASSERT_NE(nullptr, banner);
  ASSERT_NE(nullptr, banner->getNumber());
  banner->setDelegate(this);
  CCBPartsProduceNumRanking* number = banner->getNumber();

  // The number is above 999999999, so all nine places show 9.
  banner->playAnimetion(1234567890L);
  EXPECT_STREQ("pointBlue", banner->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(std::vector<std::string>(9, "num_9.png"), shown(number, 9, CCBPartsProduceNumRanking::kFrameFormat));
  EXPECT_STREQ("9-digit", number->getAnimationManager()->getRunningSequenceName());

  banner->playAnimetion(4021);
  // 4021 reads ones first as 1, 2, 0, 4. The zero in the hundreds place is drawn, while the five
  // places above the thousands are hidden.
  const std::vector<std::string> digits = { "num_1.png", "num_2.png", "num_0.png", "num_4.png", "", "", "", "", "" };
  EXPECT_EQ(digits, shown(number, 9, CCBPartsProduceNumRanking::kFrameFormat));
  EXPECT_EQ(digits, shown(number, 9, CCBPartsProduceNumRanking::kFrameFormat, true));
  EXPECT_STREQ("4-digit", number->getAnimationManager()->getRunningSequenceName());

  // One digit plays the two-digit timeline.
  number->setNoAnimetion(7);
  // The number part was called directly here, so the banner's own timeline keeps running
  // undisturbed.
  EXPECT_STREQ("2-digit", number->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ("num_7.png", shown(number, 9, CCBPartsProduceNumRanking::kFrameFormat)[0]);

  EXPECT_EQ(0, m_rankingEnded);
  // The banner was played twice, but the first run was cut short by the second, so one end is
  // reported once its 1.0 second has passed.
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ(1, m_rankingEnded);
}

TEST(ProduceNumberSprites, CapsAndCountsDigits) {
  const long cases[][4] = {
    // number, max digits, capped, digit count
    { 12345, 4, 9999, 4 }, { 1000000000L, 9, 999999999L, 9 }, { -5, 4, 0, 1 }, { 0, 4, 0, 1 }, { 10, 4, 10, 2 },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c[2], ProduceNumberSprites::capped(c[0], static_cast<int>(c[1]))) << c[0];
    // The digit count is taken after capping: 12345 with four digits counts as 4, and -5 becomes
    // 0, which counts as one digit.
    EXPECT_EQ(c[3], ProduceNumberSprites::digitCount(c[0], static_cast<int>(c[1]))) << c[0];
  }
}

}  // namespace
