// @file The fixture of the battle field parts.
#include "tests/pvp/PvpFieldTestKit.h"

#include <fstream>

#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/platform/jni/JavaBridge.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SpriteSheetFixture.h"

namespace pvpfieldtest {

testsupport::LayoutNode member(const std::string& className, const std::string& name, float x, float y) {
  testsupport::LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

void PvpFieldTest::SetUp() {
  PopupsTest::SetUp();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  adx2_initialize();
}

void PvpFieldTest::TearDown() {
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_finalize();
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
  PopupsTest::TearDown();
}

void PvpFieldTest::writeTimelineLayout(const std::string& name, const testsupport::LayoutNode& root,
                                       const std::vector<Timeline>& timelines,
                                       const std::vector<std::pair<int, std::pair<float, std::string>>>& callbacks,
                                       bool autoPlayFirst) const {
  testsupport::LayoutBuilder builder;
  for (const auto& timeline : timelines) builder.sequence(timeline.first, timeline.second);
  for (const auto& callback : callbacks)
    builder.callback(callback.first, callback.second.first, callback.second.second);
  if (autoPlayFirst) builder.autoPlay(0);
  builder.root(root);
  builder.writeTo(m_files.bundle(), name + ".ccbi");
}

void PvpFieldTest::writeDigitSheet(const std::string& sheet) const {
  std::vector<testsupport::SheetFrame> frames;
  for (int digit = 0; digit <= 9; ++digit) frames.push_back({ std::to_string(digit), digit * 20, 0, 18, 24 });
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), sheet, frames));
}

void PvpFieldTest::writeDownloaded(const std::string& name, const std::string& contents) const {
  std::ofstream(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name) << contents;
}

void PvpFieldTest::advance(float seconds) { testsupport::advanceSeconds(seconds); }

}  // namespace pvpfieldtest
