// @file The parameters of a mini-room deck slot.
#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"

#include <cmath>
#include <cstdlib>

#include "data/work/CommonDataWork.h"
#include "engine/base/LogGuard.h"

using Data::TVothParameter;

namespace {

// Rounds towards positive infinity, so 22.5 becomes 23 and any fraction above a whole number
// counts as a full point.
int roundUp(float value) { return static_cast<int>(std::ceil(value)); }

// The setting as the server keeps it, a double, narrowed to the float the figures use.
float mainItemCoefficient() {
  // A missing, empty or non-numeric setting gives 1, which leaves the main item's points unscaled.
  // strtod stops at the first character it cannot use, so text after a leading number is ignored.
  const char* text = Data::CommonDataWork::getMConfigValue("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT");
  if (!text || !*text) return 1.0f;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text) return 1.0f;
  return static_cast<float>(value);
}

int conditionNumber(const MMinivothItemSkillInvocationCondition& condition) {
  // Condition values are stored as text; one that does not start with a number reads as 0.
  return std::atoi(condition.conditionValue);
}

}  // namespace

TVothParameter MiniVothSkillItemCalculator::ownParam(const Data::TVothCharaInfo& chara) {
  const IUserMinivothCharacter& row = chara.iUserMinivothCharacter;
  return { row.trustPoint, row.lovePoint, row.friendshipPoint };
}

TVothParameter MiniVothSkillItemCalculator::rawParam(const MMinivothItem& item) {
  return { item.trustPoint, item.lovePoint, item.friendshipPoint };
}

// The trigger type picks one of three sums over the same deck: plain points, plain points with the
// skill applied to the whole total, or points with the skill applied item by item.
TVothParameter MiniVothSkillItemCalculator::calc(const Data::TVothDeckInfo& deck) const {
  switch (decideConditionTriggedType(deck)) {
    case kTriggerClass: return classSkill(deck);
    case kTriggerItem: return itemSkill(deck);
    default: return defaultParam(deck);
  }
}

TVothParameter MiniVothSkillItemCalculator::calc(const std::vector<MMinivothItem>& mainItems,
                                                 const std::vector<MMinivothItem>& subItems,
                                                 const Data::TVothCharaInfo& chara) const {
  Data::TVothDeckInfo deck;
  deck.charaInfo = chara;
  deck.mainItemList = mainItems;
  deck.subItemList = subItems;
  return calc(deck);
}

// The item is tested against the item-type conditions of its own skill. The effects start from the
// points already scaled and rounded up by mainItemSetting, not from the raw ones.
TVothParameter MiniVothSkillItemCalculator::calcMainItemSkillEffectInView(const MMinivothItem& mainItem,
                                                                          const Data::MiniVothDataWork& work) const {
  return calcItemEffect(mainItem.minivothItemSkillId, mainItem, mainItemSetting(mainItem), work);
}

TVothParameter MiniVothSkillItemCalculator::calcSubItemSkillEffectInView(
    const MMinivothItem& subItem, const std::vector<IUserMinivothItem>& mainUserItems,
    const Data::MiniVothDataWork& work) const {
  std::vector<MMinivothItem> mainItems;
  for (const IUserMinivothItem& owned : mainUserItems) {
    MMinivothItem row;
    if (!work.getMMinivothItem(owned.minivothItemId, &row)) {
      // An unknown id is reported and left out, and the others still count. If none remains, the
      // sub item comes back with its raw points.
      engine::assertFailed(engine::formatLine("MainItem:MinivothItemIdが不正 minivothItemId = %d", owned.minivothItemId));
      continue;
    }
    mainItems.push_back(row);
  }
  return calcSubItemSkillEffect(subItem, mainItems, work);
}

