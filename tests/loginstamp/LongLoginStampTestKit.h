// @file What the long-login tests share: the login-bonus fixture with the long-login layouts, pictures "day1.png" to "day60.png", and the calendar entered from a home answer.
#pragma once

#include <string>
#include <vector>

#include "tests/loginstamp/LoginStampTestKit.h"

class CCBSceneLongLoginStamp;

namespace stamptest {

// Writes the long-login layouts (the tabs' included) and pictures "day13.png" to "day60.png"
// into the bundle folder (the login-bonus fixture writes days 1 to 12).
void writeLongLoginLayouts(const std::string& bundle);

class LongLoginStampTest : public LoginStampTest {
 protected:
  static constexpr int kCardId = 600;

  void SetUp() override;
  std::vector<int> recordedScenes() const override { return { 1000, 1001, 1004, 1005 }; }

  // A long-login card of `days` reward days and messages 1 to 4 for the day; the home answer
  // hands it to the arrival chain; the calendar is loaded and entered.
  CCBSceneLongLoginStamp* enterCalendar(int dayCount, int rewardDays = 60);
  // A tap on the calendar's tap area.
  static void tapCalendar();
};

}  // namespace stamptest
