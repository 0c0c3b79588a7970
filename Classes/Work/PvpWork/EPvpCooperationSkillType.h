// @file The kinds of cooperation-skill cell: a cooperation or a super cooperation.
#pragma once

namespace PvpCommon {

enum ePvpCooperationSkillType {
  kPvpCooperationSkill = 1,
  kPvpSuperCooperationSkill = 2,
};

}  // namespace PvpCommon
