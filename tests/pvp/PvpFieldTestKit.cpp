// @file The fixture of the battle field parts.
#include "tests/pvp/PvpFieldTestKit.h"

#include <fstream>

#include "Classes/ccb/parts/pvp/CCBPartsPvpThumb.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/platform/jni/JavaBridge.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SpriteSheetFixture.h"

namespace pvpfieldtest {

// Prepares what the battle field tests stand on: a fresh sound system, and layouts, digit sheets
// and downloads written as files into the sandbox. SetUp() and TearDown() wrap each test, because
// the sound manager and the sprite frame cache are shared objects that outlive it. The layout
// writers all go through writeTimelineLayout(), and this function makes the nodes that a part
// finds as its members. A test writes its layouts first, then creates the part, then moves time
// with advance().
testsupport::LayoutNode member(const std::string& className, const std::string& name, float x, float y) {
  testsupport::LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// The base fixture comes first, since the rest builds on it. The sound manager is reset before the
// sound library starts, and the Java VM is already handed over when adx2_initialize() runs.
void PvpFieldTest::SetUp() {
  PopupsTest::SetUp();
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  adx2_initialize();
}

// Undoes SetUp() from the inside out: the manager is reset while the sound library is still up,
// and the base fixture goes last. Without clearing the frame cache, a later test could find sprite
// frames of this one.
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
  // Sequences are added in list order, so the position in the list is the index that callbacks
  // use: { 1, { 0.1f, "ccbCallbackInvocateIn:" } } belongs to the second timeline.
  for (const auto& timeline : timelines) builder.sequence(timeline.first, timeline.second);
  for (const auto& callback : callbacks)
    builder.callback(callback.first, callback.second.first, callback.second.second);
  // Refers to the first sequence, so a caller asking for this must pass at least one timeline.
  if (autoPlayFirst) builder.autoPlay(0);
  builder.root(root);
  builder.writeTo(m_files.bundle(), name + ".ccbi");
}

void PvpFieldTest::writeDigitSheet(const std::string& sheet) const {
  std::vector<testsupport::SheetFrame> frames;
  // Places the digits 20 apart at a width of 18, which leaves a gap of 2 between neighbours; digit
  // 7 starts at 140.
  for (int digit = 0; digit <= 9; ++digit) frames.push_back({ std::to_string(digit), digit * 20, 0, 18, 24 });
  // A failed assertion here leaves only this helper; the calling test is marked as failed but runs
  // on.
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), sheet, frames));
}

void PvpFieldTest::writeDownloaded(const std::string& name, const std::string& contents) const {
  // The name is appended to the path as it is. The temporary stream closes at the end of the
  // statement, so the file is complete when this returns; an existing file is replaced.
  std::ofstream(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name) << contents;
}

std::vector<Timeline> thumbTimelines() {
  std::vector<Timeline> timelines;
  // Two sides with 13 names give 26 timelines, such as "Player_Damage"; the six below have no
  // side, which makes 32. A side-specific name added here appears for both sides.
  for (const char* side : { "Player_", "Enemy_" }) {
    for (const char* name : { "Damage", "Heal", "AtkUp", "AtkDown", "DefUp", "DefDown", "AtkDefUp", "AtkDefDown",
                              "Counter", "Skill_Attack", "SuperCooperation", "Normal_Attack", "linkageEffect" }) {
      timelines.push_back({ side + std::string(name), kThumbTimeline });
    }
  }
  for (const char* name : { "kizetu_Grayout", "GrayOut", "Normal_Thumb", "BonusCutin_Thumb", "Poison", "Regene" }) {
    timelines.push_back({ name, kThumbTimeline });
  }
  return timelines;
}

void PvpFieldTest::writeThumbLayouts() const {
  using testsupport::LayoutNode;
  LayoutNode counter("CCBPartsPvpDamageCount");
  // The same list of eight sprites goes into the damage and the heal counter, so a change to it
  // affects both.
  LayoutNode list = member("CCNode", "damageList_");
  for (int place = 1; place <= 8; ++place) list.child(member("CCSprite", "ccbSprite" + std::to_string(place) + "_"));
  writeTimelineLayout("CCBPartsPvpDamageCount", counter.child(list), { { "Default Timeline", 0.1f } });
  LayoutNode heal("CCBPartsPvpHealCount");
  writeTimelineLayout("CCBPartsPvpHealCount", heal.child(list), { { "Default Timeline", 0.1f } });
  LayoutNode badge("CCBPartsPvpThumbStatusBadge");
  badge.contentSize(20, 20)
      .child(member("CCSprite", "ccbSpriteBadge_"))
      .child(member("CCSprite", "ccbSpriteCross_"))
      .child(member("CCSprite", "ccbSpriteNumber_"));
  writeTimelineLayout("CCBPartsPvpThumbStatusBadge", badge,
                      { { "Default Timeline", 0.1f }, { "CureSuccess", 0.4f }, { "CureFailed", 0.4f } });
  // These run 0.2 s, shorter than the 0.3 s of the card's own timelines, so an effect ends before
  // the reaction it goes with.
  for (const char* effect :
       { "CCBPartsEffectNormalAttack", "CCBPartsEffectHeal", "CCBPartsEffect_Poison_S1", "CCBPartsEffectCure" }) {
    writeTimelineLayout(effect, LayoutNode("CCNode"), { { "Default Timeline", 0.2f } });
  }
  // The gauge tests depend on this position: the enemy card moves the gauge in x and must keep the
  // 4 in y.
  LayoutNode gauge = member("CCSprite", "ccbHpGauge_", 10, 4);
  LayoutNode root(CCBPartsPvpThumb::kLayout);
  root.contentSize(100, 100)
      .child(member("CCNode", "ccNodeThumbShadow_"))
      .child(gauge)
      .child(member("CCNode", "ccbNodeBelovedMaxEffect_"))
      .child(testsupport::documentSubFile("ccbPartsPvpDamageCount_", "CCBPartsPvpDamageCount.ccb"))
      .child(member("CCSprite", "ccbCharaterThumbnail_"))
      .child(testsupport::documentSubFile("ccbPartsPvpHealCount_", "CCBPartsPvpHealCount.ccb"))
      .child(member("CCNode", "ccbPartsPvpDamageEffectSingle_"))
      .child(member("CCNode", "ccbKizunaBurst_").visible(false))
      .child(member("CCNode", "ccbNodeEffectParent_"))
      .child(member("CCLayerColor", "ccbLayerColorBlack_").visible(false))
      .child(member("CCNode", "ccbNodeStatusBadge_"))
      .child(LayoutNode("CCNode").tag(CCBPartsPvpThumb::kResultHolderTag))
      .child(LayoutNode("CCNode").tag(CCBPartsPvpThumb::kMarkHolderTag));
  writeTimelineLayout(CCBPartsPvpThumb::kLayout, root, thumbTimelines());
}

void PvpFieldTest::advance(float seconds) { testsupport::advanceSeconds(seconds); }

}  // namespace pvpfieldtest
