// @file The story's standing characters: placement, the speaker's emphasis, motions, emotion marks and fades.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/novel/CCBPartsCharaMotion.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelWideUse.h"
#include "Classes/ccb/parts/novel/CCNovelChara.h"
#include "Classes/ccb/scene/novelScript/NovelCharacterManager.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/local/DeviceRowWriter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// Runs the character manager on a small made-up world: a sprite sheet, three layout files and a
// stand-image table in a temporary folder. SetUp() writes these, addStandImage() optionally adds a
// row, and startStage() builds the scene and manager; a row has to be in place before
// createSprite(), which applies its shift. The tests then give orders by character id, let time
// pass with advanceSeconds() and read the motion part, the node that carries a character on the
// stage. Expected positions follow from the sizes and distances written into the fixture's own
// files, so the two must change together.
constexpr const char* kSheet = "charaid001_seifuku_pose1_sprite";
// The body frame of the sheet is 100 × 200 points.
constexpr float kHalfHeight = 100.0f;

// Builds a node that the layout's root object receives as a member. The name has to match the one
// the root's class asks for.
LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// The manager reports the end of a fade-out through this virtual method, so overriding it lets a
// test count the notices.
class CountingManager : public NovelCharacterManager {
 public:
  void fadOutChara(int charaId) override {
    ++fadeOuts;
    // The base call must stay: it carries out the deletion that follows a fade.
    NovelCharacterManager::fadOutChara(charaId);
  }
  int fadeOuts { 0 };
};

class NovelCharaTest : public testsupport::QuietSceneTest {
 protected:
  // The order matters: the database folder is set before sharedDB() is first used, so the database
  // opens in the temporary folder. The table starts empty, which means no shift unless a test adds
  // a row.
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    Data::DatabaseSettings::setFolder(m_files->writablePath());
    const Data::TableLayout& layout = Data::MasterRowLayout<MCharacterStandImage>::get();
    std::string columns;
    // Builds a quoted list such as "a", "b" from the layout itself, so the table's columns follow
    // the fields of the row type.
    for (const auto& field : layout.fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
    // A failed assertion here leaves SetUp() early, and the test body is then skipped.
    ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString("CREATE TABLE \"" + layout.table() + "\" (" + columns + ")"));
    writeSheet();
    writeLayouts();
  }
  // Undoes SetUp() from the inside out. The manager goes before the scene whose nodes it was
  // given, and the data singletons go before the temporary folder that holds their database.
  void TearDown() override {
    m_manager.reset();
    testsupport::resetScene();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    testsupport::destroyDataSingletons();
    Data::DatabaseSettings::resetToDefaults();
    m_files.reset();
    QuietSceneTest::TearDown();
  }

  // Adds the one row that goes with kSheet. centreX is a fraction of the body's width, where 0.5
  // means centred and gives no shift; the emotion values are an offset in points.
  void addStandImage(float centreX, int emotionX = 0, int emotionY = 0) {
    MCharacterStandImage row;
    row.characterId = 1;
    row.costumeType = 1;
    row.poseType = 1;
    std::string(kSheet).copy(row.imagePath, sizeof row.imagePath - 1);
    row.headOffsetX = centreX;
    row.headOffsetY = 0.5f;
    row.emotionX = emotionX;
    row.emotionY = emotionY;
    const Data::TableLayout& layout = Data::MasterRowLayout<MCharacterStandImage>::get();
    // The row is written as column texts taken from the same layout that made the table, so names
    // and order agree.
    ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(
                     layout.table(), {}, Data::DeviceRowWriter::textsOf(layout, &row, Data::NumberText::Signed)));
  }

  // A fresh scene of that frame, with a layer and a stage, and the manager over them.
  void startStage(CCSize frame = CCSize(640, 960), CCSize design = CCSize(320, 480)) {
    // The old manager goes first, since it was given nodes of the scene that is about to be
    // cleared. This lets one test call startStage() repeatedly.
    m_manager.reset();
    testsupport::resetScene();
    CCScene* running = testsupport::startScene(nullptr, frame, design);
    m_layer = CCNode::create();
    m_stage = CCNode::create();
    running->addChild(m_layer);
    running->addChild(m_stage);
    m_manager = std::make_unique<CountingManager>();
    m_manager->init(m_layer, m_stage);
  }

  // Gives null for an unknown id, also once a character has been deleted. A test that needs the
  // part after that has to hold it itself.
  CCNovelChara::Motion* motion(int id) const {
    CCNovelChara* chara = m_manager->getChara(id);
    return chara ? chara->getMotion() : nullptr;
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<CountingManager> m_manager;
  // Both are plain pointers owned by the running scene. They are valid from startStage() until the
  // scene is reset.
  CCNode* m_layer { nullptr };
  CCNode* m_stage { nullptr };

 private:
  void writeSheet() {
    // The numbers are x, y, width and height in the sheet. The body's height of 200 is what
    // kHalfHeight halves, and its width of 100 enters the expected shift.
    testsupport::writeSpriteSheet(m_files->bundle(), kSheet,
                                  { { "stand", 0, 0, 100, 200 },
                                    { "normal", 100, 0, 40, 40 },
                                    { "normal_eye", 140, 0, 30, 10 },
                                    { "close_eye", 140, 80, 30, 10 } });
  }

  void writeLayouts() {
    LayoutNode chara("CCBPartsSSCharaBase");
    chara.child(member("CCNode", "ccbCharaNode")
                    .child(member("CCSprite", "ccbSpriteBody"))
                    .child(member("CCSprite", "ccbSpriteFace"))
                    .child(member("CCSprite", "ccbSpriteEye"))
                    .child(member("CCSprite", "ccbSpriteEyeClose"))
                    .child(member("CCSprite", "ccbSpriteFaceFront"))
                    .child(member("CCNode", "ccbNodeMask")))
        .child(member("CCNode", "ccbTiming1Node"))
        .child(member("CCNode", "ccbTiming2Node"));
    // "idle" exists here and in the motion part, but "eyeloop" only here, which is what lets a
    // test tell where a timeline was looked up.
    LayoutBuilder().sequence("eyeloop", 1.0f).sequence("idle", 1.0f).root(chara).writeTo(m_files->bundle(),
                                                                                        "CCBPartsSSCharaBase.ccbi");
    // The motion part: "CenterToLeft" slides the inner node 160 points left in 0.3 s.
    LayoutNode node = member("CCNode", "ccbCharaNode");
    // The first argument is the sequence's number, counted from 0 in the order of the sequence()
    // calls below: idle, CenterToLeft, CenterToRight. Reordering those calls would attach the
    // slides to the wrong names.
    node.animate(1, "position", kCCBPropTypePosition,
                 { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(0.3f, -160, 0) });
    node.animate(2, "position", kCCBPropTypePosition,
                 { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(0.3f, 160, 0) });
    // Idle puts the inner node back at 0. Once the part itself has taken over the slide's
    // distance, a node left at -160 would show the character moved twice.
    node.animate(0, "position", kCCBPropTypePosition, { LayoutKeyframe::point(0, 0, 0) });
    LayoutNode motion("CCBPartsCharaMotion");
    motion.child(node);
    LayoutBuilder()
        .sequence("idle", 1.0f)
        .sequence("CenterToLeft", 0.3f)
        .sequence("CenterToRight", 0.3f)
        .root(motion)
        .writeTo(m_files->bundle(), "CCBPartsCharaMotion.ccbi");
    // Each mark timeline lasts 0.5 s, so a test has to step a little longer to see the mark go.
    LayoutNode mark("CCBPartsNovelWideUse");
    mark.child(LayoutNode("CCSprite"));
    LayoutBuilder().sequence("surprise", 0.5f).sequence("angry", 0.5f).root(mark).writeTo(m_files->bundle(),
                                                                                         "CCBPartsEmotionWU.ccbi");
  }
};

