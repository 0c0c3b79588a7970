// @file The raise screen's parameter block over the development layout: its cells from the master rows, the locked double skill, automatic allocation, reset, the buttons' state and the totals it sends.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseParameters.h"
#include "data/master/card/MCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/event/MEvent.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/dicegame/RaiseRows.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

constexpr int kEvent = 7;
constexpr int kCard = 900;

void step(int raiseType, int raisePoint, int raiseValue) {
  dicetest::insertRaiseStep(kEvent, kCard, raiseType, raisePoint, raiseValue);
}

class RaiseParametersTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    storycatalog::CatalogSceneTest::SetUp();
    testsupport::createMasterTable<MRaiseCardPoint>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MEvent>();
    MCard card;
    card.cardId = kCard;
    card.maxOffense = 1000;
    card.maxDefense = 800;
    testsupport::insertRow(card);
    // Offense 0, 10 (+50), 30 (+120); defense 0, 10; the skill 0, 10 on both types; the double
    // skill from the copy handed out at raise level 10.
    step(1, 0, 0);
    step(1, 10, 50);
    step(1, 30, 120);
    step(2, 0, 0);
    step(2, 10, 40);
    for (int type : { 3, 4, 5, 6 }) {
      step(type, 0, 1);
      step(type, 10, 2);
    }
    dicetest::insertRaiseCopies(kEvent, kCard, 10, 2);
  }
  CCBPartsRaiseParameters* openBlock(int raiseLevel, bool inSession) {
    testsupport::insertRow(testsupport::eventRow(kEvent, 9, true, inSession ? -60 : -7200, inSession ? 3600 : -3600,
                                                 -7200, 7200));
    auto* block = dynamic_cast<CCBPartsRaiseParameters*>(
        open("CCBPartsRaiseParameters", CCBPartsRaiseParametersBuilderLoader::loader()));
    if (!block) return nullptr;
    IUserRaiseCard card {};
    card.eventId = kEvent;
    card.cardId = kCard;
    card.skill2RangePoint = 10;  // kept while the cell is locked
    block->setDiceGameData(card, raiseLevel, &m_totals);
    block->updateView();
    return block;
  }
  static std::vector<int> sent(const Work::ApiRequestDicegameRaiseCardEnhance& request) {
    return { request.offensePoint, request.defensePoint, request.skill1RangePoint, request.skill1EffectPoint,
             request.skill2RangePoint, request.skill2EffectPoint, request.supportSkill1RangePoint,
             request.supportSkill1EffectPoint, request.supportSkill2RangePoint, request.supportSkill2EffectPoint };
  }

  Work::RaiseAllocationTotals m_totals { 25, 0 };
};

TEST_F(RaiseParametersTest, TheCardsCellsShowAndTheDoubleSkillIsLockedBelowItsLevel) {
  CCBPartsRaiseParameters* block = openBlock(5, true);
  ASSERT_NE(nullptr, block);
  EXPECT_TRUE(block->getCell(CCBPartsRaiseParameters::kCellOffense)->isVisible());
  EXPECT_TRUE(block->getCell(CCBPartsRaiseParameters::kCellSkill2)->isVisible());
  EXPECT_FALSE(block->getCell(CCBPartsRaiseParameters::kCellSupportSkill1)->isVisible()) << "no steps";
  EXPECT_FALSE(block->getCell(CCBPartsRaiseParameters::kCellSupportSkill2)->isVisible());
  EXPECT_EQ(nullptr, block->rowOf(7));
  EXPECT_FLOAT_EQ(-260.0f, block->getCell(CCBPartsRaiseParameters::kCellSkill2)->getPositionY());
  EXPECT_FLOAT_EQ(340.0f, block->getBackground()->getContentSize().height);
  EXPECT_FLOAT_EQ(-260.0f, block->getButtonRow()->getPositionY());
  EXPECT_FLOAT_EQ(260.0f + 50.0f + 45.0f, block->getContentSize().height);

  CCBPartsRaiseCell* doubleSkill = block->getCell(CCBPartsRaiseParameters::kCellSkill2);
  EXPECT_TRUE(doubleSkill->getLockNode()->isVisible());
  EXPECT_STREQ("育成Lv10で解放", doubleSkill->getLockLabel()->getString());
  EXPECT_FALSE(block->getCell(CCBPartsRaiseParameters::kCellSkill1)->getLockNode()->isVisible());
  EXPECT_STREQ("1000", block->rowOf(1)->getLabelNumberBefore()->getString()) << "maxOffense + the step's value";
  EXPECT_STREQ("800", block->rowOf(2)->getLabelNumberBefore()->getString());

  // Nothing allocated: reset and decision are off; the event is in its period: the map is on.
  EXPECT_FALSE(block->getResetButton()->isEnabled());
  EXPECT_FALSE(block->getDecisionButton()->isEnabled());
  EXPECT_TRUE(block->getMapButton()->isEnabled());
  // The locked cell sends the card's own points, the support skills it lacks 0.
  EXPECT_EQ((std::vector<int> { 0, 0, 0, 0, 10, 0, 0, 0, 0, 0 }), sent(block->getEnhanceRequest()));
}

TEST_F(RaiseParametersTest, PlusAndAutomaticAllocationReachTheTotalsAndResetTakesThemBack) {
  CCBPartsRaiseParameters* block = openBlock(10, false);
  ASSERT_NE(nullptr, block);
  EXPECT_FALSE(block->getCell(CCBPartsRaiseParameters::kCellSkill2)->getLockNode()->isVisible());
  EXPECT_FALSE(block->getMapButton()->isEnabled()) << "after the event's period";

  testsupport::TouchSimulator().tap(block->rowOf(1)->getPlusButton());
  EXPECT_EQ(10, m_totals.allocated);
  EXPECT_TRUE(block->getResetButton()->isEnabled());
  EXPECT_TRUE(block->getDecisionButton()->isEnabled());
  EXPECT_STREQ("1050", block->rowOf(1)->getLabelNumberAfter()->getString());
  // 15 free: the next offense step (20) cannot be paid, a 10-point step still can.
  EXPECT_FALSE(block->rowOf(1)->getPlusButton()->isEnabled());
  EXPECT_TRUE(block->rowOf(3)->getPlusButton()->isEnabled());

  // Automatic, from nothing: equal steps of 10 go to skill range and power first; 5 points then
  // pay no further step (the double skill range is already at its top).
  block->pressedAuto(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(20, m_totals.allocated);
  EXPECT_EQ((std::vector<int> { 0, 0, 10, 10, 10, 0, 0, 0, 0, 0 }), sent(block->getEnhanceRequest()));
  const IUserRaiseCard after = block->getUserRaiseCard();
  EXPECT_EQ(kEvent, after.eventId);
  EXPECT_EQ(kCard, after.cardId);
  EXPECT_EQ(10, after.skill1EffectPoint);

  block->pressedReset(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(0, m_totals.allocated);
  EXPECT_EQ((std::vector<int> { 0, 0, 0, 0, 10, 0, 0, 0, 0, 0 }), sent(block->getEnhanceRequest()));
  EXPECT_FALSE(block->rowOf(3)->getNodeValueChanged()->isVisible());
  EXPECT_FALSE(block->getDecisionButton()->isEnabled());
}

}  // namespace
