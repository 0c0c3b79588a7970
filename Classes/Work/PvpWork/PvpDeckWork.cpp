// @file The active deck's leaders and the card protection request with its answer.
#include "Classes/Work/PvpWork/PvpDeckWork.h"

#include <algorithm>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"

namespace Work {

namespace {

constexpr int kFront = 1;
constexpr int kLeaderPosition = 1;

}  // namespace

std::vector<IUserCard> PvpDeckWork::getLeaderCardListInActiveDeck() {
  Data::DeckDataWork decks;
  std::vector<IUserCard> leaders;
  for (const IUserDeck& deck : decks.getIUserDeckListAll()) {
    if (deck.activeFlg == 0) continue;
    std::vector<IUserDeckCard> front;
    decks.getIUserDeckCardList(&front, deck.deckNo, kFront);
    std::stable_sort(front.begin(), front.end(), [](const IUserDeckCard& a, const IUserDeckCard& b) {
      return a.dispNo != b.dispNo ? a.dispNo < b.dispNo : a.lineNo < b.lineNo;
    });
    Data::CardDataWork cards;
    for (const IUserDeckCard& row : front) {
      if (row.lineNo != kLeaderPosition) continue;
      IUserCard card;
      if (cards.getIUserCard(&card, row.userCardId)) leaders.push_back(card);
    }
    break;
  }
  return leaders;
}

void PvpDeckWork::ApiRequestProtectCard(const std::vector<ProtectUserCard>& cards, PvpDeckWorkDelegate* delegate) {
  m_delegate = delegate;
  CCArray* list = CCArray::create();
  for (const ProtectUserCard& card : cards) {
    list->addObject(Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForProtectCard(
        card.userCardId.c_str(), card.protectionFlg));
  }
  send(kApiProtectCard, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForProtectCardList(list));
}

void PvpDeckWork::onAnswer(CCDictionary* answer) {
  std::vector<UserCard> updated;
  CCArray* list = ReplyReader(answer).array("userCardList");
  Data::CardDataWork cards;
  for (unsigned i = 0; list && i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    if (!entry) continue;
    UserCard card;
    WorkParameter::getUserCardFromCCDictionary(entry, &card);
    IUserCard row;
    cards.getIUserCard(&row, card.userCardId);
    WorkParameter::copyUserCardParam(&row, &card);
    cards.setIUserCard(row);
    updated.push_back(card);
  }
  if (m_delegate) m_delegate->ApiCallBackCardProtect(updated);
}

void PvpDeckWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  if (!m_delegate) return;
  if (common.status == kProtectRefused) {
    m_delegate->ApiCallBackErrorCardProtect();
    return;
  }
  m_delegate->onErrorApiCallback(answer);
}

void PvpDeckWork::onConnectionFailed(int /*code*/) {
  if (m_delegate) m_delegate->onApiConnectFailed();
}

void PvpDeckWork::onRetryError() {
  if (m_delegate) m_delegate->onApiConnectFailed();
}

}  // namespace Work