TEST_F(NovelCharaTest, TheYComesFromTheScaleAloneAndTallScreensStandLower) {
  struct Case {
    CCSize frame, design;
    float scale;
    float base;
    float shift;
  };
  // The base is 90 up to a scale of 0.55 and falls by 450 per unit of scale to 0 at 0.75, then
  // stays there. At 0.6 that is 90 - 0.05 × 450 = 67.5. The tall screen's 32 is half of its 544 -
  // 480 extra points.
  const Case cases[] = {
    { CCSize(640, 960), CCSize(320, 480), 0.53f, 90, 0 },
    { CCSize(640, 960), CCSize(320, 480), 0.75f, 0, 0 },
    { CCSize(640, 960), CCSize(320, 480), 1.2f, 0, 0 },
    { CCSize(640, 960), CCSize(320, 480), 0.6f, 90 - 0.05f * 450, 0 },
    { CCSize(640, 1152), CCSize(320, 544), 0.53f, 90, 32 },
  };
  for (const Case& c : cases) {
    startStage(c.frame, c.design);
    // The y of 500 is passed to show that it has no effect.
    m_manager->createSprite(1, "seifuku", "1", 100, 500, c.scale, true);
    ASSERT_NE(nullptr, motion(1));
    // Half of the scaled body is added to the base: at 0.53 that is 90 + 53 = 143, and 143 - 32 =
    // 111 on the tall screen.
    EXPECT_NEAR(c.base + kHalfHeight * c.scale - c.shift, motion(1)->getPositionY(), 1e-3) << c.scale;
    EXPECT_FLOAT_EQ(100, motion(1)->getPositionX()) << "no stand-image row, no shift";
    EXPECT_EQ(CCNovelChara::kMotionZOrder, motion(1)->getZOrder());
    EXPECT_EQ(m_stage, motion(1)->getParent());
  }
}

