// @file Tests of the communication screens' rules: the choice cells' places, the clock and confirmation texts, the images.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"
#include "Classes/core/ZelvothTime.h"

namespace minivothtest {
namespace {

using Rules = VothCommunicationRules;

// Up to three cells stand 102 apart around the middle of the view, and the width stays the view's
// 320. From four on they start at 54 and stand 100 apart, and the container ends 54 past the last
// cell: 354 + 54 = 408.
TEST(VothCommunicationRulesTest, ChoiceCellsCentreUpToThreeAndScrollFromFour) {
  struct Case {
    int count;
    std::vector<float> xs;
    bool scrolls;
    float width;  // in a view 320 wide
  } cases[] = {
    { 0, {}, false, 320 },
    { 1, { 160 }, false, 320 },
    { 2, { 108, 210 }, false, 320 },
    { 3, { 57, 159, 261 }, false, 320 },
    { 4, { 54, 154, 254, 354 }, true, 408 },
    { 6, { 54, 154, 254, 354, 454, 554 }, true, 608 },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.xs, Rules::cellXs(c.count)) << c.count;
    EXPECT_EQ(c.scrolls, Rules::scrolls(c.count)) << c.count;
    EXPECT_FLOAT_EQ(c.width, Rules::containerWidth(c.count, 320)) << c.count;
  }
}

// 99:59:59 is the last time shown. At 100 hours the function returns false and leaves the string
// alone, while negative seconds read as zero.
TEST(VothCommunicationRulesTest, TheClockShowsHoursUpTo99AndNothingBeyond) {
  struct Case {
    long seconds;
    const char* text;  // nullptr: not updated
  } cases[] = {
    { 0, "00:00:00" },
    { -5, "00:00:00" },
    { 59, "00:00:59" },
    { 3600 + 60 * 2 + 3, "01:02:03" },
    { 99 * 3600 + 59 * 60 + 59, "99:59:59" },
    { 100 * 3600, nullptr },
  };
  for (const Case& c : cases) {
    // The filler shows whether the string was touched: for 100 hours it has to come back
    // unchanged.
    std::string text = "kept";
    EXPECT_EQ(c.text != nullptr, Rules::clockText(c.seconds, &text)) << c.seconds;
    EXPECT_EQ(c.text ? c.text : "kept", text) << c.seconds;
  }
  // The end comes first and the present second; 100 - 150 would be -50 and is held at 0.
  EXPECT_EQ(0, Rules::remainSeconds(100, 150));
  EXPECT_EQ(50, Rules::remainSeconds(150, 100));
}

TEST(VothCommunicationRulesTest, ConfirmationTextsNameTheCharacterAndTheCommunication) {
  // The start text has a space before its line break and the running text has none, so the two are
  // not interchangeable.
  EXPECT_EQ("アリスに \n「お茶会」を行いますか？", Rules::startText("アリス", "お茶会"));
  EXPECT_EQ("アリスには\n「お茶会」を行っています。", Rules::runningText("アリス", "お茶会"));
  // The end in Japan time, whatever the device's zone: 2027-03-04 05:06 reads as such.
  const long end = ZelvothTime::getTimeFromAPIFormatJST("2027-03-04T05:06:59");
  // The 59 seconds are dropped, not rounded up to 05:07. Month and day carry no leading zero, hour
  // and minute do.
  EXPECT_EQ("期間限定コミュは3月4日05:06まで開催!", Rules::limitedText(end));
}

TEST(VothCommunicationRulesTest, ImagesFollowTheStateTheBadgeAndTheLimit) {
  EXPECT_STREQ("ui_minivoth_btn_communication_001.png", Rules::buttonImage(true));
  EXPECT_STREQ("ui_minivoth_btn_communication_desable.png", Rules::buttonImage(false));
  // The number is padded to three digits, so 7 becomes 007 in the file name.
  EXPECT_EQ("ui_minivoth_badge_communication_time_007.png", Rules::timeBadgeImage(7));
  EXPECT_STREQ("ui_minivoth_communication_limited_bg_001.png", Rules::cellBackground(true));
  EXPECT_STREQ("ui_minivoth_communication_bg_001.png", Rules::cellBackground(false));
  EXPECT_EQ(" + 15", Rules::gainText(15));
}

}  // namespace
}  // namespace minivothtest
