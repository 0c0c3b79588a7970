// @file The kinds of status a PvP battle gives a card.
#pragma once

namespace ZelvothCommon {

enum ePvpStatusType {
  kPvpStatusNone = 0,
  kPvpStatusParalysis = 1,
  kPvpStatusAvoid = 2,
  kPvpStatusCounter = 3,
  kPvpStatusPoison = 4,
  kPvpStatusRegeneration = 5,
};

}  // namespace ZelvothCommon
