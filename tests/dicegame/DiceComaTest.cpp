// @file The piece on the dice board over fixture layouts: the event's piece image only when it is on the device, the step counter with the jump, and the emotion with its sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComaEmotion.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMoveCount.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/event/MEvent.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The first test spells this id out in the file name it expects,
// ui_sugoroku_event_piece_43_001.png, so the two have to change together.
constexpr int kEvent = 43;
constexpr int kDicegameEventType = 9;

// Pads the number to two digits, so 3 gives event_sugoroku_nokoriNumber_03.png. The sheet and the
// check both build their names here and therefore cannot drift apart.
std::string counterFrame(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "event_sugoroku_nokoriNumber_%02d.png", n);
  return name;
}

// A null manager or a manager with no running timeline gives an empty string. A std::string must
// not be built from a null pointer, and an empty result makes the comparison fail with readable
// text.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

class DiceComaTest : public popupstest::PopupsTest {
 protected:
  // Lays down the sheet, the two sub-layouts, the picture and the piece's own layout, so that they
  // are in place before open() loads the piece. The sub-layouts are referred to with the ending
  // .ccb but written as .ccbi.
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    // createFromCCB() is given no event id, so this row is what ties the piece to event 43.
    testsupport::insertRow(testsupport::eventRow(kEvent, kDicegameEventType, true, -60, 3600, -60, 7200));
    // Only the frames for 3 and 5 exist, because the counter test passes 2 and 4 and expects one
    // more each time. A failed ASSERT in SetUp also keeps the test body from running.
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material",
                                              { { "a", 0, 0, 20, 30, "{0,0}", counterFrame(3) },
                                                { "b", 20, 0, 20, 30, "{0,0}", counterFrame(5) } }));
    writeCounterLayout();
    writeEmotionLayout();
    // This picture is 30 by 30 and the downloaded one 40 by 50, so the sprite's size alone tells
    // which of them is shown.
    writeImage("piece_layout.png", 30, 30);
    LayoutNode root(CCBPartsDiceComa::kLayout);
    root.contentSize(60, 80)
        .child(LayoutNode("CCSprite")
                   .member("ccbSpriteComa_", kCCBTargetTypeDocumentRoot)
                   .propSpriteFrame("displayFrame", "", "piece_layout.png"))
        .child(testsupport::documentMember("CCNode", "ccbNodeMinicharaMoji_"))
        .child(testsupport::documentSubFile("ccbPartsDiceMoveCount_", std::string(CCBPartsDiceMoveCount::kLayout) + ".ccb"))
        .child(testsupport::documentSubFile("ccbPartsDiceComaEmotion_", std::string(CCBPartsDiceComaEmotion::kLayout) + ".ccb"));
    LayoutBuilder builder;
    // These tests step no frames, so a timeline that a call starts is still the running one when
    // it is read.
    builder.sequence(CCBPartsDiceComa::kJumpTimeline, 0.3f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceComa::kLayout) + ".ccbi");
  }

  // The number sprite gets no frame in the layout, so a frame found on it later was set by the
  // counter's code. The three timeline names are the ones the counter test reads back.
  void writeCounterLayout() const {
    LayoutNode root(CCBPartsDiceMoveCount::kLayout);
    root.contentSize(40, 40).child(testsupport::documentMember("CCSprite", "ccbSpriteMoveNumber_"));
    LayoutBuilder builder;
    builder.sequence("moveIn", 0.3f).sequence("moveLoop", 0.3f).sequence("moveOut", 0.3f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMoveCount::kLayout) + ".ccbi");
  }

  // Both names are needed: showEmotion(true) is expected to run Heart and showEmotion(false)
  // Cranky.
  void writeEmotionLayout() const {
    LayoutNode root(CCBPartsDiceComaEmotion::kLayout);
    root.contentSize(30, 30);
    LayoutBuilder builder;
    builder.sequence("Heart", 0.5f).sequence("Cranky", 0.5f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceComaEmotion::kLayout) + ".ccbi");
  }

  // The event's piece image among the downloaded files, as a real picture.
  void downloadPieceImage() const {
    const std::string name = CCBPartsDiceComa::pieceImage(kEvent);
    writeImage(name, 40, 50);
    // The picture is written to the bundle first and copied from there. The default path is joined
    // to the name without a slash, so it has to end in one. Without overwrite_existing, copy_file
    // would report an error if the target were already there.
    std::filesystem::copy_file(m_files.bundlePath() + "/" + name,
                               Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  CCBPartsDiceComa* open() {
    CCBPartsDiceComa* coma = CCBPartsDiceComa::createFromCCB();
    // A fatal ASSERT cannot be used in a function that returns a value, so a null piece is
    // reported here and handed on for the caller to assert.
    EXPECT_NE(nullptr, coma);
    if (coma) scene()->addChild(coma);
    return coma;
  }
};

TEST_F(DiceComaTest, ThePieceImageOfTheRunningEventReplacesTheLayoutsOnlyWhenPresent) {
  EXPECT_EQ("ui_sugoroku_event_piece_43_001.png", CCBPartsDiceComa::pieceImage(kEvent));
  // This piece has to be opened before the download, while only the layout's picture exists. It
  // stays in the scene, which keeps its texture alive for the pointer comparison with the second
  // piece.
  CCBPartsDiceComa* without = open();
  ASSERT_NE(nullptr, without);
  ASSERT_NE(nullptr, without->getSpriteComa());
  CCTexture2D* layoutImage = without->getSpriteComa()->getTexture();
  ASSERT_NE(nullptr, layoutImage);
  EXPECT_FLOAT_EQ(30.0f, without->getSpriteComa()->getContentSize().width);

  downloadPieceImage();
  CCBPartsDiceComa* with = open();
  ASSERT_NE(nullptr, with);
  EXPECT_NE(layoutImage, with->getSpriteComa()->getTexture());
  EXPECT_FLOAT_EQ(40.0f, with->getSpriteComa()->getContentSize().width);
  EXPECT_FLOAT_EQ(50.0f, with->getSpriteComa()->getContentSize().height);
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(DiceComaTest, TheCounterShowsOneMoreWhileThePieceJumps) {
  CCBPartsDiceComa* coma = open();
  ASSERT_NE(nullptr, coma);
  ASSERT_NE(nullptr, coma->getMoveCount());
  CCSprite* number = coma->getMoveCount()->getSpriteMoveNumber();
  ASSERT_NE(nullptr, number);
  // A frame missing from the cache counts as not shown, so an unloaded sheet fails the test
  // instead of passing it.
  auto shows = [number](int n) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(counterFrame(n).c_str());
    return frame && number->isFrameDisplayed(frame);
  };

  // The counter shows the passed number plus one: 2 gives frame 03, and the update with 4 below
  // gives frame 05.
  coma->startMoveCount(2);
  EXPECT_TRUE(shows(3));
  EXPECT_EQ("moveIn", running(coma->getMoveCount()->getAnimationManager()));
  EXPECT_EQ(CCBPartsDiceComa::kJumpTimeline, running(coma->getAnimationManager()));

  // An update moves the counter from moveIn to moveLoop, while the piece's own timeline is again
  // expected to be the jump.
  coma->updateMoveCount(4);
  EXPECT_TRUE(shows(5));
  EXPECT_EQ("moveLoop", running(coma->getMoveCount()->getAnimationManager()));
  EXPECT_EQ(CCBPartsDiceComa::kJumpTimeline, running(coma->getAnimationManager()));

  coma->endMoveCount();
  EXPECT_EQ("moveOut", running(coma->getMoveCount()->getAnimationManager()));
}

TEST_F(DiceComaTest, TheEmotionPlaysItsSoundAndBubble) {
  CCBPartsDiceComa* coma = open();
  ASSERT_NE(nullptr, coma);
  ASSERT_NE(nullptr, coma->getEmotion());
  for (bool success : { true, false }) {
    // The recorded sounds are emptied on each pass, since the comparison is with a list of exactly
    // one. A sound left from the first pass, or one played twice, would fail it.
    clearEffects();
    coma->showEmotion(success);
    EXPECT_EQ(std::vector<std::string> { CCBPartsDiceComa::kEmotionSound }, effects());
    EXPECT_EQ(success ? "Heart" : "Cranky", running(coma->getEmotion()->getAnimationManager()));
  }
}

}  // namespace
