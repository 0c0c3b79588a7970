// @file The communication screens' rules without a scene.
#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"

#include <cstdio>
#include <ctime>

// Places the communication choice cells and writes the screens' texts and image names. cellXs and
// containerWidth both switch to the scrolling layout at kScrollingCount, so the start positions,
// the step of 100 and the container width have to change together. The text functions build their
// strings from their arguments alone.
std::vector<float> VothCommunicationRules::cellXs(int count) {
  static const float kFirstX[] = { 160, 108, 57, 54 };
  std::vector<float> xs;
  if (count <= 0) return xs;
  // The capped count picks the start x, so longer lists reuse the last entry. Two cells sit at 108
  // and 210; five run from 54 to 454 in a container 508 wide, leaving 54 at both ends.
  const int shown = count < kScrollingCount ? count : kScrollingCount;
  const float step = shown == kScrollingCount ? 100 : 102;
  for (int i = 0; i < count; ++i) xs.push_back(kFirstX[shown - 1] + step * i);
  return xs;
}

float VothCommunicationRules::containerWidth(int count, float viewWidth) {
  return scrolls(count) ? 8.0f + 100.0f * count : viewWidth;
}

bool VothCommunicationRules::clockText(long seconds, std::string* out) {
  if (!out) return false;
  if (seconds < 0) seconds = 0;
  const long hours = seconds / 3600;
  // 359999 seconds still gives 99:59:59; 360000 is refused before anything is written to the
  // output.
  if (hours > 99) return false;
  char text[32];
  // Minutes are reduced modulo 60 after the division: 3725 seconds becomes 01:02:05.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
  *out = text;
  return true;
}

std::string VothCommunicationRules::startText(const std::string& charaName, const std::string& communicationName) {
  return charaName + "に \n「" + communicationName + "」を行いますか？";
}

std::string VothCommunicationRules::runningText(const std::string& charaName, const std::string& communicationName) {
  return charaName + "には\n「" + communicationName + "」を行っています。";
}

std::string VothCommunicationRules::limitedText(long end) {
  // Game time is the UTC-based count plus the Japan offset: its UTC fields are Japan's.
  const std::time_t t = static_cast<std::time_t>(end);
  std::tm fields {};
  gmtime_r(&t, &fields);
  char text[128];
  // tm_mon counts from 0, hence the added 1.
  std::snprintf(text, sizeof text, "期間限定コミュは%d月%d日%02d:%02dまで開催!", fields.tm_mon + 1, fields.tm_mday,
                fields.tm_hour, fields.tm_min);
  return text;
}

std::string VothCommunicationRules::timeBadgeImage(int badgeNumber) {
  char name[96];
  std::snprintf(name, sizeof name, "ui_minivoth_badge_communication_time_%03d.png", badgeNumber);
  return name;
}

const char* VothCommunicationRules::cellBackground(bool limited) {
  return limited ? "ui_minivoth_communication_limited_bg_001.png" : "ui_minivoth_communication_bg_001.png";
}

std::string VothCommunicationRules::gainText(int gain) { return " + " + std::to_string(gain); }
