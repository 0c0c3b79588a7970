// @file One card with everything the card screens show: the owned row and its master rows.
#pragma once

#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardFeature.h"
#include "data/master/card/MCardRarity.h"
#include "data/user/IUserCard.h"

namespace Data {

// Members not found stay zero.
struct CompleteCardData {
  IUserCard iUserCard;  // zero when built from a card kind
  MCard mCard;
  MCardEvolution mCardEvolution;
  MCardRarity mCardRarity;
  MCardFeature mCardFeature;
  MCardBattleSkill mCardBattleSkill;
  MCardBattleSkillEffect mCardBattleSkillEffect1;
  MCardBattleSkillEffect mCardBattleSkillEffect2;
};

}  // namespace Data
