// @file The PvP deck work object: the active deck's leaders and the card protection request.
#pragma once

#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "data/user/IUserCard.h"

namespace Work {

// GL thread only. The protection answer writes the server's cards over the cached ones before
// the delegate hears of it.
class PvpDeckWork : public ApiRequestWork {
 public:
  static constexpr int kApiProtectCard = 128;
  static constexpr int kProtectRefused = 20701;

  PvpDeckWork() = default;

  // The cached card of each front card in position 1 of the active deck, by group.
  static std::vector<IUserCard> getLeaderCardListInActiveDeck();

  void ApiRequestProtectCard(const std::vector<ProtectUserCard>& cards, PvpDeckWorkDelegate* delegate);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;

 private:
  PvpDeckWorkDelegate* m_delegate { nullptr };
};

}  // namespace Work
