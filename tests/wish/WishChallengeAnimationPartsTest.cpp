// @file The create-challenge result's parts on fixture layouts: the material conversion's places,
// count digits and sound, the created items' pictures, stars and arrangement, and the ranking
// digits banner.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemConversion.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemConversionItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemLayout.h"
#include "Classes/ccb/parts/wish/CCBPartsWishMojiRanking.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiDigit.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

// Base of the digit places in the ranking layout: sprite k stands at 300 - 18k. The ranking test
// computes its expected positions from the same value, so both have to change together.
constexpr float kRankingLayoutX = 300;
constexpr float kPictureSize = 4;  // the fixture pictures are 4 x 4

// Puts a number into a printf pattern that takes one int, so 3 with "pvp_number_%02d.png" gives
// "pvp_number_03.png". The buffer takes 31 characters, and a longer name would be cut. SetUp()
// also uses it for timeline names.
std::string digitFrame(const char* format, int digit) {
  char name[32];
  std::snprintf(name, sizeof name, format, digit);
  return name;
}

// The digit a sprite shows among the sheet's frames of that format; -1 when none.
int shownDigit(CCSprite* sprite, const char* format) {
  if (!sprite) return -1;
  for (int digit = 0; digit <= 9; ++digit) {
    // The frame is looked up by name in the shared cache, so a digit is recognised after its sheet
    // has been loaded there. Digits without a frame are skipped, which lets this work on sheets
    // with gaps.
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(digitFrame(format, digit).c_str());
    if (frame && sprite->isFrameDisplayed(frame)) return digit;
  }
  return -1;
}

// Writes a sheet with one frame per listed digit. It has to return void because ASSERT_TRUE
// returns from the function, and such a failure ends this helper but not the calling test.
void writeDigitSheet(const testsupport::TempDir& dir, const char* sheet, const char* format,
                     const std::vector<int>& digits) {
  std::vector<testsupport::SheetFrame> frames;
  for (int digit : digits) {
    testsupport::SheetFrame frame;
    // The place depends on the digit and not on its index in the list: digit 3 takes x 60 to 80
    // even when others are left out. No two digits share a rectangle, so shownDigit() can tell
    // them apart.
    frame.x = digit * 20;
    frame.w = 20;
    frame.h = 30;
    frame.name = digitFrame(format, digit);
    frames.push_back(frame);
  }
  ASSERT_TRUE(testsupport::writeSpriteSheet(dir, sheet, frames));
}

// Holds the layouts of three parts: the conversion, the created items and the ranking digits.
// Tests load the part they need and read back what its sprites show.
class WishChallengeAnimationPartsTest : public WishPartsTest {
 protected:
  static constexpr const char* kCountFormat = "pvp_number_%02d.png";

  // The count digit sheet is not written here. Each conversion test writes its own before loading
  // the part, because one of them needs a sheet with digits left out.
  void SetUp() override {
    WishPartsTest::SetUp();
    writePictures({ "item_501.png", "group_1.png", "group_2.png", "ui_wish_event_create_star_01.png" });
    testsupport::createMasterTable<MConsumeItem>();
    MConsumeItem item {};
    item.itemId = 501;
    std::snprintf(item.imagePath, sizeof item.imagePath, "%s", "item_501.png");
    testsupport::insertRow(item);

    testsupport::LayoutNode cell(CCBPartsWishItemConversionItem::kLayout);
    // Icon and digits hang under one node, so hiding that node hides the whole place.
    // shownPlaces() relies on this and looks at that node alone.
    testsupport::LayoutNode all = member("CCNode", "ccbNodeAll_");
    all.child(member("CCSprite", "ccbSpriteIcon_"));
    for (int k = 1; k <= 4; ++k) all.child(member("CCSprite", "ccbSpriteNumber" + std::to_string(k) + "_"));
    cell.child(all);
    // The conversion layout below names this file eighteen times as a sub-file, so it must be in
    // the bundle by the time a test loads the conversion.
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishItemConversionItem::kLayout, cell);
    testsupport::LayoutNode conversion(CCBPartsWishItemConversion::kLayout);
    conversion.child(member("CCNode", "ccbNodeIcon_", 160, 300));
    // Member names count from 1, while getItem() of the part counts places from 0.
    for (int k = 1; k <= 18; ++k) {
      conversion.child(testsupport::documentSubFile("ccbItem" + std::to_string(k) + "_", "CCBPartsWishItemConversionItem.ccb"));
    }
    // These three timelines are the ones the conversion tests expect, for up to 5, 12 and 18
    // materials.
    writeTimelineLayout(CCBPartsWishItemConversion::kLayout, conversion, { "item_5", "item_12", "item_18" });

