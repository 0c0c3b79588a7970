// @file What a card selection of the strengthening screens picks.
#pragma once

namespace ZelvothCommon {

enum eCARD_SELECT_TYPE {
  kCardSelectTypeNone = 0,
  kCardSelectTypeEnhanceBase = 1,
  kCardSelectTypeEnhanceMaterial = 2,
  kCardSelectTypeEvolutionBase = 3,
  kCardSelectTypeEvolutionPartner = 4,  // the awakening partner: a protected card is refused
  kCardSelectTypeConvergeBase = 5,
  kCardSelectTypeEvolutionPartnerChosen = 6,  // the panel's tap goes to its screen
  kCardSelectTypePresentBase = 7,
};

}  // namespace ZelvothCommon
