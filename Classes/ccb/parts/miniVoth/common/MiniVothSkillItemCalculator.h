// @file The parameters of a mini-room deck slot: the character's own, its items' points and the item skills that fire.
#pragma once

#include <vector>

#include "data/master/minivoth/MMinivothItemSkillEffect.h"
#include "data/master/minivoth/MMinivothItemSkillInvocationCondition.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/MiniVothRecords.h"

// Stateless; every figure is computed in 32-bit float as the server's figures are: products
// rounded up, added values truncated toward zero. The main item's points are scaled by the
// master setting "MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT" (1 when missing or unreadable).
class MiniVothSkillItemCalculator {
 public:
  // Which rule a deck slot's main-item skill fires by.
  enum eTriggerType { kTriggerNone = 0, kTriggerClass = 1, kTriggerItem = 2 };
  enum eConditionType { kConditionClass = 1, kConditionItemType = 2 };
  enum eEffectType { kEffectAdd = 1, kEffectMultiply = 2 };
  // Skill targets: 4 and 5 (friendliness and board points) change none of the three parameters.
  enum eMiniVothSkillTargetType { kTargetLove = 1, kTargetFriendship = 2, kTargetTrust = 3 };

  Data::TVothParameter calc(const Data::TVothDeckInfo& deck) const;
  // A slot being edited: deck number 0, neither leader nor absent.
  Data::TVothParameter calc(const std::vector<MMinivothItem>& mainItems, const std::vector<MMinivothItem>& subItems,
                            const Data::TVothCharaInfo& chara) const;
  // What an item adds as the main item, or as a sub item beside the given owned main items
  // (an owned item without a master row is logged and skipped).
  Data::TVothParameter calcMainItemSkillEffectInView(const MMinivothItem& mainItem,
                                                     const Data::MiniVothDataWork& work) const;
  Data::TVothParameter calcSubItemSkillEffectInView(const MMinivothItem& subItem,
                                                    const std::vector<IUserMinivothItem>& mainUserItems,
                                                    const Data::MiniVothDataWork& work) const;

  // ---- building blocks
  int decideConditionTriggedType(const Data::TVothDeckInfo& deck) const;
  Data::TVothParameter defaultParam(const Data::TVothDeckInfo& deck) const;
  Data::TVothParameter classSkill(const Data::TVothDeckInfo& deck) const;
  Data::TVothParameter itemSkill(const Data::TVothDeckInfo& deck) const;
  Data::TVothParameter mainItemSetting(const MMinivothItem& item) const;
  Data::TVothParameter calcMainItemSkillEffect(const MMinivothItem& mainItem) const;
  Data::TVothParameter calcSubItemSkillEffect(const MMinivothItem& subItem,
                                              const std::vector<MMinivothItem>& mainItems) const;
  Data::TVothParameter calcItemEffect(int minivothItemSkillId, const MMinivothItem& item,
                                      const Data::TVothParameter& param) const;
  Data::TVothParameter calcSkillEffect(const MMinivothItemSkillEffect& effect, const Data::TVothParameter& param) const;
  Data::TVothParameter addValue(const Data::TVothParameter& param, int targetType, int value) const;
  Data::TVothParameter multiplicationRatio(const Data::TVothParameter& param, int targetType, float ratio) const;
  bool isTargetItem(const MMinivothItem& item, int minivothItemType) const;
  bool isClassCondition(const std::vector<MMinivothItemSkillInvocationCondition>& conditions, int attribute) const;

  static Data::TVothParameter ownParam(const Data::TVothCharaInfo& chara);
  static Data::TVothParameter rawParam(const MMinivothItem& item);

 private:
  Data::TVothParameter calcSubItemSkillEffect(const MMinivothItem& subItem, const std::vector<MMinivothItem>& mainItems,
                                              const Data::MiniVothDataWork& work) const;
  Data::TVothParameter calcItemEffect(int minivothItemSkillId, const MMinivothItem& item,
                                      const Data::TVothParameter& param, const Data::MiniVothDataWork& work) const;
};
