// @file The raise confirmation's line over the development layout: numbers for offense with the card's maximum, texts for a skill, and an unchanged line without after values.
#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseConfirmCell.h"
#include "data/master/card/MCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/MasterRows.h"

namespace {

void step(int raiseType, int raisePoint, int raiseValue, const char* name) {
  MRaiseCardPoint row;
  row.eventId = 7;
  row.cardId = 900;
  row.raiseType = raiseType;
  row.raisePoint = raisePoint;
  row.raiseValue = raiseValue;
  std::snprintf(row.raiseValueName, sizeof row.raiseValueName, "%s", name);
  testsupport::insertRow(row);
}

IUserRaiseCard card(int offensePoint, int skill1RangePoint) {
  IUserRaiseCard row {};
  row.eventId = 7;
  row.cardId = 900;
  row.offensePoint = offensePoint;
  row.skill1RangePoint = skill1RangePoint;
  return row;
}

class RaiseConfirmCellTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    testsupport::createMasterTable<MRaiseCardPoint>();
    testsupport::createMasterTable<MCard>();
    MCard master;
    master.cardId = 900;
    master.maxOffense = 1000;
    master.maxDefense = 800;
    testsupport::insertRow(master);
    step(1, 0, 0, "");
    step(1, 10, 50, "");
    step(3, 0, 1, "範囲Lv1");
    step(3, 10, 2, "範囲Lv2");
  }
  CCBPartsRaiseConfirmCell* openCell() {
    return dynamic_cast<CCBPartsRaiseConfirmCell*>(
        open("CCBPartsRaiseConfirmCell", CCBPartsRaiseConfirmCellBuilderLoader::loader()));
  }
};

TEST_F(RaiseConfirmCellTest, OffenseShowsNumbersAndASkillItsTexts) {
  const IUserRaiseCard before = card(0, 0);
  const IUserRaiseCard after = card(10, 10);
  CCBPartsRaiseConfirmCell* offense = openCell();
  ASSERT_NE(nullptr, offense);
  offense->setRaisePoint(&before, &after, 1);
  EXPECT_STREQ("・最大攻撃力", offense->getLabelRaiseType()->getString());
  EXPECT_TRUE(offense->getNumberView()->isVisible());
  EXPECT_FALSE(offense->getStringView()->isVisible());
  EXPECT_STREQ("1000", offense->getLabelNumberBefore()->getString());
  EXPECT_TRUE(offense->getNodeNumberChanged()->isVisible());
  EXPECT_STREQ("1050", offense->getLabelNumberAfter()->getString());
  EXPECT_EQ(CCBPartsRaiseConfirmCell::kNumberLineHeight, offense->getContentSize().height);

  CCBPartsRaiseConfirmCell* skill = openCell();
  ASSERT_NE(nullptr, skill);
  skill->setRaisePoint(&before, &after, 3);
  EXPECT_STREQ("・スキル範囲", skill->getLabelRaiseType()->getString());
  EXPECT_TRUE(skill->getStringView()->isVisible());
  EXPECT_STREQ("範囲Lv1", skill->getLabelStringBefore()->getString());
  EXPECT_STREQ("範囲Lv2", skill->getLabelStringAfter()->getString());
  EXPECT_EQ(CCBPartsRaiseConfirmCell::kStringLineHeight, skill->getContentSize().height);
}

TEST_F(RaiseConfirmCellTest, AnUnchangedLineHidesItsAfterValues) {
  const IUserRaiseCard same = card(10, 0);
  CCBPartsRaiseConfirmCell* skill = openCell();
  ASSERT_NE(nullptr, skill);
  skill->setRaisePoint(&same, &same, 3);
  EXPECT_FALSE(skill->getNodeStringChanged()->isVisible());
  EXPECT_FALSE(skill->getNodeNumberChanged()->isVisible());
  EXPECT_STREQ("範囲Lv1", skill->getLabelStringBefore()->getString());
  EXPECT_STREQ("", CCBPartsRaiseConfirmCell::raiseTypeText(11));
  EXPECT_STREQ("・サポートスキル威力", CCBPartsRaiseConfirmCell::raiseTypeText(10));
}

}  // namespace
