// @file The produce play's item wipe and reward panel over fixture layouts: item pictures with
// their card frames, the next points, the timelines and what their ends tell the owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipe.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipeDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanel.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanelDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"

namespace {

using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Checks the two parts by the width of the pictures they show and by the timeline names they
// report. SetUp writes the images, the master rows and both layouts before it loads the parts,
// because loading reads the layouts from the bundle. The fixture is the delegate of both parts,
// and their ends go into the one list m_ends in the order they arrive. Tests start a timeline,
// step the time past its end and compare that list.
constexpr int kCardId = 77;  // a rose card of rarity sr

class ProduceRewardPartsTest : public popupstest::PopupsTest,
                               public CCBPartsProduceItemWipeDelegate,
                               public CCBPartsProduceRewardpanelDelegate {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // Each picture has its own width, so the width tells which one a sprite shows.
    writeImage("ui_dummy.png", 11, 11);
    // This is the frame expected for kCardId, whose rows below give attribute 1 and rarity type
    // 21. Its width of 33 differs from the placeholder's 11.
    writeImage("card_thumb_flame_rose_sr1.png", 33, 33);
    writeImage("reward_item.png", 44, 44);
    writeImage("present_item.png", 55, 55);
    // The tables must exist before rows go in. They also let card 999 be looked up in real tables
    // that simply hold no row for it.
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    insertRow("MCard", { { "cardId", std::to_string(kCardId) }, { "attribute", "1" } });
    insertRow("MCardEvolution", { { "cardId", std::to_string(kCardId) }, { "rarityType", "21" } });

    LayoutNode wipe("CCBPartsProduceItemWipe");
    wipe.child(sprite("ccbSpritePresentItem")).child(sprite("ccbSpriteRewardItem")).child(
        sprite("ccbSpriteRewardItemFrame"));
    LayoutBuilder wipeLayout;
    // Each sequence lasts 0.5 s, so a step of 0.6 s passes its end.
    for (const char* name : { "Item", "yell", "omoideReward", "omoideRewardout" }) wipeLayout.sequence(name, 0.5f);
    wipeLayout.root(wipe).writeTo(m_files.bundle(), "CCBPartsProduceItemWipe.ccbi");

    LayoutNode panel("CCBPartsProduceRewardpanel");
    panel.child(popupstest::layouts::node("ccbNodeNextPoint")).child(popupstest::layouts::label("ccbLabelNextPt"));
    for (const char* name :
         { "ccbSpriteNextItem", "ccbSpriteGetItem", "ccbSpriteGetItemFrame", "ccbSpriteNextItemFrame" }) {
      panel.child(sprite(name));
    }
    LayoutBuilder panelLayout;
    for (const char* name : { "get_item_in", "get_item_out", "next_item_in", "next_item_out" }) {
      // The panel's timelines also last 0.5 s, so one step of 0.3 s stops inside them and a second
      // one passes the end.
      panelLayout.sequence(name, 0.5f);
    }
    panelLayout.root(panel).writeTo(m_files.bundle(), "CCBPartsProduceRewardpanel.ccbi");

    m_wipe = dynamic_cast<CCBPartsProduceItemWipe*>(
        Util::loadCustomParts("CCBPartsProduceItemWipe", CCBPartsProduceItemWipeBuilderLoader::loader()));
    m_panel = dynamic_cast<CCBPartsProduceRewardpanel*>(
        Util::loadCustomParts("CCBPartsProduceRewardpanel", CCBPartsProduceRewardpanelBuilderLoader::loader()));
    // Either part missing stops the setup here, before the scene and the delegate calls use the
    // pointers.
    ASSERT_NE(nullptr, m_wipe);
    ASSERT_NE(nullptr, m_panel);
    scene()->addChild(m_wipe);
    scene()->addChild(m_panel);
    m_wipe->setDelegate(this);
    m_panel->setDelegate(this);
  }
  // The name is stored as a std::string, so the list does not depend on the pointer after the
  // callback returns. The part is not recorded, so a test that ran both parts could not tell their
  // ends apart.
  void endItemWipeAnimation(CCBPartsProduceItemWipe* /*part*/, const char* name) override { m_ends.push_back(name); }
  void endRewardPanelAnimation(CCBPartsProduceRewardpanel* /*part*/, const char* name) override {
    m_ends.push_back(name);
  }
  // Reads the texture rectangle and not the node's size, since the rectangle follows the picture
  // that is set.
  static float width(CCSprite* sprite) { return sprite->getTextureRect().size.width; }

