// @file Tests of the deck slot calculation: float products rounded up, truncated adds, trigger types, skills on main and sub items.
#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

using Data::TVothParameter;
using Calc = MiniVothSkillItemCalculator;

// Computes what a deck slot is worth in trust, love and friendship, first for a single item or
// effect and then for the whole slot. Tests set the main item coefficient and add the skill's
// effect and condition rows before they call the calculator, since its results depend on both. A
// slot's total joins its own points, the scaled main item and the unscaled sub items; the trigger
// type decides whether the main item's skill takes part.
class SkillItemCalculatorTest : public MiniRoomTest {
 protected:
  Calc calculator;
};

void expectParam(const TVothParameter& expected, const TVothParameter& actual) {
  EXPECT_EQ(expected.trust, actual.trust);
  EXPECT_EQ(expected.love, actual.love);
  EXPECT_EQ(expected.friendship, actual.friendship);
}

TEST_F(SkillItemCalculatorTest, TheMainItemCoefficientScalesInFloatAndRoundsUp) {
  config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1.5");
  const MMinivothItem main = item(1, 3, 0, 5);
  // 3 × 1.5 is 4.5 and rounds up to 5, 0 stays 0, and 5 × 1.5 is 7.5 and rounds up to 8.
  expectParam({ 5, 0, 8 }, calculator.mainItemSetting(main));
  // Own points, the scaled main item and the raw sub item.
  const MMinivothItem sub = item(2, 1, 1, 1);
  // Trust is 10 + 5 + 1 = 16, love 10 + 0 + 1 = 11 and friendship 10 + 8 + 1 = 19. The coefficient
  // touches neither the slot's own points nor the sub item.
  expectParam({ 16, 11, 19 }, calculator.calc(slot(1, { 10, 10, 10 }, { main }, { sub })));
}

TEST_F(SkillItemCalculatorTest, EffectsMultiplyInFloatAndAddTruncatedTowardZero) {
  MMinivothItemSkillEffect effect;
  effect.skillEffectType = Calc::kEffectMultiply;
  effect.skillEffectTargetType = Calc::kTargetLove;
  effect.skillEffectValue = 1.1f;
  // 10 × 1.1f is 11.0000002 in float and rounds up to 11 (in double it would give 12).
  expectParam({ 0, 11, 0 }, calculator.calcSkillEffect(effect, { 0, 10, 0 }));
  // Rounding up must not lift a product of zero to 1.
  expectParam({ 0, 0, 0 }, calculator.calcSkillEffect(effect, { 0, 0, 0 }));

  effect.skillEffectType = Calc::kEffectAdd;
  effect.skillEffectTargetType = Calc::kTargetFriendship;
  effect.skillEffectValue = 2.9f;
  // 2.9 is cut to 2 before the addition, so 10 becomes 12; rounding up, as multiplication does,
  // would give 13.
  expectParam({ 0, 0, 12 }, calculator.calcSkillEffect(effect, { 0, 0, 10 }));
  effect.skillEffectTargetType = Calc::kTargetTrust;
  effect.skillEffectValue = -1.5f;
  // Truncation goes toward zero for negative values too: -1.5 becomes -1 and 10 becomes 9, where
  // rounding down would give 8.
  expectParam({ 9, 0, 0 }, calculator.calcSkillEffect(effect, { 10, 0, 0 }));
  effect.skillEffectTargetType = 4;  // friendliness points: none of the three
  expectParam({ 1, 2, 3 }, calculator.calcSkillEffect(effect, { 1, 2, 3 }));

  effect.skillEffectType = 3;
  // An unknown effect type hands the points back unchanged and records one assertion that names
  // the type.
  expectParam({ 1, 2, 3 }, calculator.calcSkillEffect(effect, { 1, 2, 3 }));
  EXPECT_EQ(1u, assertionsContaining("srcEffect->skillEffectType = 3"));
}

