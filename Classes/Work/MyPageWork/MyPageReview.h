// @file The store-review request of the home arrival: its settings file and the decision.
#pragma once

#include <string>

class CCDictionary;

namespace Work {

// Reads "novel_req_review_info.plist" ("loopCount", "requestLevel", "novelMax") and decides
// whether this arrival asks for a review and with which script.
class MyPageReview {
 public:
  static constexpr const char* kSettingsFile = "novel_req_review_info.plist";
  static constexpr const char* kCountKey = "reqReviewCount";
  static constexpr const char* kWrittenKey = "writeReview";
  static constexpr int kDefaultLoopCount = 5;
  static constexpr int kDefaultRequestLevel = 20;

  struct Settings {
    bool readable { false };
    int loopCount { kDefaultLoopCount };
    int requestLevel { kDefaultRequestLevel };
    int novelMax { 0 };
  };

  struct Decision {
    // The request is due: the stored count goes up by one.
    bool due { false };
    // The script number to play, 1..novelMax; 0 when no story plays.
    int novelNumber { 0 };
  };

  // The settings of a read dictionary; unreadable for null.
  static Settings settingsFrom(CCDictionary* plist);
  // The settings file through the engine's property-list reader.
  static Settings readSettings();
  // The script number is drawn from the seeded random source. A loopCount below 1 is bad
  // input: logged, and no request.
  static Decision decide(const Settings& settings, bool reviewWritten, int level, int requestCount);
  // "novel_req_review_<n>.spt".
  static std::string scriptPath(int novelNumber);
};

}  // namespace Work
