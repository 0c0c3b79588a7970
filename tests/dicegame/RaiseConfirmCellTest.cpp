// @file The raise confirmation over the development layouts: its lines (numbers for offense with the card's maximum, texts for a skill, an unchanged line without after values) and the popup content that stacks them.
#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseConfirm.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseConfirmCell.h"
#include "engine/ui/CCScale9Sprite.h"
#include "data/master/card/MCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/MasterRows.h"

namespace {

// Feeds the confirmation from master rows and two copies of a user's card, one before and one
// after the raise. A line looks up the step for each card's points in one raise type, shows it as
// number or text and sets its own height. The popup content makes a line for each type that has
// steps and sizes its backgrounds from their heights. The rows are therefore inserted in SetUp,
// before a cell or popup is filled.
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

// Sets the points of types 1 and 3; the braces leave the other fields at zero.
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
    // The base of the offense line: a step's value is added to it, so 10 points show 1000 + 50.
    master.maxOffense = 1000;
    master.maxDefense = 800;
    testsupport::insertRow(master);
    // Only types 1 and 3 get steps, which is why the popup below has two lines and none for type
    // 2.
    step(1, 0, 0, "");
    step(1, 10, 50, "");
    step(3, 0, 1, "範囲Lv1");
    step(3, 10, 2, "範囲Lv2");
  }
  // Each call opens a new cell, so one test can fill several; null means the layout did not give
  // this class.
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
  // The type picks which points are compared: the offense points go from 0 to 10, giving 1000 and
  // 1050.
  offense->setRaisePoint(&before, &after, 1);
  EXPECT_STREQ("・最大攻撃力", offense->getLabelRaiseType()->getString());
  EXPECT_TRUE(offense->getNumberView()->isVisible());
  EXPECT_FALSE(offense->getStringView()->isVisible());
  EXPECT_STREQ("1000", offense->getLabelNumberBefore()->getString());
  EXPECT_TRUE(offense->getNodeNumberChanged()->isVisible());
  EXPECT_STREQ("1050", offense->getLabelNumberAfter()->getString());
  // The line sets its own content size to suit its view, and the popup's height depends on it.
  EXPECT_EQ(CCBPartsRaiseConfirmCell::kNumberLineHeight, offense->getContentSize().height);

  CCBPartsRaiseConfirmCell* skill = openCell();
  ASSERT_NE(nullptr, skill);
  // The same two cards read for type 3: range points 0 and 10 find the two named steps, and the
  // text view replaces the number view.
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
  // One card serves as both before and after, so the points cannot differ. The 10 offense points
  // do not matter to a type 3 line.
  skill->setRaisePoint(&same, &same, 3);
  EXPECT_FALSE(skill->getNodeStringChanged()->isVisible());
  EXPECT_FALSE(skill->getNodeNumberChanged()->isVisible());
  EXPECT_STREQ("範囲Lv1", skill->getLabelStringBefore()->getString());
  // A type past the last one gives an empty text and not null, so the result can go straight to a
  // label. Type 10 is the last with a text.
  EXPECT_STREQ("", CCBPartsRaiseConfirmCell::raiseTypeText(11));
  EXPECT_STREQ("・サポートスキル威力", CCBPartsRaiseConfirmCell::raiseTypeText(10));
}

// The card has offense (25 high) and skill range (75 high) steps.
TEST_F(RaiseConfirmCellTest, TheConfirmationStacksOneLinePerTypeAndGrowsWithThem) {
  Data::DiceGameData record;
  // Shown as it stands: the label reads 25 although the raise being confirmed takes 10 points.
  record.raiseCardTop.iuserDicegame.raisePoint = 25;
  record.raiseCardTop.iuserRaiseCardList = { card(0, 0) };
  const IUserRaiseCard before = card(0, 0);
  const IUserRaiseCard after = card(10, 0);
  auto* confirm = dynamic_cast<CCBPartsDiceContainerRaiseConfirm*>(
      open("CCBPartsDiceContainerRaiseConfirm", CCBPartsDiceContainerRaiseConfirmBuilderLoader::loader()));
  ASSERT_NE(nullptr, confirm);
  // Type 3 has the same points before and after and still gets its line, because lines follow the
  // steps that exist and not the changes.
  confirm->createContainer(&before, &after, &record);
  EXPECT_STREQ("25", confirm->getLabelPoint()->getString());
  EXPECT_EQ(2, confirm->lineCount());
  // 10 of margin plus lines of 25 and 75 make 110. The container adds 80 to that, and its 190 is
  // also the root's position and the content height, so the three must change together.
  EXPECT_EQ(110.0f, confirm->getParameterBackground()->getContentSize().height);
  EXPECT_EQ(190.0f, confirm->getContainerBackground()->getContentSize().height);
  EXPECT_EQ(190.0f, confirm->getRoot()->getPositionY());
  EXPECT_EQ(190.0f, confirm->getContentSize().height);
  EXPECT_TRUE(confirm->isExist(1));
  EXPECT_TRUE(confirm->isExist(3));
  EXPECT_FALSE(confirm->isExist(2));

  // A card without steps: no lines, backgrounds of 10 and 90.
  IUserRaiseCard other = before;
  // No step rows exist for this card id, so only the fixed parts remain: 10, and 10 + 80 = 90.
  other.cardId = 901;
  auto* empty = dynamic_cast<CCBPartsDiceContainerRaiseConfirm*>(
      open("CCBPartsDiceContainerRaiseConfirm", CCBPartsDiceContainerRaiseConfirmBuilderLoader::loader()));
  ASSERT_NE(nullptr, empty);
  empty->createContainer(&other, &other, &record);
  EXPECT_EQ(0, empty->lineCount());
  EXPECT_EQ(10.0f, empty->getParameterBackground()->getContentSize().height);
  EXPECT_EQ(90.0f, empty->getContainerBackground()->getContentSize().height);
}

}  // namespace
