// @file The PvP work object: what the PvP screens and the battle log ask of the PvP rules.
#include "Classes/Work/PvpWork/PvpWork.h"

namespace Work {

PvpWork::StatusInfo PvpWork::getStatusInfoFromStatusType(ZelvothCommon::ePvpStatusType type) {
  switch (type) {
    case ZelvothCommon::kPvpStatusParalysis: return { "マヒ", "回復", ccColor3B { 238, 162, 0 } };
    case ZelvothCommon::kPvpStatusPoison: return { "毒", "ダメージ", ccColor3B { 140, 61, 177 } };
    case ZelvothCommon::kPvpStatusRegeneration: return { "リジェネ", "回復", ccColor3B { 88, 143, 35 } };
    default: return { "", "", ccColor3B { 41, 38, 31 } };
  }
}

}  // namespace Work
