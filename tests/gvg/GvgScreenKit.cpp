// @file The guild-battle screen tests' fixture.
#include "tests/gvg/GvgScreenKit.h"

#include <utility>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/scene/guild/GuildFeature.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "platform/JavaClassNames.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gvgtest {

// The fixture opens a real screen but records the scene changes that the screen then asks for.
// SetUp fills the device data and singletons and hooks both ways of changing scene; enter lets one
// id through by way of m_opening, and asked() hands over the rest. The hooks capture this fixture,
// so TearDown has to take them out before it is destroyed. Replies are set by request kind, which
// is turned into the path the loopback server answers on.
void GvgScreenTest::SetUp() {
  apitest::ApiTest::SetUp();
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  // The device holds every data version the answers announce, so no answer starts a download.
  for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                    Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
    ODLResourceVer row;
    row.resouceType = kind;
    row.version = 1000;
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLResourceVer(row);
  }
  SceneConst::destroyInstance();
  SceneConst::createInstance()->create();
  GuildManager::releaseManager();
  GvgManager::releaseManager();
  GuildFeature::registerFeature();
  GvgFeature::registerFeature();
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    if (id == m_opening) return false;
    m_asked.push_back(id);
    return true;
  });
  m_saved = Network::ClientPlatform::get();
  Network::ClientPlatform::get().changeSceneDirect = [this](int id) { m_asked.push_back(id); };
  testsupport::JavaCallRecorder& java = m_java.recorder();
  java.onStatic(kJavaBridgeClass, "initWebViewScene", "()V");
  java.onStatic(kJavaBridgeClass, "displayWebViewScene", "(IIII)V");
  java.onStatic(kJavaBridgeClass, "updateURLScene", "(Ljava/lang/String;)V");
  java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
  java.onStatic(kJavaBridgeClass, "removeWebViewScene", "()V");
  java.onStatic(kJavaBridgeClass, "setTouchEnable", "(Z)V");
  java.onStatic(kJavaBridgeClass, "setCommonIndicator", "(ZZ)V");
  java.onStatic(kJavaBridgeClass, "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V");
}

void GvgScreenTest::TearDown() {
  // The screen is replaced first and a frame is stepped, so that it leaves while the hooks,
  // managers and data are still there.
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  testsupport::advanceFrames(1);
  SceneManager::getInstance()->setInterceptHandler(nullptr);
  // Puts back the whole saved set of platform functions; the replaced changeSceneDirect would
  // otherwise keep pointing at a finished fixture.
  Network::ClientPlatform::get() = m_saved;
  GuildManager::releaseManager();
  GvgManager::releaseManager();
  Data::GameDataManager::sharedManager()->clearAll();
  apitest::ApiTest::TearDown();
  SceneConst::destroyInstance();
}

void GvgScreenTest::enter(int sceneId, float frameHeight) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // The design size is derived from the frame size, so the frame has to be set first.
  view->setFrameSize(640, frameHeight);
  const CCSize design = ScreenConst::designSizeFor(view->getFrameSize());
  view->setDesignResolutionSize(design.width, design.height, kResolutionShowAll);
  // Starting from home gives the scene manager a current scene to change from.
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(kHome));
  testsupport::advanceFrames(1);
  SceneManager::getInstance()->setCurrentSceneId(kHome);
  // The intercept handler passes this id alone. It goes back to 0 after the opening, so a later
  // request for the same screen is recorded like the others.
  m_opening = sceneId;
  SceneManager::getInstance()->changeScene(sceneId, true);
  testsupport::advanceSeconds(1.0f);
  m_opening = 0;
}

std::vector<int> GvgScreenTest::asked() {
  std::vector<int> out;
  // The swap leaves m_asked empty, so a second call without a tap in between returns nothing.
  out.swap(m_asked);
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  return out;
}

void GvgScreenTest::replyTo(int kind, const std::string& body) {
  m_server.setReply(pathOf(apiOf(kind)), testsupport::LoopbackReply::json(body));
}

size_t GvgScreenTest::sent(int kind) const { return m_server.sendCount(pathOf(apiOf(kind))); }

}  // namespace gvgtest
