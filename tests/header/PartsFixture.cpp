// @file Fixture of the header and gauge tests.
#include "tests/header/PartsFixture.h"

#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/support/SceneTest.h"

namespace headertest {

// Gives each test a fresh running scene and an empty log, and lets it write layouts and read them
// back. write() stores a .ccbi file in the bundle, and load() reads it and attaches its root to
// the scene. The log is cleared last, so lines from starting the scene are not counted.
void PartsFixture::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  testsupport::resetScene();
  testsupport::startScene();
  engine::LogRecorder::getInstance()->clear();
}

void PartsFixture::TearDown() {
  testsupport::resetScene();
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

void PartsFixture::write(const std::string& name, const testsupport::LayoutBuilder& layout) {
  layout.writeTo(m_files.bundle(), name + ".ccbi");
}

CCNode* PartsFixture::load(const char* name, CCNodeLoader* loader) {
  CCNode* root = Util::loadCustomParts(name, loader);
  if (root) CCDirector::sharedDirector()->getRunningScene()->addChild(root);
  return root;
}

size_t PartsFixture::bindingErrors() {
  // Counts since the last clear(), so a test with several loads sees their sum.
  return engine::LogRecorder::getInstance()->countContaining("function:onAssignCCBMemberVariable");
}

}  // namespace headertest