TEST_F(SkillItemCalculatorTest, TheTriggerTypeFollowsTheMainSkillsConditions) {
  config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1");
  // The four skills share one effect, love + 100, and differ only in their conditions: 21 has
  // none, 22 a class list, 23 an item type and 24 both. Skill 20 in the table gets no rows at all.
  skillEffect(21, Calc::kEffectAdd, Calc::kTargetLove, 100);
  skillEffect(22, Calc::kEffectAdd, Calc::kTargetLove, 100);
  skillCondition(22, Calc::kConditionClass, 1, "3");
  skillEffect(23, Calc::kEffectAdd, Calc::kTargetLove, 100);
  skillCondition(23, Calc::kConditionItemType, 1, "7");
  skillEffect(24, Calc::kEffectAdd, Calc::kTargetLove, 100);
  skillCondition(24, Calc::kConditionClass, 1, "3");
  skillCondition(24, Calc::kConditionItemType, 2, "7");
  struct Case {
    const char* what;
    int skillId;  // -1: no main item
    int attribute;
    int trigger;
  };
  // Class conditions act as a gate: if the slot's attribute is not listed, the result is 0 even
  // when an item-type condition exists as well. Once the gate is passed, an item-type condition
  // gives 2 and its absence gives 1.
  const Case cases[] = {
    { "no main item", -1, 3, 0 },
    { "a skill without effect rows", 20, 3, 0 },
    { "no condition rows", 21, 3, 1 },
    { "class conditions, attribute listed", 22, 3, 1 },
    { "class conditions, attribute not listed", 22, 4, 0 },
    { "item-type conditions only", 23, 4, 2 },
    { "both kinds, attribute listed", 24, 3, 2 },
    { "both kinds, attribute not listed", 24, 4, 0 },
  };
  int itemId = 1;
  for (const Case& c : cases) {
    std::vector<MMinivothItem> mains;
    // Cases with a main item get an item id of their own, so no two of them share an item.
    if (c.skillId >= 0) mains.push_back(item(itemId++, 1, 2, 3, c.skillId, 7));
    const Data::TVothDeckInfo deck = slot(c.attribute, { 0, 0, 0 }, mains);
    EXPECT_EQ(c.trigger, calculator.decideConditionTriggedType(deck)) << c.what;
    // Trigger type 0 means that no skill applies, so the total has to equal the plain slot value.
    if (c.trigger == 0) expectParam(calculator.defaultParam(deck), calculator.calc(deck));
  }
  // The class skill adds to the slot's total.
  expectParam({ 1, 102, 3 }, calculator.calc(slot(3, { 0, 0, 0 }, { item(50, 1, 2, 3, 22, 7) })));
}

TEST_F(SkillItemCalculatorTest, AnItemTypeSkillThatMatchesNoSubItemStillWorksOnTheMainItem) {
  config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1.5");
  skillEffect(25, Calc::kEffectAdd, Calc::kTargetLove, 5);
  skillCondition(25, Calc::kConditionItemType, 1, "7");
  const MMinivothItem main = item(1, 0, 2, 0, 25, 7);
  // Item type 8 does not meet the skill's condition, which asks for 7. The main item itself has
  // type 7.
  const MMinivothItem sub = item(2, 0, 3, 0, 0, 8);
  const Data::TVothDeckInfo deck = slot(1, { 0, 0, 0 }, { main }, { sub });
  EXPECT_EQ(Calc::kTriggerItem, calculator.decideConditionTriggedType(deck));
  // A sub item is not scaled: its 3 stays 3, where the coefficient would have made it 5.
  expectParam({ 0, 3, 0 }, calculator.calcSubItemSkillEffect(sub, { main }));  // raw
  expectParam({ 0, 8, 0 }, calculator.calcMainItemSkillEffect(main));  // ceil(2 × 1.5) + 5
  // The main item gives 8 and the unmatched sub item its raw 3.
  expectParam({ 0, 11, 0 }, calculator.calc(deck));

  // A matching sub item gets the skill too; an owned main item without a master row is skipped.
  const MMinivothItem matchingSub = item(3, 0, 3, 0, 0, 7);
  IUserMinivothItem ownedMain;
  ownedMain.minivothItemId = 1;
  IUserMinivothItem unknown;
  unknown.minivothItemId = 99;
  const Data::MiniVothDataWork work;
  // This variant takes owned rows and finds their master rows by id. Item 1 supplies the skill, so
  // 3 + 5 = 8; item 99 adds nothing and is recorded once.
  expectParam({ 0, 8, 0 }, calculator.calcSubItemSkillEffectInView(matchingSub, { ownedMain, unknown }, work));
  EXPECT_EQ(1u, assertionsContaining("MainItem:MinivothItemIdが不正 minivothItemId = 99"));
}

}  // namespace
}  // namespace minivothtest
