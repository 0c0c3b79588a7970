// @file The value a card tile shows under its art.
#pragma once

namespace ZelvothCommon {

enum EThumbStatusType {
  kThumbStatusNone = 0,
  kThumbStatusLevel = 1,
  kThumbStatusSkillLevel = 2,
  kThumbStatusCost = 3,
  kThumbStatusTotal = 4,
  kThumbStatusAttack = 5,
  kThumbStatusDefence = 6,
  kThumbStatusBeloved = 7,
};

}  // namespace ZelvothCommon