    testsupport::LayoutNode layout(CCBPartsWishItemLayout::kLayout);
    for (int k = 1; k <= 12; ++k) layout.child(member("CCSprite", "ccbSpriteItem" + std::to_string(k) + "_"));
    std::vector<std::string> timelines;
    // The names run from Layout01 to Layout12, one for each possible number of shown items.
    for (int k = 1; k <= 12; ++k) timelines.push_back(digitFrame("Layout%02d", k));
    writeTimelineLayout(CCBPartsWishItemLayout::kLayout, layout, timelines);

    testsupport::LayoutNode ranking(CCBPartsWishMojiRanking::kLayout);
    for (int k = 1; k <= 9; ++k) {
      // Sprite 1, for the units, stands furthest right at 282, and sprite 9 furthest left at 138.
      ranking.child(member("CCSprite", "ccbSpriteNumber" + std::to_string(k) + "_", kRankingLayoutX - 18.0f * k, 20));
    }
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishMojiRanking::kLayout, ranking);
    writeDigitSheet(m_sandbox.bundle(), CCBPartsProduceNumRanking::kSheet, CCBPartsProduceNumRanking::kFrameFormat,
                    { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 });
  }

  CCBPartsWishItemConversion* conversion() {
    return load<CCBPartsWishItemConversion, CCBPartsWishItemConversionBuilderLoader>(CCBPartsWishItemConversion::kLayout);
  }
  // Lists the zero-based places whose icon is visible, in rising order. Places without an item or
  // without its outer node count as not shown.
  static std::vector<int> shownPlaces(CCBPartsWishItemConversion* part) {
    std::vector<int> places;
    for (int place = 0; place < CCBPartsWishItemConversion::kItems; ++place) {
      CCBPartsWishItemConversionItem* item = part->getItem(place);
      if (item && item->getAll() && item->getAll()->isVisible()) places.push_back(place);
    }
    return places;
  }
  // The digits an icon shows, from sprite 1 on; hidden sprites are left out.
  static std::string countText(CCBPartsWishItemConversionItem* item) {
    std::string text;
    for (int k = 1; k <= CCBPartsWishItemConversionItem::kDigitSprites; ++k) {
      CCSprite* sprite = item ? item->getNumber(k) : nullptr;
      if (!sprite || !sprite->isVisible()) continue;
      const int digit = shownDigit(sprite, kCountFormat);
      // A visible sprite whose frame matches no digit adds a question mark, so a wrong picture
      // shows up in the comparison instead of silently shortening the text.
      text += digit < 0 ? '?' : static_cast<char>('0' + digit);
    }
    return text;
  }
  // All materials share item 501 and differ by count, 1 for the first up to n for the last. The
  // count on an icon therefore tells which material landed there.
  static std::vector<Data::TWishChallengeSelectItem> materials(int n) {
    std::vector<Data::TWishChallengeSelectItem> items;
    for (int j = 0; j < n; ++j) items.push_back({ 501, j + 1 });
    return items;
  }
};

