// @file The chat's reward item banner: the item picture, the card frame shown only for a card whose frame image exists, and finished timelines reported to the owner.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipe.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipeDelegate.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Keeps the reported timeline names in the order they arrive. Each name is copied into a string,
// so the list does not depend on how long the caller's pointer stays valid.
struct Ended : CCBPartsSchoolMapPlaceChatItemWipeDelegate {
  std::vector<std::string> names;
  void itemWipeAnimationEnded(const char* name) override { names.push_back(name); }
};

// Sets up one card for each outcome of the frame lookup, so that a case in the test is chosen by
// its card id alone.
class ChatItemWipeTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    LayoutNode root("CCBPartsSchoolMapPlaceChatItemWipe");
    root.child(layoutMember("CCSprite", "ccbSpriteRewardItem")).child(layoutMember("CCSprite", "ccbSpriteRewardItemFrame"));
    LayoutBuilder builder;
    // Both timelines last 0.3 seconds; the steps in the timeline test are chosen to run past that.
    builder.sequence("RewardIn", 0.3f).sequence("RewardOut", 0.3f);
    builder.root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapPlaceChatItemWipe.ccbi");
    // The frame written here is the one that card 2 resolves to. The frame for card 3 is left out
    // on purpose, which makes its lookup succeed by name and then fail on the file.
    for (const char* image : { "ui_dummy.png", "item_gold.png", "card_thumb_flame_lily_ssr1.png" }) {
      popupstest::writeImageTo(m_sandbox.bundle(), image, 8, 8);
    }
    // Both tables have to exist before the loop inserts into them.
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MCardEvolution>();
    // Card 2 has a frame image; card 3 names a frame nobody packaged; card 4 is outside the tables.
    for (auto [cardId, attribute, rarity] : { std::tuple<int, int, int> { 2, 2, 31 }, { 3, 1, 11 }, { 4, 4, 0 } }) {
      MCard card;
      card.cardId = cardId;
      card.attribute = attribute;
      testsupport::insertRow(card);
      // A card's frame depends on two tables, the attribute from the card and the rarity from its
      // evolution, so each card needs a row in both.
      MCardEvolution evolution;
      evolution.cardId = cardId;
      evolution.rarityType = rarity;
      testsupport::insertRow(evolution);
    }
  }
};

TEST_F(ChatItemWipeTest, TheFrameShowsOnlyForACardWithAFrameImage) {
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  struct Case {
    int cardId;
    bool frameShown;
    const char* frame;
  } cases[] = {
      { 0, false, nullptr },                             // an item, not a card
      { 2, true, "card_thumb_flame_lily_ssr1.png" },     // the first limit's frame of that card
      { 3, false, nullptr },                             // frame image missing
      { 4, false, nullptr },                             // card outside the frame tables
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardId);
    engine::RetainPtr<CCBPartsSchoolMapPlaceChatItemWipe> wipe(CCBPartsSchoolMapPlaceChatItemWipe::createFromCCB());
    ASSERT_NE(nullptr, wipe.get());
    // The frame is switched on first, so a hidden frame afterwards proves that setRewardItemImage
    // hid it and did not just leave it as it was.
    wipe->getRewardItemFrame()->setVisible(true);
    wipe->setRewardItemImage("item_gold.png", c.cardId);
    // Looking up a key does not load the image, so a missing texture means that it was never
    // loaded. Stopping here also keeps the next comparison from passing with null on both sides.
    ASSERT_NE(nullptr, cache->textureForKey("item_gold.png"));
    EXPECT_EQ(cache->textureForKey("item_gold.png"), wipe->getRewardItem()->getTexture());
    EXPECT_EQ(c.frameShown, wipe->getRewardItemFrame()->isVisible());
    // Cases without a frame have no file name to look up, so for them just the visibility is
    // compared.
    if (c.frame) {
      EXPECT_EQ(cache->textureForKey(c.frame), wipe->getRewardItemFrame()->getTexture());
    }
  }
  // The message carries the card id, so this counts card 4 alone: it is logged once, and the call
  // still returns with the frame hidden.
  EXPECT_EQ(1u, logged("Assert failed: getCardFramePath cardId = 4"));
}

TEST_F(ChatItemWipeTest, FinishedTimelinesGoToTheOwner) {
  engine::RetainPtr<CCBPartsSchoolMapPlaceChatItemWipe> wipe(CCBPartsSchoolMapPlaceChatItemWipe::createFromCCB());
  Ended ended;
  wipe->setDelegate(&ended);
  // The banner has to be on the running scene, or stepping frames would not move its timelines
  // forward.
  CCDirector::sharedDirector()->getRunningScene()->addChild(wipe.get());
  wipe->playAnimation("RewardIn");
  // A step of 0.4 seconds carries the 0.3 second timeline past its end, so that its name is
  // reported before the next one starts.
  testsupport::advanceSeconds(0.4f);
  wipe->playAnimation("RewardOut");
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ((std::vector<std::string> { "RewardIn", "RewardOut" }), ended.names);
  // The listener is declared after the banner and is therefore destroyed first. Clearing the
  // delegate makes sure the banner never holds a pointer to a dead object.
  wipe->setDelegate(nullptr);
  wipe->removeFromParent();
}

}  // namespace
}  // namespace schoolmaptest