int MiniVothSkillItemCalculator::decideConditionTriggedType(const Data::TVothDeckInfo& deck) const {
  if (deck.mainItemList.empty()) return kTriggerNone;
  if (deck.mainItemList.size() > 1) engine::assertFailed("メインアイテム複数は未対応");
  // The first main item's skill alone decides the trigger type for the whole deck.
  const int skillId = deck.mainItemList.front().minivothItemSkillId;
  const Data::MiniVothDataWork work;
  if (work.getMMinivothItemSkillEffectListBySkillId(skillId).empty()) return kTriggerNone;
  // A skill that has effects but no conditions at all always applies, and does so to the whole
  // total.
  if (work.getMMinivothItemSkillInvocationConditionListBySkillId(skillId).empty()) return kTriggerClass;
  const auto classConditions = work.getMMinivothItemSkillInvocationConditionListBySkillId(skillId, kConditionClass);
  const auto itemConditions = work.getMMinivothItemSkillInvocationConditionListBySkillId(skillId, kConditionItemType);
  const bool classListed = isClassCondition(classConditions, deck.charaInfo.attribute);
  if (!classConditions.empty() && itemConditions.empty()) return classListed ? kTriggerClass : kTriggerNone;
  if (classConditions.empty() && !itemConditions.empty()) return kTriggerItem;
  // With both kinds of condition, the character's attribute must be listed before the item skill
  // is used. Whether a given item matches is not settled here; calcItemEffect tests that for each
  // item.
  if (!classConditions.empty()) return classListed ? kTriggerItem : kTriggerNone;
  // Reached when the skill has conditions, but none of the class or item type.
  return kTriggerNone;
}

TVothParameter MiniVothSkillItemCalculator::defaultParam(const Data::TVothDeckInfo& deck) const {
  TVothParameter total = ownParam(deck.charaInfo);
  for (const MMinivothItem& main : deck.mainItemList) total += mainItemSetting(main);
  for (const MMinivothItem& sub : deck.subItemList) total += rawParam(sub);
  return total;
}

// Effects work on the sum of character, main and sub items, so a multiplier raises the character's
// own points too. With 100 own trust, a main item of 20 at coefficient 1.5 and a sub item of 10,
// the total is 140, and a trust multiplier of 1.5 makes it 210.
TVothParameter MiniVothSkillItemCalculator::classSkill(const Data::TVothDeckInfo& deck) const {
  TVothParameter total = defaultParam(deck);
  const Data::MiniVothDataWork work;
  for (const MMinivothItem& main : deck.mainItemList) {
    for (const MMinivothItemSkillEffect& effect : work.getMMinivothItemSkillEffectListBySkillId(main.minivothItemSkillId)) {
      // Other effect types are skipped without a word here.
      if (effect.skillEffectType == kEffectAdd || effect.skillEffectType == kEffectMultiply) {
        // Each effect takes the previous result, so the order of the list matters: 10 plus 5 then
        // times 2 is 30, but times 2 then plus 5 is 25.
        total = calcSkillEffect(effect, total);
      }
    }
  }
  return total;
}

TVothParameter MiniVothSkillItemCalculator::itemSkill(const Data::TVothDeckInfo& deck) const {
  // The character's own points enter unchanged and no effect touches them. Only the items' shares
  // pass through the skill, which is the difference from classSkill.
  TVothParameter total = ownParam(deck.charaInfo);
  for (const MMinivothItem& main : deck.mainItemList) total += calcMainItemSkillEffect(main);
  for (const MMinivothItem& sub : deck.subItemList) total += calcSubItemSkillEffect(sub, deck.mainItemList);
  return total;
}

// Each figure of each item is rounded up by itself before it is added, so scaling a sum instead
// would change results: two items of 5 at 1.5 give 8 + 8 = 16, not 15.
TVothParameter MiniVothSkillItemCalculator::mainItemSetting(const MMinivothItem& item) const {
  const float coefficient = mainItemCoefficient();
  return { roundUp(static_cast<float>(item.trustPoint) * coefficient),
           roundUp(static_cast<float>(item.lovePoint) * coefficient),
           roundUp(static_cast<float>(item.friendshipPoint) * coefficient) };
}

TVothParameter MiniVothSkillItemCalculator::calcMainItemSkillEffect(const MMinivothItem& mainItem) const {
  return calcMainItemSkillEffectInView(mainItem, Data::MiniVothDataWork());
}

TVothParameter MiniVothSkillItemCalculator::calcSubItemSkillEffect(const MMinivothItem& subItem,
                                                                   const std::vector<MMinivothItem>& mainItems) const {
  return calcSubItemSkillEffect(subItem, mainItems, Data::MiniVothDataWork());
}

TVothParameter MiniVothSkillItemCalculator::calcSubItemSkillEffect(const MMinivothItem& subItem,
                                                                   const std::vector<MMinivothItem>& mainItems,
                                                                   const Data::MiniVothDataWork& work) const {
  // Without a main item there is no skill to apply, and the loop below would add nothing, so the
  // sub item's own points would be lost.
  if (mainItems.empty()) return rawParam(subItem);
  TVothParameter total;
  for (const MMinivothItem& main : mainItems) {
    // The sub item is tested against the main item's skill, and its raw points are used without
    // the main item coefficient. The call returns the whole points with the skill worked in, not
    // just the gain, so nothing is added to them afterwards.
    total += calcItemEffect(main.minivothItemSkillId, subItem, rawParam(subItem), work);
  }
  return total;
}