  CCBPartsProduceItemWipe* m_wipe { nullptr };
  CCBPartsProduceRewardpanel* m_panel { nullptr };
  std::vector<std::string> m_ends;
};

// Each case sets the same item picture with another card id and expects width 44 for the item. The
// frame is 11 for id 0, 33 for card 77 and 11 again for 999.
TEST_F(ProduceRewardPartsTest, ItemPicturesTakeTheirCardsFrameOrThePlaceholder) {
  struct Case {
    int cardId;
    float frame;
  };
  // Not a card, a card with its frame, a card without master rows.
  for (const Case& c : { Case { 0, 11 }, Case { kCardId, 33 }, Case { 999, 11 } }) {
    // Adds the card id to a failure message, as all three cases share the same checks.
    SCOPED_TRACE(c.cardId);
    m_wipe->setRewardItemImage("present_item.png", 0);  // another picture first, so each case shows a change
    m_wipe->setRewardItemImage("reward_item.png", c.cardId);
    EXPECT_FLOAT_EQ(44, width(m_wipe->getRewardItem()));
    EXPECT_FLOAT_EQ(c.frame, width(m_wipe->getRewardItemFrame()));
    // The panel is not reset between cases, so its frame has to go from 33 back to 11 when 999
    // follows 77. A frame left over from the card before would fail here.
    m_panel->setGetItemImage("reward_item.png", c.cardId);
    EXPECT_FLOAT_EQ(44, width(m_panel->getGetItem()));
    EXPECT_FLOAT_EQ(c.frame, width(m_panel->getGetItemFrame()));
    m_panel->setNextItemImage("reward_item.png", c.cardId);
    EXPECT_FLOAT_EQ(44, width(m_panel->getNextItem()));
    EXPECT_FLOAT_EQ(c.frame, width(m_panel->getNextItemFrame()));
  }
  m_wipe->setPresentItemImage("present_item.png");
  EXPECT_FLOAT_EQ(55, width(m_wipe->getPresentItem()));
}

// The 0.6 s step lets each 0.5 s timeline end before the next one starts. The list is compared
// once at the end, which checks the order, that each name came once, and that index 7 added
// nothing.
TEST_F(ProduceRewardPartsTest, WipeTimelinesEndAtTheOwner) {
  m_wipe->playAnimation(CCBPartsProduceItemWipe::kOmoideReward);
  EXPECT_STREQ("omoideReward", m_wipe->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.6f);
  m_wipe->playAnimation(CCBPartsProduceItemWipe::kYell);
  testsupport::advanceSeconds(0.6f);
  m_wipe->playAnimation(7);  // no such timeline: nothing plays, nothing ends
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ((std::vector<std::string> { "omoideReward", "yell" }), m_ends);
}

// The tag of the panel shows whether a timeline runs. At 0.3 s of 0.5 s it is still busy and no
// end has been told; at 0.6 s it is idle and the name has arrived.
TEST_F(ProduceRewardPartsTest, PanelIsBusyWhileATimelineRunsAndShowsTheNextPoints) {
  m_panel->setNextPoint(1500);
  // Wrapping the text in a std::string compares the characters; two plain char pointers would be
  // compared by address.
  EXPECT_EQ("1500pt", std::string(m_panel->getNextPointLabel()->getString()));
  EXPECT_EQ(CCBPartsProduceRewardpanel::kIdleTag, m_panel->getTag());
  m_panel->playAnimetion(CCBPartsProduceRewardpanel::kNextItemIn);
  EXPECT_STREQ("next_item_in", m_panel->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(CCBPartsProduceRewardpanel::kBusyTag, m_panel->getTag());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(CCBPartsProduceRewardpanel::kBusyTag, m_panel->getTag());
  EXPECT_TRUE(m_ends.empty());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(CCBPartsProduceRewardpanel::kIdleTag, m_panel->getTag());
  EXPECT_EQ((std::vector<std::string> { "next_item_in" }), m_ends);
}

}  // namespace
