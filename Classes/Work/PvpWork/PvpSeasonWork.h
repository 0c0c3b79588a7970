// @file The season work: the season phase on the game clock, the season dates, and the season ranking and status requests.
#pragma once

#include <string>
#include <utility>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWorkDelegate.h"

namespace Work {

// Requests go on the PvP road: a failure (a transport error, or an error answer that is not a
// season error) is sent again at once, six in a row lead to the title. One request at a time:
// a second one before the answer overwrites the remembered kind. GL thread only.
class PvpSeasonWork : public ApiRequestWork {
 public:
  static constexpr int kApiRanking = 117;
  static constexpr int kApiStatus = 118;
  static constexpr int kSeasonErrorFirst = 29001;
  static constexpr int kSeasonErrorLast = 29200;

  enum Phase { kPhaseNone = 0, kPhasePublic = 1, kPhaseRunning = 2, kPhaseEnded = 3 };

  PvpSeasonWork();
  ~PvpSeasonWork() override;

  // Not owned; may be null.
  void setDelegate(PvpSeasonWorkDelegate* delegate) { m_delegate = delegate; }

  // {phase, seasonPvpId}: the first season row whose window holds now, tried as [start, end)
  // (running), [public start, start) (public), [end, public end) (ended); {0, 0} for none.
  static std::pair<int, int> getPvpSeasonStatus();
  // The phase word alone, for the deck cache.
  static int getPvpSeasonPhase() { return getPvpSeasonStatus().first; }
  // During a season its end ("%02d月%02d日 %02d:%02d") and true; otherwise the next start and false.
  static bool getOpenedPvpSeasonDate(std::string& out);
  // The nearest start ahead, or "".
  static std::string getNextPvpSeasonDate();

  bool ApiRequestPvpSeasonRanking();
  bool ApiRequestPvpSeasonStatusGet();

  int getRequestType() const { return m_requestType; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override {}

 private:
  bool sendRequest();

  PvpSeasonWorkDelegate* m_delegate { nullptr };
  int m_requestType { 0 };
};

}  // namespace Work
