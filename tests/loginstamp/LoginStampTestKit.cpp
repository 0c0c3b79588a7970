// @file What the login stamp scene tests share.
#include "tests/loginstamp/LoginStampTestKit.h"

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyPageWork/MyPageTopWork.h"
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

namespace {

const int kRecorded[] = { 1000, 1001, 1004 };

}  // namespace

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
  MyPageManager::destroyInstance();
  createStampTables();
  const std::string bundle = m_sandbox.bundlePath();
  for (const auto& [name, layout] : devlayouts::loginStampLayouts()) {
    const std::vector<unsigned char> bytes = layout.bytes();
    FILE* out = std::fopen((bundle + name).c_str(), "wb");
    ASSERT_NE(nullptr, out) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  for (const devlayouts::PlaceholderImage& image : devlayouts::loginStampImages()) {
    ASSERT_TRUE(devlayouts::writeImage(image, bundle)) << image.name;
  }
  for (int day = 1; day <= 12; ++day) {
    const std::string name = "day" + std::to_string(day) + ".png";
    const devlayouts::PlaceholderImage image { name.c_str(), 30, 30, static_cast<unsigned char>(day * 20), 80, 80 };
    ASSERT_TRUE(devlayouts::writeImage(image, bundle)) << name;
  }
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  for (int scene : kRecorded) {
    SceneInterceptRows::get().setRow(scene, [this](int id) {
      m_scenes.push_back(id);
      return true;
    });
  }
}

void LoginStampTest::TearDown() {
  for (int scene : kRecorded) SceneInterceptRows::get().removeRow(scene);
  MyPageManager::destroyInstance();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_finalize();
  FeatureServices::get().reset();
  apitest::ApiTest::TearDown();
}

CCBSceneLoginStamp* LoginStampTest::enter(const std::vector<Work::StampCard>& cards) {
  Work::APIMyPageParam answer = Work::MyPageTopWork::emptyAnswer();
  answer.stampCard = cards;
  MyPageManager::sharedManager()->myPageTopWorkCallBack(answer);
  m_scenes.clear();
  CCBSceneLoginStamp* scene = CCBSceneLoginStamp::createFromCCB();
  EXPECT_NE(nullptr, scene);
  if (scene) CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
  return scene;
}

void LoginStampTest::tapScreen() {
  testsupport::TouchSimulator().tap(
      CCPoint(devlayouts::LoginStampPoints::kScreenX, devlayouts::LoginStampPoints::kScreenY));
}

void LoginStampTest::finishTimeline() { testsupport::advanceSeconds(devlayouts::kLoginStampTimelineSeconds + 0.1f); }

CCTexture2D* LoginStampTest::texture(const std::string& image) {
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
}

}  // namespace stamptest
