// @file The long-login info parts on their development layouts: the reward-list row and the next-day panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampCell.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampNext.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampPickup.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardFeature.h"
#include "data/master/card/MCardRarity.h"
#include "data/master/character/MCharacter.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "engine/base/CCArray.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/loginstamp/LongLoginStampTestKit.h"
#include "tools/dev-layouts/LongLoginStampDevLayouts.h"

namespace {

using devlayouts::LongLoginStampPoints;

// Builds each long-login info part from its development layout, fills it through setContent and
// reads the result back from its labels, images and child nodes. The fixture's SetUp writes the
// layouts into the sandbox bundle first, which is why createFromCCB can find them. The row and the
// next-day panel take their data straight from the arguments, while the pickup looks its card up
// in master tables that the test must fill beforehand. The last test needs none of this, as it
// calls a static text function.
class LongLoginStampPartsTest : public stamptest::LongLoginStampTest {};

// Every row belongs to card 600 and day 12, and that day is the number the cell's title is
// expected to show.
MStampcardRewardDetail detail(int internalNo, int rewardType, int rewardId, int count) {
  MStampcardRewardDetail row;
  row.stampcardId = 600;
  row.dayCount = 12;
  row.internalNo = internalNo;
  row.rewardType = rewardType;
  row.rewardId = rewardId;
  row.count = count;
  return row;
}

TEST_F(LongLoginStampPartsTest, ThreeRewardsSitAtTheirStepsCentredAndACardHasNoCount) {
  engine::RetainPtr<CCBPartsLongLoginStampCell> cell(CCBPartsLongLoginStampCell::createFromCCB());
  ASSERT_NE(cell.get(), nullptr);
  // The text height and the inner node's position must be read before setContent, because filling
  // the cell changes both and the growth is measured against them.
  const float textHeight = cell->getTextString()->getContentSize().height;
  const float innerY = cell->getVariant(1)->getChildren()->count() > 0
                           ? static_cast<CCNode*>(cell->getVariant(1)->getChildren()->objectAtIndex(0))->getPosition().y
                           : 0.0f;
  // The second argument picks the variant, here 1 for the body, and the third shows the achieved
  // image. The middle reward, of type 2 with id 0, ends up as a bare bullet with neither name nor
  // count, while the other two show theirs.
  cell->setContent({ detail(1, 11, 0, 3), detail(2, 2, 0, 1), detail(3, 12, 0, 5) }, 1, true);

  EXPECT_STREQ(cell->getTitleString()->getString(), "12回目");
  EXPECT_STREQ(cell->getTextString()->getString(), "・コイン ×3\n・\n・引換券 ×5");
  EXPECT_TRUE(cell->getAchievedImage()->isVisible());
  ASSERT_EQ(cell->getIconView()->getChildrenCount(), 1u);
  CCNode* row = static_cast<CCNode*>(cell->getIconView()->getChildren()->objectAtIndex(0));
  EXPECT_FLOAT_EQ(row->getContentSize().width, 160.0f);
  // The row is placed by its left edge, so half of the width left over in the icon view centres
  // it.
  EXPECT_FLOAT_EQ(row->getPosition().x, (LongLoginStampPoints::kIconViewWidth - 160.0f) / 2);
  ASSERT_EQ(row->getChildrenCount(), 3u);
  // The icons are 55 apart, with 25 before the first centre and 25 after the last: 135 + 25 gives
  // the row's width of 160.
  const float xs[] = { 25, 80, 135 };
  for (unsigned int i = 0; i < 3; ++i) {
    CCNode* icon = static_cast<CCNode*>(row->getChildren()->objectAtIndex(i));
    EXPECT_NE(dynamic_cast<CCBPartsLoginStampItem*>(icon), nullptr);
    EXPECT_FLOAT_EQ(icon->getPosition().x, xs[i]);
    EXPECT_FLOAT_EQ(icon->getPosition().y, 25.0f);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.7692308f);
  }
  // The body grows with its text, and the cell takes the body's size.
  const float grown = cell->getTextString()->getContentSize().height - textHeight;
  // Without this check the comparisons below would also pass for a cell that never grew, since
  // they only add the measured growth.
  EXPECT_GT(grown, 0.0f);
  EXPECT_FLOAT_EQ(cell->getVariant(1)->getContentSize().height, LongLoginStampPoints::kBodyHeight + grown);
  EXPECT_FLOAT_EQ(cell->getContentSize().height, LongLoginStampPoints::kBodyHeight + grown);
  CCNode* inner = static_cast<CCNode*>(cell->getVariant(1)->getChildren()->objectAtIndex(0));
  // The y axis points up, so the inner node has to rise by the growth to keep its distance from
  // the top of the taller body.
  EXPECT_FLOAT_EQ(inner->getPosition().y, innerY + grown);
  EXPECT_TRUE(cell->getVariant(1)->isVisible());
  EXPECT_FALSE(cell->getVariant(0)->isVisible());
  EXPECT_FALSE(cell->getVariant(2)->isVisible());
}

