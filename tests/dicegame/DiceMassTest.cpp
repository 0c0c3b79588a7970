// @file The dice board's squares over a fixture square layout: one class per kind read from the
// one layout, no part for an unknown kind, the bonus squares' badges.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassBranch.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassDiceChallenge.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGoal.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGrowth.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassItemGet.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassNone.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassNovel.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassRanking.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassStart.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The fixture writes the one layout file that createMass reads for every kind, so a test only has
// to pass a kind number. The member names must match the names the square classes bind, since the
// getters used below return what was bound.
class DiceMassTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    // Both bonus sprites show this picture from the layout, so each has a texture before any value
    // is set.
    writeImage("mass_layout.png", 10, 10);
    LayoutNode root(CCBPartsDiceMass::kLayout);
    root.contentSize(60, 40)
        .child(testsupport::documentMember("CCNode", "ccbNodeBG_"))
        .child(testsupport::documentMember("CCNode", "ccbNodeMass_"))
        .child(testsupport::documentMember("CCNode", "ccbNodeOver_"))
        .child(LayoutNode("CCSprite")
                   .member("ccbSpriteBonusRaisePoint_", kCCBTargetTypeDocumentRoot)
                   .propSpriteFrame("displayFrame", "", "mass_layout.png"))
        .child(LayoutNode("CCSprite")
                   .member("ccbSpriteBonusRankingPoint_", kCCBTargetTypeDocumentRoot)
                   .propSpriteFrame("displayFrame", "", "mass_layout.png"));
    // The file name is the kLayout constant plus ".ccbi", so the fixture follows the class if its
    // layout is renamed.
    LayoutBuilder builder;
    builder.root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMass::kLayout) + ".ccbi");
  }
};

TEST_F(DiceMassTest, EachKindReadsTheSquareLayoutAsItsOwnClass) {
  // The position in this table is the kind number: 0 is None, 1 is Growth, 2 is Ranking, and so on
  // to 8 for Goal. The loop indexes it up to kKindCount, so a new kind needs an entry here, in the
  // same order.
  const std::type_info* classes[] = {
    &typeid(CCBPartsDiceMassNone), &typeid(CCBPartsDiceMassGrowth), &typeid(CCBPartsDiceMassRanking),
    &typeid(CCBPartsDiceMassItemGet), &typeid(CCBPartsDiceMassDiceChallenge), &typeid(CCBPartsDiceMassBranch),
    &typeid(CCBPartsDiceMassNovel), &typeid(CCBPartsDiceMassStart), &typeid(CCBPartsDiceMassGoal),
  };
  for (int kind = 0; kind < CCBPartsDiceMass::kKindCount; ++kind) {
    CCBPartsDiceMass* mass = CCBPartsDiceMass::createMass(kind);
    // A fatal check, because the typeid of a dereferenced null pointer to a polymorphic class
    // would throw.
    ASSERT_NE(mass, nullptr) << kind;
    // On a dereferenced polymorphic object typeid gives the dynamic type, so the class has to
    // match exactly; a dynamic_cast would also accept a class derived from it.
    EXPECT_EQ(typeid(*mass), *classes[kind]) << kind;
    EXPECT_EQ(mass->kind(), kind);
    EXPECT_NE(mass->getNodeBG(), nullptr);
    EXPECT_NE(mass->getNodeMass(), nullptr);
    EXPECT_NE(mass->getNodeOver(), nullptr);
  }
  // 9 is one past the last kind and -1 is just below the first, so both ends of the range are
  // tried.
  EXPECT_EQ(CCBPartsDiceMass::createMass(9), nullptr);
  EXPECT_EQ(CCBPartsDiceMass::createMass(-1), nullptr);
}

TEST_F(DiceMassTest, BonusSquaresShowTheBadgeOfTheirValue) {
  // The number that ends each file name is the value passed to setEffectValue: 3 for the growth
  // square and 2 for the ranking square.
  writeImage("ui_sugoroku_event_mass_ikusei_3.png", 24, 24);
  writeImage("ui_sugoroku_event_mass_rankingpt_2.png", 26, 26);
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  auto* growth = dynamic_cast<CCBPartsDiceMassGrowth*>(CCBPartsDiceMass::createMass(1));
  ASSERT_NE(growth, nullptr);
  ASSERT_NE(growth->getSpriteBonus(), nullptr);
  growth->setEffectValue(3);
  // The comparison is between texture pointers, so it relies on the resource manager returning the
  // same texture when one name is asked for again.
  EXPECT_EQ(growth->getSpriteBonus()->getTexture(), resources->getDBTexture("ui_sugoroku_event_mass_ikusei_3.png", true));
  auto* ranking = dynamic_cast<CCBPartsDiceMassRanking*>(CCBPartsDiceMass::createMass(2));
  ASSERT_NE(ranking, nullptr);
  ranking->setEffectValue(2);
  EXPECT_EQ(ranking->getSpriteBonus()->getTexture(),
            resources->getDBTexture("ui_sugoroku_event_mass_rankingpt_2.png", true));
  // A value without a badge leaves the sprite as it was.
  CCTexture2D* before = ranking->getSpriteBonus()->getTexture();
  // No picture is written for 9, so the pointer must still be the one of badge 2.
  ranking->setEffectValue(9);
  EXPECT_EQ(ranking->getSpriteBonus()->getTexture(), before);
}

}  // namespace
