// @file The battle replay record's card lookup entry.
#include "Classes/Work/PvpWork/BattleExecuteParam.h"

#include <utility>

// Fills a card lookup entry from its parts. The text and both lists arrive by value and are moved
// into the fields, so a caller that passes temporaries pays for no copy. Because `bool` and `int`
// convert silently, a call that swaps `enemy` and `characterId` still compiles.
UserCardInfo::UserCardInfo(std::string userCardId, int cardId, int limitBreakCount, int skillLevel,
                           int cardBattleSkillId, bool enemy, int characterId, int convergeCount,
                           std::vector<int> cardBattleSkillEffectIdList, std::vector<int> cardSupportSkillEffectIdList)
    : userCardId(std::move(userCardId)),
      cardId(cardId),
      limitBreakCount(limitBreakCount),
      skillLevel(skillLevel),
      cardBattleSkillId(cardBattleSkillId),
      characterId(characterId),
      enemy(enemy),
      convergeCount(convergeCount),
      cardBattleSkillEffectIdList(std::move(cardBattleSkillEffectIdList)),
      cardSupportSkillEffectIdList(std::move(cardSupportSkillEffectIdList)) {}