TEST_F(LongLoginStampPartsTest, EdgesShowTheirVariantAloneAndTakeItsSize) {
  // Types 0 and 2 are the edge variants; type 1, the body, is covered by the test above.
  for (int type : { 0, 2 }) {
    SCOPED_TRACE(type);
    engine::RetainPtr<CCBPartsLongLoginStampCell> cell(CCBPartsLongLoginStampCell::createFromCCB());
    ASSERT_NE(cell.get(), nullptr);
    cell->setContent({}, type, false);
    EXPECT_FLOAT_EQ(cell->getContentSize().height, LongLoginStampPoints::kEdgeHeight);
    // Checks all three variants for each type, so a body or an opposite edge left visible fails
    // too.
    for (int each : { 0, 1, 2 }) EXPECT_EQ(cell->getVariant(each)->isVisible(), each == type);
    EXPECT_EQ(cell->getIconView()->getChildrenCount(), 0u);
  }
}

TEST_F(LongLoginStampPartsTest, TheNextPanelsEmptyLinesHideAndTheOthersMoveDown) {
  struct Case {
    const char* description;
    const char* feature;
    const char* second;
    bool shown[3];
    float y[3];
  };
  constexpr float y1 = LongLoginStampPoints::kNextText1Y, y2 = LongLoginStampPoints::kNextText2Y,
                  y3 = LongLoginStampPoints::kNextText3Y;
  const Case cases[] = {
    { "only", "", "", { true, false, false }, { y1 - 16, y2 - 8, y3 } },
    { "one", "two", "", { true, true, false }, { y1 - 8, y2 - 8, y3 } },
    { "one", "two", "three", { true, true, true }, { y1, y2, y3 } },
    { "", "two", "three", { false, true, true }, { y1, y2, y3 } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.description) + "/" + c.feature + "/" + c.second);
    // A new panel for each case starts from the layout's positions, so the shifts of one case
    // cannot add to those of the next.
    engine::RetainPtr<CCBPartsLongLoginStampNext> next(CCBPartsLongLoginStampNext::createFromCCB());
    ASSERT_NE(next.get(), nullptr);
    ASSERT_NE(next->getItemImage(), nullptr);
    MStampcardReward row;
    // Going through "%s" keeps a percent sign in the text literal, and the size limit guarantees a
    // terminated field.
    std::snprintf(row.description, sizeof row.description, "%s", c.description);
    std::snprintf(row.featureMessage, sizeof row.featureMessage, "%s", c.feature);
    std::snprintf(row.featureMessageSecond, sizeof row.featureMessageSecond, "%s", c.second);
    next->setContent(row);
    const char* texts[] = { c.description, c.feature, c.second };
    for (int line = 1; line <= 3; ++line) {
      CCLabelTTF* label = next->getItemText(line);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->isVisible(), c.shown[line - 1]) << line;
      EXPECT_FLOAT_EQ(label->getPosition().y, c.y[line - 1]) << line;
      // For a hidden line only the visibility and the position matter; its text is left open.
      if (c.shown[line - 1]) {
        EXPECT_STREQ(label->getString(), texts[line - 1]) << line;
      }
    }
  }
}

// N is deduced from the array itself, so a plain char pointer does not compile here. Longer text
// is cut to N - 1 bytes and terminated; the cut counts bytes and may split a Japanese character,
// so test texts should fit their field.
template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

// Card 501 (attribute 2, character 8, a skill of two effects) and card 502 (attribute 1, no character, no skill).
void addPickupCards() {
  using testsupport::createMasterTable;
  // The character and evolution rows below go into tables that are not created here, so those two
  // must exist before this helper runs; createStampTables makes both.
  createMasterTable<MCard>();
  createMasterTable<MCardRarity>();
  createMasterTable<MCardFeature>();
  createMasterTable<MCardBattleSkill>();
  createMasterTable<MCardBattleSkillEffect>();
  MCharacter character;
  character.characterId = 8;
  copyText(character.voiceActorName, "声優");
  testsupport::insertRow(character);
  // Only the type is set: 31 links this row to the evolutions below, and the test expects the rank
  // label "SSR" for it.
  MCardRarity rarity;
  rarity.rarityType = 31;
  testsupport::insertRow(rarity);
  // A zero character or skill id means that the card has none, which sends card 502 down the
  // fallback paths.
  const struct { int cardId, attribute, characterId, skillId; } cards[] = { { 501, 2, 8, 70 }, { 502, 1, 0, 0 } };
  for (const auto& c : cards) {
    MCard card;
    card.cardId = c.cardId;
    card.attribute = c.attribute;
    card.characterId = c.characterId;
    card.cost = 12;
    card.maxOffense = 3400;
    card.maxDefense = 2100;
    testsupport::insertRow(card);
    MCardEvolution evolution;
    evolution.cardId = c.cardId;
    // The test passes the same 1 as the second argument of setContent. The evolution row, not the
    // card row, holds the name, the rarity and the link to the skill.
    evolution.limitBreakCount = 1;
    evolution.rarityType = 31;
    evolution.cardBattleSkillId = c.skillId;
    copyText(evolution.name, "カード" + std::to_string(c.cardId));
    testsupport::insertRow(evolution);
  }
  // The skill names its effects by id, so the info text takes two more lookups, 70 to 71 and 70 to
  // 72.
  MCardBattleSkill skill;
  skill.cardBattleSkillId = 70;
  skill.cardBattleSkillEffect1Id = 71;
  skill.cardBattleSkillEffect2Id = 72;
  copyText(skill.name, "薔薇の嵐");
  testsupport::insertRow(skill);
  MCardBattleSkillEffect first;
  first.cardBattleSkillEffectId = 71;
  copyText(first.name, "攻撃");
  testsupport::insertRow(first);
  MCardBattleSkillEffect second;
  second.cardBattleSkillEffectId = 72;
  std::string longText;
  // Each of these characters takes three bytes in UTF-8, so the name is 126 bytes long and the
  // field needs room for 127.
  for (int i = 0; i < 42; ++i) longText += "あ";
  copyText(second.name, longText);
  testsupport::insertRow(second);
}