TEST_F(NovelCharaTest, TheStandImageShiftAppliesOnTheFirstPlacementOnly) {
  addStandImage(0.6f);
  startStage();
  m_manager->createSprite(1, "seifuku", "1", 100, 0, 0.5f, true);
  // The centre lies 0.1 of the width right of the middle, so the part moves left by 0.1 × 100 ×
  // 0.5 = 5, to 95.
  const float shifted = 100 - 0.1f * 100 * 0.5f;
  EXPECT_NEAR(shifted, motion(1)->getPositionX(), 1e-3);
  m_manager->setVisible(1, true, 128, 1010);
  // Applying the shift again would give 90.
  EXPECT_NEAR(shifted, motion(1)->getPositionX(), 1e-3) << "a later placement keeps the x";
  EXPECT_EQ(1010, motion(1)->getZOrder());
  EXPECT_EQ(128, m_manager->getChara(1)->getCharaOpacity());
  // The id is 2 while the row belongs to character 1, so the row can only have been found through
  // the sheet's name.
  m_manager->createSprite(2, (std::string(kSheet) + ".png").c_str(), 100, 0, 0.5f, true);
  EXPECT_NEAR(shifted, motion(2)->getPositionX(), 1e-3) << "a sheet path finds the same row";
  EXPECT_EQ(kSheet, std::string(motion(2)->getChara()->getSheetName()));
}

TEST_F(NovelCharaTest, SpeakersInTurnStandInFront) {
  startStage();
  for (int id = 1; id <= 3; ++id) m_manager->createSprite(id, (std::string(kSheet) + ".png").c_str(), id * 50, 0, 0.53f, true);
  for (int id = 1; id <= 3; ++id) {
    // Each new speaker takes 1099 and pushes the earlier ones back by one, so after three turns
    // the order of speaking can be read from the z-orders.
    m_manager->setCurrentChara(id);
    // The change of size runs over time, so the scales are read after it has ended.
    testsupport::advanceSeconds(0.2f);
  }
  EXPECT_EQ(1099, motion(3)->getZOrder());
  EXPECT_EQ(1098, motion(2)->getZOrder());
  EXPECT_EQ(1097, motion(1)->getZOrder());
  EXPECT_NEAR(0.53f, motion(3)->getScale(), 1e-4);
  // Those not speaking are shown at 0.93 of the speaker's scale: 0.53 × 0.93 = 0.4929.
  EXPECT_NEAR(0.53f * 0.93f, motion(1)->getScale(), 1e-4);
  m_manager->setCurrentChara(9);  // unknown: nothing moves
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(1099, motion(3)->getZOrder());
  m_manager->setCurrentScale(0.6f);
  EXPECT_FLOAT_EQ(0.6f, m_manager->getCurrentScale());
  // The others' scale follows the new one at once: 0.6 × 0.93 = 0.558.
  EXPECT_FLOAT_EQ(0.558f, m_manager->getOthersScale());
  // With false the result holds without any time passing. Nobody speaks now, so the last speaker
  // drops to 1098 and to the others' scale.
  m_manager->clearCurrentChara(false);
  EXPECT_EQ(1098, motion(3)->getZOrder());
  EXPECT_NEAR(0.558f, motion(3)->getScale(), 1e-4);
}

TEST_F(NovelCharaTest, ASideMotionMovesThePartAtItsEndThenIdles) {
  startStage();
  m_manager->createSprite(1, "seifuku", "1", 100, 0, 0.5f, true);
  m_manager->playAnimation(1, "CenterToLeft");
  EXPECT_EQ("CenterToLeft", m_manager->getChara(1)->getRunningMotion());
  testsupport::advanceSeconds(0.4f);
  // The timeline moves the inner node by 160 in its own space; at a scale of 0.5 that is 80 on the
  // stage. When it ends, the part takes over the distance: 100 - 80 = 20.
  EXPECT_NEAR(100 - 160 * 0.5f, motion(1)->getPositionX(), 1e-3);
  EXPECT_STREQ("idle", motion(1)->getAnimationManager()->getRunningSequenceName());
  EXPECT_TRUE(m_manager->getChara(1)->getRunningMotion().empty());
  m_manager->playAnimation(1, "CenterToRight");
  // Finishing the pending motion means that its 80 points are added at once and not lost. Both
  // slides count, 20 + 80 + 80 = 180, though only 0.4 s pass.
  m_manager->playAnimation(1, "CenterToRight");  // the pending one is finished first
  testsupport::advanceSeconds(0.4f);
  EXPECT_NEAR(20 + 2 * 160 * 0.5f, motion(1)->getPositionX(), 1e-3);
  EXPECT_EQ(CCPoint(100 + 160 * 0.5f, motion(1)->getPositionY()), m_manager->getCharaPosition(1));
  // An unknown id gives the origin, so a caller cannot tell it from a character standing there.
  EXPECT_EQ(CCPoint(0, 0), m_manager->getCharaPosition(5));
}

