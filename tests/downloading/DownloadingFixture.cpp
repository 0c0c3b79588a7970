// @file Fixture of the download-part and drama tests.
#include "tests/downloading/DownloadingFixture.h"

#include "Classes/core/Util.h"
#include "Classes/network/DataUpdateManager.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/support/SceneTest.h"

namespace downloadingtest {

// Gives each test a fresh running scene and an empty, silent log, and undoes this afterwards. The
// log is cleared after the scene has started, so start-up messages do not count in logged.
void DownloadingFixture::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  testsupport::resetScene();
  testsupport::startScene();
  engine::LogRecorder::getInstance()->clear();
}

void DownloadingFixture::TearDown() {
  // The scene goes first, so that its nodes are gone before the data update manager they may read
  // is released.
  testsupport::resetScene();
  Data::DataUpdateManager::releaseDataUpdateManager();
  engine::LogRecorder::getInstance()->clear();
  // The recorder is a singleton, so the echo turned off in SetUp would otherwise stay off for
  // later tests.
  engine::LogRecorder::getInstance()->setEcho(true);
}

void DownloadingFixture::write(const std::string& name, const testsupport::LayoutBuilder& layout) {
  layout.writeTo(m_files.bundle(), name + ".ccbi");
}

CCNode* DownloadingFixture::load(const char* name, CCNodeLoader* loader) {
  CCNode* root = Util::loadCustomParts(name, loader);
  if (root) CCDirector::sharedDirector()->getRunningScene()->addChild(root);
  return root;
}

size_t DownloadingFixture::logged(const std::string& fragment) {
  return engine::LogRecorder::getInstance()->countContaining(fragment);
}

}  // namespace downloadingtest