TVothParameter MiniVothSkillItemCalculator::calcItemEffect(int minivothItemSkillId, const MMinivothItem& item,
                                                           const TVothParameter& param) const {
  return calcItemEffect(minivothItemSkillId, item, param, Data::MiniVothDataWork());
}

// One matching item-type condition is enough. With no such condition, or no match, `param` comes
// back unchanged; otherwise the effects run one after another in list order, each on the result of
// the one before.
TVothParameter MiniVothSkillItemCalculator::calcItemEffect(int minivothItemSkillId, const MMinivothItem& item,
                                                           const TVothParameter& param,
                                                           const Data::MiniVothDataWork& work) const {
  bool matches = false;
  for (const auto& condition :
       work.getMMinivothItemSkillInvocationConditionListBySkillId(minivothItemSkillId, kConditionItemType)) {
    if (isTargetItem(item, conditionNumber(condition))) matches = true;
  }
  if (!matches) return param;
  TVothParameter result = param;
  for (const MMinivothItemSkillEffect& effect : work.getMMinivothItemSkillEffectListBySkillId(minivothItemSkillId)) {
    result = calcSkillEffect(effect, result);
  }
  return result;
}

TVothParameter MiniVothSkillItemCalculator::calcSkillEffect(const MMinivothItemSkillEffect& effect,
                                                            const TVothParameter& param) const {
  switch (effect.skillEffectType) {
    case kEffectAdd:
      // The value loses its fraction when added, so 2.9 adds 2, while the multiplier below keeps
      // it.
      return addValue(param, effect.skillEffectTargetType, static_cast<int>(effect.skillEffectValue));
    case kEffectMultiply:
      return multiplicationRatio(param, effect.skillEffectTargetType, effect.skillEffectValue);
    default:
      // An unknown type is reported and leaves the points as they are. classSkill filters the
      // types before calling, so this is reached only through calcItemEffect.
      engine::assertFailed(engine::formatLine("srcEffect->skillEffectType = %d", effect.skillEffectType));
      return param;
  }
}

namespace {

// The pointer leads into the caller's object, which is why it is taken by reference and the
// callers pass their local copy. Null stands for an unknown target, and both callers then return
// the points unchanged.
int32_t* targetField(TVothParameter& param, int targetType) {
  switch (targetType) {
    case MiniVothSkillItemCalculator::kTargetLove: return &param.love;
    case MiniVothSkillItemCalculator::kTargetFriendship: return &param.friendship;
    case MiniVothSkillItemCalculator::kTargetTrust: return &param.trust;
    default: return nullptr;
  }
}

}  // namespace

TVothParameter MiniVothSkillItemCalculator::addValue(const TVothParameter& param, int targetType, int value) const {
  TVothParameter result = param;
  if (int32_t* field = targetField(result, targetType)) *field += value;
  return result;
}

TVothParameter MiniVothSkillItemCalculator::multiplicationRatio(const TVothParameter& param, int targetType,
                                                                float ratio) const {
  TVothParameter result = param;
  // The product is rounded up after every multiplication, not once at the end: 7 times 1.5 gives
  // 11, and a second 1.5 gives 17, where a single factor of 2.25 would give 16.
  if (int32_t* field = targetField(result, targetType)) *field = roundUp(static_cast<float>(*field) * ratio);
  return result;
}

// An item carries up to three types, and a match in any of the slots is enough.
bool MiniVothSkillItemCalculator::isTargetItem(const MMinivothItem& item, int minivothItemType) const {
  return item.minivothItemType1 == minivothItemType || item.minivothItemType2 == minivothItemType ||
         item.minivothItemType3 == minivothItemType;
}

// An empty list gives false, the same as an attribute that is not listed, so
// decideConditionTriggedType checks for emptiness separately.
bool MiniVothSkillItemCalculator::isClassCondition(const std::vector<MMinivothItemSkillInvocationCondition>& conditions,
                                                   int attribute) const {
  for (const auto& condition : conditions) {
    if (conditionNumber(condition) == attribute) return true;
  }
  return false;
}