TEST_F(NovelCharaTest, AnUnknownMotionShowsAMessageTitledWithItsName) {
  startStage();
  m_manager->createSprite(1, "seifuku", "1", 100, 0, 0.5f, true);
  m_manager->playAnimation(1, "dance");
  // The text says that the given animation does not exist. An unknown name leads to a message and
  // leaves the character standing.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("dance 指定したアニメーションがありません"));
  m_manager->playAnimation(1, "eyeloop");
  EXPECT_STREQ("eyeloop", motion(1)->getChara()->getAnimationManager()->getRunningSequenceName())
      << "a timeline of the inner character plays there";
  // A timeline of the inner character is not recorded as a running motion, so nothing is added to
  // the part's position when it ends.
  EXPECT_TRUE(m_manager->getChara(1)->getRunningMotion().empty());
}

TEST_F(NovelCharaTest, AnEmotionMarkStandsAtItsOffsetAndGoesWhenItEnds) {
  addStandImage(0.5f, 7, -3);
  startStage();
  m_manager->createSprite(1, "seifuku", "1", 100, 0, 0.5f, true);
  m_manager->playEmotion(1, "surprise", 10, 20);
  CCBPartsNovelWideUse* mark = nullptr;
  for (CCObject* child : *motion(1)->getChildren()) {
    if (auto* found = dynamic_cast<CCBPartsNovelWideUse*>(child)) mark = found;
  }
  ASSERT_NE(nullptr, mark);
  // The row's offset and the call's arguments are added: 7 + 10 = 17 and -3 + 20 = 17.
  EXPECT_EQ(CCPoint(17, 17), mark->getPosition());
  EXPECT_EQ("surprise", mark->getPlayingName());
  testsupport::advanceSeconds(0.6f);
  // The mark is gone by now, so the children are searched again and the pointer found above is not
  // used.
  for (CCObject* child : *motion(1)->getChildren()) EXPECT_EQ(nullptr, dynamic_cast<CCBPartsNovelWideUse*>(child));
}

TEST_F(NovelCharaTest, AFadeOutEndsInOneNoticeAndTheDeletion) {
  startStage();
  m_manager->createSprite(1, "seifuku", "1", 100, 0, 0.5f, true);
  // Lets the fade-in finish, so the fade-out below starts from full opacity.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(255, m_manager->getChara(1)->getCharaOpacity());
  EXPECT_EQ(255, motion(1)->getChara()->getOpacity());
  // Holds the part past its deletion; otherwise its parent could not be asked for afterwards.
  engine::RetainPtr<CCNode> part(motion(1));
  m_manager->removeSprite(1);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, m_manager->fadeOuts);
  EXPECT_EQ(nullptr, m_manager->getChara(1));
  EXPECT_EQ(nullptr, part->getParent());
  EXPECT_EQ(0u, m_layer->getChildrenCount());
  // None of these calls finds the character any more. They must return quietly, and the repeated
  // removal must not send a second notice.
  m_manager->removeSprite(1);
  m_manager->closeEye(1);
  m_manager->adjustPositionForNon4Inch(1);
  EXPECT_EQ(1, m_manager->fadeOuts);
}

TEST_F(NovelCharaTest, ACharacterAgainUnderItsIdReplacesTheOld) {
  startStage();
  m_manager->createSprite(1, "seifuku", "1", 100, 0, 0.5f, true);
  // The second createSprite() releases the old part, so it is held here to check that it left the
  // stage.
  engine::RetainPtr<CCNode> first(motion(1));
  m_manager->createSprite(1, "seifuku", "1", 60, 0, 0.5f, false);
  // No time has passed: a replacement removes the old part at once, without a fade. Otherwise two
  // parts would stand on the stage under one id.
  EXPECT_EQ(nullptr, first->getParent());
  EXPECT_EQ(1u, m_manager->count());
  EXPECT_FALSE(motion(1)->isVisible());
  m_manager->adjustPositionForNon4Inch(1);
  // The adjustment is read from the inner node, not from the part, whose own position comes from
  // the placement.
  EXPECT_EQ(CCPoint(0, -60), motion(1)->getCharaNode()->getPosition());
  // Deletes directly, with no fade to wait for, so count and stage are empty right after the call.
  m_manager->deleteSpriteAll();
  EXPECT_EQ(0u, m_manager->count());
  EXPECT_EQ(0u, m_stage->getChildrenCount());
}

}  // namespace
