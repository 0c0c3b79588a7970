// @file What the login stamp scene tests share.
#include "tests/loginstamp/LoginStampTestKit.h"

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/scene/loginStamp/CCBSceneLoginStamp.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "tests/loginstamp/StampTestRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/LoginStampDevLayouts.h"

namespace stamptest {

// Writes the JSON by hand from the cards. The comma is put before an entry and only when the list
// already has one, so no cards gives an empty array and no trailing comma is left. Acquire count,
// acquiring time and card count are fixed values, whatever the card holds.
std::string homeAnswer(const std::vector<Work::StampCard>& cards) {
  std::string list;
  for (const Work::StampCard& card : cards) {
    std::string selections;
    for (const Work::StampcardSelect& entry : card.stampcardSelectList) {
      selections += std::string(selections.empty() ? "" : ",") + "{\"stampcardId\":" + std::to_string(entry.stampcardId) +
                    ",\"internalNo\":" + std::to_string(entry.internalNo) + ",\"dayCount\":" +
                    std::to_string(entry.dayCount) + ",\"selectRewardGroupId\":" +
                    std::to_string(entry.selectRewardGroupId) + ",\"selectNo\":" + std::to_string(entry.selectNo) + "}";
    }
    // The std::string around the condition is needed: both branches are character pointers, and
    // two of those cannot be joined with a plus sign.
    list += std::string(list.empty() ? "" : ",") + "{\"userId\":" + std::to_string(card.userId) +
            ",\"stampcardType\":" + std::to_string(card.stampcardType) + ",\"stampcardId\":" +
            std::to_string(card.stampcardId) + ",\"totalAcquireCount\":1,\"dayCount\":" +
            std::to_string(card.dayCount) + ",\"lastAcquiringDate\":\"2020-01-01 00:00:00\",\"stampcardCount\":1" +
            ",\"stampcardSelectList\":[" + selections + "]}";
  }
  // Passes one member without outer braces, as okReply takes the inside of the answer.
  return apitest::okReply("\"stampCard\":[" + list + "]");
}

// The user is fixed at 7 and the selection list is left empty, so homeAnswer writes it as an empty
// array.
Work::StampCard stampCard(int stampcardId, int stampcardType, int dayCount) {
  Work::StampCard card;
  card.userId = 7;
  card.stampcardId = stampcardId;
  card.stampcardType = stampcardType;
  card.dayCount = dayCount;
  return card;
}

void LoginStampTest::SetUp() {
  apitest::ApiTest::SetUp();
  // Drops a manager left by an earlier test, so that its cards do not carry over into this one.
  MyPageManager::destroyInstance();
  createStampTables();
  const std::string bundle = m_sandbox.bundlePath();
  for (const auto& [name, layout] : devlayouts::loginStampLayouts()) {
    const std::vector<unsigned char> bytes = layout.bytes();
    // Binary mode keeps the layout bytes unchanged on platforms that translate line ends.
    FILE* out = std::fopen((bundle + name).c_str(), "wb");
    // A failed ASSERT leaves only this function; the SetUp of a derived fixture still goes on
    // after it.
    ASSERT_NE(nullptr, out) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  for (const devlayouts::PlaceholderImage& image : devlayouts::loginStampImages()) {
    ASSERT_TRUE(devlayouts::writeImage(image, bundle)) << image.name;
  }
  // The day times 20 gives each picture its own value and must fit a byte: day 12 gives 240, while
  // day 13 would give 260 and wrap to 4.
  for (int day = 1; day <= 12; ++day) {
    const std::string name = "day" + std::to_string(day) + ".png";
    const devlayouts::PlaceholderImage image { name.c_str(), 30, 30, static_cast<unsigned char>(day * 20), 80, 80 };
    ASSERT_TRUE(devlayouts::writeImage(image, bundle)) << name;
  }
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  // The sound manager is reset before the sound library starts, and TearDown resets it again
  // before the library is shut down.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  for (int scene : recordedScenes()) {
    // The row keeps a pointer to this fixture, so it must not outlive the test. Returning true
    // marks the change as handled, so it is recorded and not made.
    SceneInterceptRows::get().setRow(scene, [this](int id) {
      m_scenes.push_back(id);
      return true;
    });
  }
}

void LoginStampTest::TearDown() {
  // Removes the rows that point at this fixture before anything else is taken down.
  for (int scene : recordedScenes()) SceneInterceptRows::get().removeRow(scene);
  MyPageManager::destroyInstance();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_finalize();
  FeatureServices::get().reset();
  apitest::ApiTest::TearDown();
}

// Plays a whole arrival: the answer is set, home is asked for it, and the pump lets it arrive
// before the scene is created, because the scene takes its card from the manager.
CCBSceneLoginStamp* LoginStampTest::enter(const std::vector<Work::StampCard>& cards) {
  m_server.setReply("/mypage/top2/", testsupport::LoopbackReply::json(homeAnswer(cards)));
  MyPageManager::sharedManager()->upDateScene();
  pump(4);
  // The arrival has recorded its own change by now; clearing it leaves m_scenes with only what the
  // test causes.
  m_scenes.clear();
  // The change to the scene is recorded, not made, so the running scene keeps the guard of the
  // change that a real change would have dropped.
  CCDirector::sharedDirector()->getRunningScene()->removeChildByTag(SceneManager::kTagTouchGuard, true);
  CCBSceneLoginStamp* scene = CCBSceneLoginStamp::createFromCCB();
  // ASSERT cannot be used in a function that returns a value, so a failed load is reported here
  // and null goes back to the caller, which has to check it.
  EXPECT_NE(nullptr, scene);
  if (scene) CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
  return scene;
}

void LoginStampTest::tapScreen() {
  testsupport::TouchSimulator().tap(
      CCPoint(devlayouts::LoginStampPoints::kScreenX, devlayouts::LoginStampPoints::kScreenY));
}

// The margin of 0.1 seconds takes the clock past the end, so that the next tap is not ignored.
void LoginStampTest::finishTimeline() { testsupport::advanceSeconds(devlayouts::kLoginStampTimelineSeconds + 0.1f); }

// Looks the image up by name in the shared manager, so tests can compare the pointer with the
// texture of a sprite.
CCTexture2D* LoginStampTest::texture(const std::string& image) {
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
}

}  // namespace stamptest
