// @file The story list's rules: the button tags, the event's novel ids, the banner name and back.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/gvg/GvgEventStoryRules.h"
#include "data/master/gvg/MGvgOpeningNovel.h"

namespace {

using namespace GvgEventStoryRules;

TEST(GvgEventStoryRules, TagsPickTheStoryAndTheRowItsNovel) {
  MGvgOpeningNovel row;
  row.eventId = 7001;
  row.openingNovelId = 501;
  row.endingNovelId = 502;
  EXPECT_EQ(storyOfTag(10), eOpening);
  EXPECT_EQ(storyOfTag(20), eEnding);
  // A tag other than 10 or 20 gives eNone, and both eNone and a null row give novel id 0, so a
  // failed lookup can be passed straight in without a check.
  EXPECT_EQ(storyOfTag(30), eNone);
  EXPECT_EQ(novelIdOf(&row, eOpening), 501);
  EXPECT_EQ(novelIdOf(&row, eEnding), 502);
  EXPECT_EQ(novelIdOf(&row, eNone), 0);
  EXPECT_EQ(novelIdOf(nullptr, eOpening), 0);
  EXPECT_EQ(missingRowText(eOpening), "Assert failed: openingNoveId不正");
  EXPECT_EQ(missingRowText(eEnding), "Assert failed: endingNoveId不正");
}

TEST(GvgEventStoryRules, BannerAndBack) {
  EXPECT_EQ(bannerImage(7001), "event_7001_gvg_header_story.jpg");
  // Scene 150 is where stories play, so going back to it would start over; it is swapped for
  // 16000, while 16000 and 1000 come back unchanged.
  EXPECT_EQ(backScene(150), 16000);
  EXPECT_EQ(backScene(16000), 16000);
  EXPECT_EQ(backScene(1000), 1000);
}

}  // namespace
