// @file The store-review decision of the home arrival.
#include "Classes/Work/MyPageWork/MyPageReview.h"

#include "Classes/Work/ReplyReader.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/Random.h"

namespace Work {

// Turns the review property list into settings and decides from them whether an arrival asks for a
// review and which story script plays. A key absent from the list keeps its struct default, and a
// null list gives unreadable settings, for which decide() makes no request.
MyPageReview::Settings MyPageReview::settingsFrom(CCDictionary* plist) {
  Settings settings;
  if (!plist) return settings;
  settings.readable = true;
  const ReplyReader reader(plist);
  if (reader.has("loopCount")) reader.read("loopCount", settings.loopCount);
  if (reader.has("requestLevel")) reader.read("requestLevel", settings.requestLevel);
  if (reader.has("novelMax")) reader.read("novelMax", settings.novelMax);
  return settings;
}

MyPageReview::Settings MyPageReview::readSettings() {
  return settingsFrom(CCDictionary::createWithContentsOfFile(kSettingsFile));
}

MyPageReview::Decision MyPageReview::decide(const Settings& settings, bool reviewWritten, int level, int requestCount) {
  Decision decision;
  if (reviewWritten || !settings.readable) return decision;
  if (settings.loopCount < 1) {
    engine::errorLine(std::string(kSettingsFile) + ": loopCount must be 1 or more");
    return decision;
  }
  if (level < settings.requestLevel) return decision;
  // With loopCount 5 the request is due at counts 0, 5 and 10; the test for values below 1 has
  // already ruled out a division by zero.
  if (requestCount % settings.loopCount != 0) return decision;
  decision.due = true;
  // With novelMax 0 the request is still due, but novelNumber stays 0.
  if (settings.novelMax >= 1) {
    decision.novelNumber =
        1 + static_cast<int>(engine::Random::getInstance()->nextBelow(static_cast<uint32_t>(settings.novelMax)));
  }
  return decision;
}

std::string MyPageReview::scriptPath(int novelNumber) {
  return "novel_req_review_" + std::to_string(novelNumber) + ".spt";
}

}  // namespace Work