// One part is filled again and again, so each case also checks that nothing is left of the one
// before. With 20 materials the last two find no place.
TEST_F(WishChallengeAnimationPartsTest, ConversionFillsThePlacesOfItsArrangementInOrder) {
  writeDigitSheet(m_sandbox.bundle(), CCBPartsWishPvpMojiDigit::kSheet, kCountFormat, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 });
  auto* part = conversion();
  ASSERT_NE(nullptr, part);
  struct Case {
    int materials;
    const char* timeline;
    std::vector<int> places;
  };
  const std::vector<Case> cases = {
    { 3, "item_5", { 1, 2, 3 } },
    { 4, "item_5", { 0, 1, 2, 3 } },
    { 5, "item_5", { 0, 1, 2, 3, 5 } },
    { 7, "item_12", { 1, 2, 3, 4, 11, 12, 13 } },
    { 20, "item_18", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 } },
    // Fewer again after more: the icons shown before are hidden.
    { 3, "item_5", { 1, 2, 3 } },
  };
  for (const Case& c : cases) {
    const std::vector<Data::TWishChallengeSelectItem> items = materials(c.materials);
    // setData() takes the address of the list, so it is a named local that lives until the checks
    // of this case are done.
    part->setData(&items);
    EXPECT_EQ(c.timeline, timelineOf(part)) << c.materials;
    EXPECT_EQ(c.places, shownPlaces(part)) << c.materials;
    // The j-th material (count j + 1) is on the j-th place.
    for (size_t j = 0; j < c.places.size(); ++j) {
      // With 7 materials the fifth has count 5 and must be on place 11, the fifth entry of the
      // row, and not on place 5.
      EXPECT_EQ(std::to_string(j + 1), countText(part->getItem(c.places[j]))) << c.materials << " place " << c.places[j];
    }
  }
  EXPECT_TRUE(showsPicture(part->getItem(1)->getIcon(), "item_501.png"));
}

// Covers both ways a count can lose digits. 12345 is first cut to 2345, then the 3 has no frame
// and the digits after it move up, giving 245. A count of 3 alone leaves no digit visible, while 0
// still shows its zero.
TEST_F(WishChallengeAnimationPartsTest, CountsShowTheirLowestFourDigitsAndSkipMissingFrames) {
  writeDigitSheet(m_sandbox.bundle(), CCBPartsWishPvpMojiDigit::kSheet, kCountFormat, { 0, 1, 2, 4, 5 });
  auto* part = conversion();
  ASSERT_NE(nullptr, part);
  struct Case {
    int count;
    std::string shown;
  };
  // The sheet has no frame for 3: 12345 shows 2, 4, 5 in the first three sprites.
  const std::vector<Case> cases = { { 12, "12" }, { 12345, "245" }, { 1045, "1045" }, { 3, "" }, { 0, "0" } };
  for (const Case& c : cases) {
    const std::vector<Data::TWishChallengeSelectItem> items = { { 501, c.count } };
    part->setData(&items);
    // A single material stands on place 2 of the smallest arrangement, so that is where the count
    // is read.
    EXPECT_EQ(c.shown, countText(part->getItem(2))) << c.count;
  }
}

// The sound is tied down from both sides: silent at 0.9 seconds, played by 1.1. Comparing the
// whole effect list also shows that it was played once and that nothing else was.
TEST_F(WishChallengeAnimationPartsTest, ConversionSoundPlaysOneSecondAfterFilling) {
  writeDigitSheet(m_sandbox.bundle(), CCBPartsWishPvpMojiDigit::kSheet, kCountFormat, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 });
  auto* part = conversion();
  ASSERT_NE(nullptr, part);
  const std::vector<Data::TWishChallengeSelectItem> items = materials(2);
  part->setData(&items);
  step(0.9f);
  EXPECT_TRUE(effects().empty());
  step(0.2f);
  EXPECT_EQ((std::vector<std::string> { CCBPartsWishItemConversion::kFlushSe }), effects());
}