TEST_F(LongLoginStampPartsTest, ThePickupFollowsTheCardsAttributeCharacterAndSkill) {
  // The rows must be in place before setContent, which takes only the card's id and a number and
  // has to find the rest itself.
  addPickupCards();
  // Both belts are written, so a wrong choice shows up as a different texture and not as a missing
  // picture.
  for (const char* belt : { "ui_gacha_pickup_belt_rose.png", "ui_gacha_pickup_belt_lily.png" }) {
    ASSERT_TRUE(devlayouts::writeImage({ belt, 40, 10, 200, 40, 40 }, m_sandbox.bundlePath()));
  }
  engine::RetainPtr<CCBPartsLongLoginStampPickup> pickup(CCBPartsLongLoginStampPickup::createFromCCB());
  ASSERT_NE(pickup.get(), nullptr);
  ASSERT_NE(pickup->getCardFull(), nullptr);
  pickup->setContent(501, 1);
  // Attribute 2 selects the lily belt; card 502 below, with attribute 1, gets the rose one.
  EXPECT_EQ(pickup->getAttributeBelt()->getTexture(), texture("ui_gacha_pickup_belt_lily.png"));
  EXPECT_STREQ(pickup->getLabelName()->getString(), "カード501");
  EXPECT_STREQ(pickup->getLabelCv()->getString(), "CV:声優");
  EXPECT_STREQ(pickup->getLabelRank()->getString(), "SSR");
  EXPECT_STREQ(pickup->getLabelCost()->getString(), "12");
  EXPECT_STREQ(pickup->getLabelMaxAtk()->getString(), "3400");
  EXPECT_STREQ(pickup->getLabelMaxDef()->getString(), "2100");
  EXPECT_STREQ(pickup->getLabelSkillName()->getString(), "薔薇の嵐");
  std::string effects = "攻撃\n";
  for (int i = 0; i < 42; ++i) effects += "あ";
  // The expected value is a std::string, so the contents are compared and not the pointers. The
  // effects are joined by a line break, and the long name has to arrive uncut.
  EXPECT_EQ(pickup->getLabelSkillInfo()->getString(), effects);

  // A second pickup is used so that texts left over from card 501 cannot hide a label that was not
  // written.
  engine::RetainPtr<CCBPartsLongLoginStampPickup> plain(CCBPartsLongLoginStampPickup::createFromCCB());
  ASSERT_NE(plain.get(), nullptr);
  plain->setContent(502, 1);
  EXPECT_EQ(plain->getAttributeBelt()->getTexture(), texture("ui_gacha_pickup_belt_rose.png"));
  // Only the missing prefix is required; what else the label shows for a card without a character
  // is left open.
  EXPECT_EQ(std::string(plain->getLabelCv()->getString()).find("CV:"), std::string::npos);
  EXPECT_STREQ(plain->getLabelSkillName()->getString(), "スキルを所持していません");
  EXPECT_STREQ(plain->getLabelSkillInfo()->getString(), "スキルを所持していません");
}

// The limit counts bytes, and a cut inside a character moves back to its start. The characters
// begin at bytes 0, 1, 2 and 5: limit 7 falls inside the last one and gives the first 5 bytes,
// limit 4 falls inside the third and gives 2, while 5 and 8 are boundaries already and keep
// everything before them.
TEST(LongLoginStampPickupTextTest, TheCutFallsOnACharacterBoundary) {
  const std::string text = "ab" + std::string("あい");  // 2 + 3 + 3 bytes
  EXPECT_EQ(CCBPartsLongLoginStampPickup::cutOnCharacter(text, 8), text);
  EXPECT_EQ(CCBPartsLongLoginStampPickup::cutOnCharacter(text, 7), "abあ");
  EXPECT_EQ(CCBPartsLongLoginStampPickup::cutOnCharacter(text, 5), "abあ");
  EXPECT_EQ(CCBPartsLongLoginStampPickup::cutOnCharacter(text, 4), "ab");
  EXPECT_EQ(CCBPartsLongLoginStampPickup::cutOnCharacter(text, 0), "");
}

}  // namespace
