// @file What the long-login tests share.
#include "tests/loginstamp/LongLoginStampTestKit.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStamp.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/loginstamp/StampTestRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/LongLoginStampDevLayouts.h"
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"

namespace stamptest {

// Prepares the long-login calendar for its tests: the files it loads, the master rows it reads and
// the home answer that announces the stamp card. SetUp writes the files on top of those of the
// login-bonus fixture; a test then calls enterCalendar once and moves on with tapCalendar. A fatal
// assertion in the file writer ends only that function, so SetUp still returns normally after a
// failed write.
void writeLongLoginLayouts(const std::string& bundle) {
  std::vector<std::pair<std::string, testsupport::LayoutBuilder>> layouts = devlayouts::longLoginStampLayouts();
  for (auto& layout : devlayouts::storyCatalogLayouts()) {
    // Takes just the tabs' layout from the story catalog and leaves its other layouts unwritten.
    if (layout.first == "CCBPartsTwoTabsLong.ccbi") layouts.push_back(std::move(layout));
  }
  for (const auto& [name, layout] : layouts) {
    const std::vector<unsigned char> bytes = layout.bytes();
    // Folder and name are joined without a separator, so the bundle path has to end with one.
    FILE* out = std::fopen((bundle + name).c_str(), "wb");
    ASSERT_NE(nullptr, out) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  for (int day = 13; day <= 60; ++day) {
    const std::string name = "day" + std::to_string(day) + ".png";
    // The colour value grows with the day, from 52 to 240, so each picture differs and the value
    // still fits a byte.
    const devlayouts::PlaceholderImage image { name.c_str(), 30, 30, static_cast<unsigned char>(day * 4), 80, 80 };
    ASSERT_TRUE(devlayouts::writeImage(image, bundle)) << name;
  }
}

void LongLoginStampTest::SetUp() {
  // The base class must run first, as the next line already uses the sandbox's bundle path.
  LoginStampTest::SetUp();
  writeLongLoginLayouts(m_sandbox.bundlePath());
}

CCBSceneLongLoginStamp* LongLoginStampTest::enterCalendar(int dayCount, int rewardDays) {
  addCard(kCardId, 6);
  addRewardDays(kCardId, rewardDays);
  for (int message = 1; message <= 4; ++message) {
    addDetail(6, dayCount, CCBSceneLongLoginStamp::kInfoMessage, message, "message " + std::to_string(message));
  }
  // The answer has to be set before the home update below asks for it, and the pumps then give it
  // time to arrive.
  m_server.setReply("/mypage/top2/", testsupport::LoopbackReply::json(homeAnswer({ stampCard(kCardId, 6, dayCount) })));
  MyPageManager::sharedManager()->upDateScene();
  pump(4);
  // Drops the scene changes recorded on the way in, so a test sees only those that the calendar
  // causes.
  m_scenes.clear();
  CCDirector::sharedDirector()->getRunningScene()->removeChildByTag(SceneManager::kTagTouchGuard, true);
  CCBSceneLongLoginStamp* scene = CCBSceneLongLoginStamp::createFromCCB();
  // A fatal assertion cannot be used in a function that returns a value, so a failed load is
  // reported here and null is returned; callers must check for it.
  EXPECT_NE(nullptr, scene);
  if (scene) CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
  return scene;
}

void LongLoginStampTest::tapCalendar() {
  testsupport::TouchSimulator().tap(
      CCPoint(devlayouts::LongLoginStampPoints::kScreenX, devlayouts::LongLoginStampPoints::kScreenY));
}

}  // namespace stamptest