// Fills one part three times, with 3, 14 and 0 items, to check the item limit, the choice of
// timeline and the clean-up between fillings.
TEST_F(WishChallengeAnimationPartsTest, CreatedItemsShowTheFirstTwelveWithStarsInTheirLayout) {
  testsupport::createMasterTable<MWishChallenge>();
  testsupport::createMasterTable<MWishChallengeGroup>();
  addChallenge(1, 1, 1, "花束", "group_1.png");
  addChallenge(2, 1, 2, "冠", "group_2.png");
  auto* part = load<CCBPartsWishItemLayout, CCBPartsWishItemLayoutBuilderLoader>(CCBPartsWishItemLayout::kLayout);
  ASSERT_NE(nullptr, part);

  // The first number is the challenge id. The middle item is the one of challenge 2, so checking
  // its picture shows that items keep the order of the list.
  std::vector<Work::WishChallenge> three = { { 1, 10, 0 }, { 2, 10, 0 }, { 1, 10, 0 } };
  part->setData(kEventId, &three);
  EXPECT_EQ("Layout03", timelineOf(part));
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(k <= 3, part->getItem(k)->isVisible()) << k;
  CCSprite* second = part->getItem(2);
  EXPECT_TRUE(showsPicture(second, "group_2.png"));
  // The picture is scaled to the item width, so the expected scale is that width divided by the 4
  // of the fixture picture.
  EXPECT_FLOAT_EQ(CCBPartsWishItemLayout::kItemWidth / kPictureSize, second->getScale());
  CCNode* star = second->getChildByTag(CCBPartsWishItemLayout::kStarTag);
  ASSERT_NE(nullptr, star);
  // The star is a child of the item sprite, so these coordinates are relative to the item and stay
  // the same wherever the timeline moves it.
  EXPECT_FLOAT_EQ(50, star->getPositionX());
  EXPECT_FLOAT_EQ(26, star->getPositionY());

  // Two more than there are sprites: the surplus is dropped and the layout for twelve is used, not
  // one for fourteen.
  std::vector<Work::WishChallenge> fourteen(14, Work::WishChallenge { 1, 10, 0 });
  part->setData(kEventId, &fourteen);
  EXPECT_EQ("Layout12", timelineOf(part));
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(part->getItem(k)->isVisible()) << k;
  // Filled again, the item keeps one star.
  EXPECT_EQ(1u, part->getItem(2)->getChildrenCount());

  std::vector<Work::WishChallenge> none;
  part->setData(kEventId, &none);
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(part->getItem(k)->isVisible()) << k;
}

// A group picture name with ".." in it must not be loaded. The item shows the placeholder picture,
// and the refusal leaves one log line naming the path.
TEST_F(WishChallengeAnimationPartsTest, ACreatedItemPictureNameClimbingOutIsRefused) {
  testsupport::createMasterTable<MWishChallenge>();
  testsupport::createMasterTable<MWishChallengeGroup>();
  addChallenge(1, 1, 1, "花束", "../secret.png");
  auto* part = load<CCBPartsWishItemLayout, CCBPartsWishItemLayoutBuilderLoader>(CCBPartsWishItemLayout::kLayout);
  ASSERT_NE(nullptr, part);
  const size_t before = logLines("../secret.png");
  std::vector<Work::WishChallenge> one = { { 1, 10, 0 } };
  part->setData(kEventId, &one);
  EXPECT_TRUE(showsPicture(part->getItem(1), Data::ResourceManager::kPlaceholderImage));
  EXPECT_EQ(before + 1, logLines("../secret.png"));
}

// Digits fill from sprite 1, the units, and the row moves left by 18 for each unused sprite. For
// 12345 four are unused, so the shift is 72 and sprite 5 lands at 300 - 90 - 72 = 138. The highest
// digit ends at 138 in every case here.
TEST_F(WishChallengeAnimationPartsTest, RankingDigitsShowFromTheUnitsAndMoveLeft) {
  auto* part = load<CCBPartsWishMojiRanking, CCBPartsWishMojiRankingBuilderLoader>(CCBPartsWishMojiRanking::kLayout);
  ASSERT_NE(nullptr, part);
  struct Case {
    int value;
    std::vector<int> digits;  // from sprite 1
    float shift;
  };
  // 5 after 12345: the shift is from the layout's place, not from the last one.
  const std::vector<Case> cases = {
    { 5, { 5 }, 144 },
    { 12345, { 5, 4, 3, 2, 1 }, 72 },
    { 123456789, { 9, 9, 9, 9, 9, 9, 9, 9 }, 18 },
    { 5, { 5 }, 144 },
  };
  for (const Case& c : cases) {
    part->setData(c.value);
    for (int k = 1; k <= 9; ++k) {
      CCSprite* sprite = part->getNumber(k);
      ASSERT_NE(nullptr, sprite);
      const bool shown = k <= static_cast<int>(c.digits.size());
      EXPECT_EQ(shown, sprite->isVisible()) << c.value << " sprite " << k;
      // A hidden sprite has neither a digit nor a place that matters, so its check ends here.
      if (!shown) continue;
      EXPECT_EQ(c.digits[static_cast<size_t>(k - 1)], shownDigit(sprite, CCBPartsProduceNumRanking::kFrameFormat))
          << c.value << " sprite " << k;
      EXPECT_FLOAT_EQ(kRankingLayoutX - 18.0f * k - c.shift, sprite->getPositionX()) << c.value << " sprite " << k;
    }
  }
}

}  // namespace
}  // namespace wishtest
