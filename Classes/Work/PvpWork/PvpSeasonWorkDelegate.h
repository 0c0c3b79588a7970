// @file What the season work tells the screen that asked: the ranking, the status, and a season error.
#pragma once

#include <string>

#include "Classes/Work/PvpSeasonRecords.h"

namespace Work {

// Every operation has an empty default body.
class PvpSeasonWorkDelegate {
 public:
  virtual ~PvpSeasonWorkDelegate() = default;
  virtual void getPvpSeasonRankingApiCallback(const ApiPvpSeasonRankingParam& /*param*/) {}
  virtual void callbackApiPvpSeasonStatusGet(ApiPvpSeasonStatusGetParam /*param*/) {}
  virtual void callbackWishError(int /*status*/, std::string /*errorMessage*/) {}
};

}  // namespace Work
