// @file The PvP deck work's requests: the deck save, power-up, limit break, sale and protection, and how their answers change the cache.
#include <algorithm>
#include <cstdio>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

namespace {

// Sends the PvP deck screen's requests and applies the answers to the cached user data. The last
// API type decides how an answer or failure is handled and who hears of it: deck save and
// protection report to m_delegate, while power-up, limit break and sale report to the response
// delegate. A successful answer is written to the cache before the delegate is called, so the
// screen can read the new state in its callback. The power-up and limit break answers are also
// kept in members, with a flag that says whether the current request has been answered.
constexpr int kSaveUseType = 1;
// The popups' button and the connection failure's text.
constexpr const char* kCloseButton = "閉じる";
constexpr const char* kConnectionFailedText = "通信エラー\n code : %d";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// Shows nothing when no popup factory is set or no scene is running; callers carry on and notify
// their delegate either way.
void showPopup(const std::string& message) {
  const auto& factory = FeatureServices::get().singleButtonPopup;
  CCNode* popup = factory ? factory(kCloseButton, message, std::string()) : nullptr;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup);
}

CCArray* idArray(const std::vector<std::string>& ids) {
  CCArray* list = CCArray::create();
  for (const std::string& id : ids) {
    if (!id.empty()) list->addObject(CCString::create(id));
  }
  return list;
}

// The cards cut into runs of equal group, each run the array of its non-empty ids.
CCArray* groupArrays(const std::vector<PvpDeckCard>& cards) {
  CCArray* groups = CCArray::create();
  CCArray* run = nullptr;
  for (size_t i = 0; i < cards.size(); ++i) {
    // Compares neighbours only, so the cards must arrive sorted by group; a group split in two
    // would yield two arrays. Cards a, b in group 1 and c in group 2 give [[a, b], [c]].
    if (i == 0 || cards[i].dispNo != cards[i - 1].dispNo) {
      run = CCArray::create();
      groups->addObject(run);
    }
    // A placeholder from adjustEmptySupportDeck has no id, so its group's array stays empty but
    // keeps its place.
    if (cards[i].userCard.userCardId[0] != '\0') run->addObject(CCString::create(cards[i].userCard.userCardId));
  }
  return groups;
}

// Ids and counts are sent as decimal strings, not as numbers.
CCArray* itemArray(const std::vector<Data::CardEnhanceItem>& items) {
  CCArray* list = CCArray::create();
  for (const Data::CardEnhanceItem& item : items) {
    CCDictionary* entry = CCDictionary::create();
    entry->setObject(CCString::createWithFormat("%d", item.itemId), "itemId");
    entry->setObject(CCString::createWithFormat("%d", item.count), "count");
    list->addObject(entry);
  }
  return list;
}

bool mine(int userId) { return userId == MyUserWork::getUserId(); }

void refreshCharacter(const UserCharacter& character) {
  // Rows that belong to another user must not enter this user's cache.
  if (!mine(character.userId)) return;
  Data::CharacterDataWork characters;
  IUserCharacter row {};
  // The cached row is loaded first and the answer copied over it. The lookup's result is not
  // checked, which is why the row starts zeroed.
  characters.getIUserCharacter(&row, character.userId, character.characterId);
  WorkParameter::copyUserCharacterParam(&row, &character);
  characters.setIUserCharacter(row);
}

// The answer's card over the cached one; its cost and other fields stay.
void storeCard(const AfterUserCard& card) {
  Data::CardDataWork cards;
  IUserCard row;
  // A card that is not cached is skipped rather than added, as the answer lacks some of the fields
  // a full row needs.
  if (!cards.getIUserCard(&row, card.userCardId)) return;
  row.userId = card.userId;
  row.cardId = card.cardId;
  row.totalExp = card.totalExp;
  row.protectionFlg = card.protectionFlg;
  row.level = card.level;
  row.limitBreakCount = card.limitBreakCount;
  row.skillLevel = card.skillLevel;
  row.offense = card.offense;
  row.defense = card.defense;
  row.cardBelovedOffenseBonus = card.cardBelovedOffenseBonus;
  row.cardBelovedDefenseBonus = card.cardBelovedDefenseBonus;
  row.cardBelovedPoint = card.cardBelovedPoint;
  row.maxCardBelovedPoint = card.maxCardBelovedPoint;
  cards.setIUserCard(row);
}

void eraseCards(const std::vector<std::string>& ids) {
  Data::CardDataWork cards;
  for (const std::string& id : ids) cards.eraseIUserCardId(id.c_str());
  // The decks get the same ids after the cards are erased, because a deck may still list a card
  // that was used up or sold.
  Data::DeckDataWork().repairDeckCardList(ids);
}

// The amounts are new totals that replace the cached ones, not differences to add. A null
// exchangeTicket keeps the cached ticket count, which the sale relies on.
void storeCoins(int coin, const int* exchangeTicket) {
  IUserMoney money = UserRowStore::cachedMoney();
  money.coin = coin;
  if (exchangeTicket) money.exchangeTicket = *exchangeTicket;
  UserRowStore::storeMoney(money);
}

// The answer's count is the amount left and overwrites the cached one. useCount is touched for a
// limit break but not for a power-up.
void storeItems(const std::vector<UsedUserItem>& items, bool withUseCount) {
  for (const UsedUserItem& item : items) {
    IUserConsumeItem row = UserRowStore::cachedConsumeItem(item.itemId);
    row.count = item.count;
    if (withUseCount) row.useCount = item.usedCount;
    UserRowStore::storeConsumeItem(row);
  }
}

}  // namespace

// ---- sending ----

void PvpDeckWork::ApiRequest(PvpDeckWorkDelegate* delegate) {
  m_delegate = delegate;
  CCArray* decks = CCArray::create();
  for (int deckNo = 1; deckNo <= kDeckCount; ++deckNo) {
    // Works on a local copy, so the placeholders added below go into the request without reaching
    // the cache.
    PvpDeck deck = getDeck(deckNo);
    std::stable_sort(deck.frontCards.begin(), deck.frontCards.end(), isBeforeInGroups);
    adjustEmptySupportDeck(&deck);
    // Puts the appended placeholders in group order; the stable sort keeps the order within a
    // group. With front groups 1, 2 and 3 and support in 1 and 3, the list runs 1, 3, 2 before the
    // sort and 1, 2, 3 after it. The support arrays then match the front arrays index by index,
    // the second one being empty.
    std::stable_sort(deck.supportCards.begin(), deck.supportCards.end(),
                     [](const PvpDeckCard& a, const PvpDeckCard& b) { return a.dispNo < b.dispNo; });
    decks->addObject(generator()->createRequestDictionaryForDeckCardList(
        deck.name.c_str(), deck.active, groupArrays(deck.frontCards),
        idArray(convertPvpDeckCardListToUserCardIdList(deck.backCards)), groupArrays(deck.supportCards)));
  }
  send(kApiDeckUpdate, generator()->createRequestDictionaryForDeckUpdate(kSaveUseType, decks));
}

// Common path of the power-up, limit break and sale requests. The delegate is registered before
// sending so that the answer finds it. With a null body nothing is sent, and no callback is made
// from here.
void PvpDeckWork::sendCardRequest(int apiType, const char* body, WorkResponseDelegate* delegate) {
  setResponseDelegate(delegate);
  if (!body) {
    CCLog("Assert failed: PvpDeckWork request %d has no body", apiType);
    return;
  }
  send(apiType, body);
}

void PvpDeckWork::ApiRequestEnhanceCard(const char* baseUserCardId, const std::vector<std::string>& materialUserCardIds,
                                        WorkResponseDelegate* delegate) {
  // Cleared before sending, so that a result kept from an earlier power-up is not taken for the
  // answer to this one.
  m_enhanceAnswered = false;
  sendCardRequest(kApiCardEnhance,
                  generator()->createRequestDictionaryForCardEnhance(baseUserCardId, idArray(materialUserCardIds),
                                                                     CCArray::create()),
                  delegate);
}

void PvpDeckWork::ApiRequestEnhanceItem(const char* baseUserCardId, const std::vector<Data::CardEnhanceItem>& items,
                                        WorkResponseDelegate* delegate) {
  m_enhanceAnswered = false;
  // Same API as the power-up with cards; here the card list is empty and the items are filled in.
  sendCardRequest(kApiCardEnhance,
                  generator()->createRequestDictionaryForCardEnhance(baseUserCardId, CCArray::create(), itemArray(items)),
                  delegate);
}

void PvpDeckWork::ApiRequestLimitBreakCard(const char* baseUserCardId, const std::vector<std::string>& materialUserCardIds,
                                           int limitBreakCardId, WorkResponseDelegate* delegate) {
  m_limitBreakAnswered = false;
  sendCardRequest(kApiCardLimitBreak,
                  generator()->createRequestDictionaryForCardLimitBreak(baseUserCardId, idArray(materialUserCardIds),
                                                                        CCArray::create(), limitBreakCardId),
                  delegate);
}

void PvpDeckWork::ApiRequestLimitBreakItem(const char* baseUserCardId, const std::vector<Data::CardEnhanceItem>& items,
                                           int limitBreakCardId, WorkResponseDelegate* delegate) {
  m_limitBreakAnswered = false;
  sendCardRequest(kApiCardLimitBreak,
                  generator()->createRequestDictionaryForCardLimitBreak(baseUserCardId, CCArray::create(),
                                                                        itemArray(items), limitBreakCardId),
                  delegate);
}

void PvpDeckWork::ApiRequestSell(const std::vector<std::string>& userCardIds, WorkResponseDelegate* delegate) {
  sendCardRequest(kApiCardSell, generator()->createRequestDictionaryForUserCardSell(idArray(userCardIds)), delegate);
}

// Replaces the delegate of an earlier deck save or protection request, since both share
// m_delegate.
void PvpDeckWork::ApiRequestProtectCard(const std::vector<ProtectUserCard>& cards, PvpDeckWorkDelegate* delegate) {
  m_delegate = delegate;
  CCArray* list = CCArray::create();
  for (const ProtectUserCard& card : cards) {
    list->addObject(generator()->createRequestDictionaryForProtectCard(card.userCardId.c_str(), card.protectionFlg));
  }
  send(kApiProtectCard, generator()->createRequestDictionaryForProtectCardList(list));
}

// ---- answers ----

void PvpDeckWork::onAnswer(CCDictionary* answer) {
  // Deck save and protection return straight away because their apply methods call m_delegate
  // themselves. The other three break out to the shared callback below, which runs once the cache
  // is up to date. An unknown type changes nothing and notifies nobody.
  switch (getLastApiType()) {
    case kApiDeckUpdate: applyDeckAnswer(answer); return;
    case kApiCardEnhance: applyEnhanceAnswer(answer); break;
    case kApiCardLimitBreak: applyLimitBreakAnswer(answer); break;
    case kApiCardSell: applySellAnswer(answer); break;
    case kApiProtectCard: applyProtectAnswer(answer); return;
    default: return;
  }
  if (responseDelegate()) responseDelegate()->ApiConnectResponse();
}

// Only the cached decks the answer lists are overwritten; none is added.
void PvpDeckWork::applyDeckAnswer(CCDictionary* answer) {
  ADeckParam param;
  WorkParameter::getADeckParamFromCCDictionary(answer, &param);
  Data::IUserDeckData* tables = Data::UserDataManager::sharedManager()->getUserDeckData();
  const size_t cached = tables->getIUserDeckListAll().size();
  if (param.deckList.size() < cached) {
    CCLog("Assert failed: deck answer lists %zu decks of %zu", param.deckList.size(), cached);
  }
  const int userId = MyUserWork::getUserId();
  // Entries are matched by position: entry 0 is deck 1. A count mismatch does not stop the update;
  // with 5 cached decks and 3 in the answer, decks 1 to 3 are overwritten and the rest stay as
  // they were.
  for (size_t i = 0; i < cached && i < param.deckList.size(); ++i) {
    const DeckInfo& info = param.deckList[i];
    IUserDeck row {};
    if (!Data::DeckDataWork().getIUserDeck(&row, userId, static_cast<int>(i) + 1)) continue;
    row.userId = userId;
    row.deckNo = static_cast<int>(i) + 1;
    row.useType = param.useType;
    // Cuts a name that is too long for the row's buffer and still ends it with a zero byte.
    std::snprintf(row.name, sizeof(row.name), "%s", info.name);
    row.activeFlg = info.activeFlg ? 1 : 0;
    row.mainUserCardIds = info.mainUserCardIdList;
    row.subUserCardIds = info.subUserCardIdList;
    tables->setIUserDeck(row);
  }
  if (m_delegate) m_delegate->onApiCallback();
}

// Parses into the member so the result outlives this call, then updates the powered-up card, its
// character, items and money. The used material cards are erased last, together with their places
// in the decks.
void PvpDeckWork::applyEnhanceAnswer(CCDictionary* answer) {
  WorkParameter::getACardEnhanceParamFromCCDictionary(answer, &m_enhanceParam);
  m_enhanceAnswered = true;
  storeCard(m_enhanceParam.userCard);
  refreshCharacter(m_enhanceParam.userCharacter);
  storeItems(m_enhanceParam.usedUserItemList, false);
  storeCoins(m_enhanceParam.afterCoin, &m_enhanceParam.afterExchangeTicket);
  eraseCards(m_enhanceParam.usedUserCardIdList);
}

void PvpDeckWork::applyLimitBreakAnswer(CCDictionary* answer) {
  WorkParameter::getACardLimitBreakParamFromCCDictionary(answer, &m_limitBreakParam);
  m_limitBreakAnswered = true;
  storeCard(m_limitBreakParam.userCard);
  refreshCharacter(m_limitBreakParam.userCharacter);
  storeItems(m_limitBreakParam.usedUserItemList, true);
  storeCoins(m_limitBreakParam.afterCoin, &m_limitBreakParam.afterExchangeTicket);
  eraseCards(m_limitBreakParam.usedUserCardIdList);
  const UserCardDictionary& entry = m_limitBreakParam.userCardDictionary;
  if (mine(entry.userId)) {
    Data::CardDataWork cards;
    IUserCardDictionary row {};
    // The row is looked up with the card's limit break count after the change, so a new count
    // addresses a different row than the old one did.
    cards.getIUserCardDictionary(&row, entry.userId, entry.cardId, m_limitBreakParam.userCard.limitBreakCount);
    WorkParameter::copyUserCardDictionaryParam(&row, &entry);
    cards.setIUserCardDictionary(row);
  }
}

void PvpDeckWork::applySellAnswer(CCDictionary* answer) {
  ACardSellParam param;
  WorkParameter::getACardSellParamFromCCDictionary(answer, &param);
  // A sale passes no ticket total, so the cached tickets stay unchanged.
  storeCoins(param.afterCoin, nullptr);
  for (const UserCharacter& character : param.userCharacter) refreshCharacter(character);
  eraseCards(param.soldUserCardIdList);
}

// Collects the cards whose cached row could be updated; entries that are not dictionaries or name
// an uncached card are left out. The delegate is called even when the list is missing or nothing
// matched, and then gets an empty vector.
void PvpDeckWork::applyProtectAnswer(CCDictionary* answer) {
  std::vector<UserCard> updated;
  CCArray* list = ReplyReader(answer).array("userCardList");
  Data::CardDataWork cards;
  for (unsigned i = 0; list && i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    if (!entry) continue;
    UserCard card;
    WorkParameter::getUserCardFromCCDictionary(entry, &card);
    IUserCard row;
    if (!cards.getIUserCard(&row, card.userCardId)) continue;
    WorkParameter::copyUserCardParam(&row, &card);
    cards.setIUserCard(row);
    updated.push_back(card);
  }
  if (m_delegate) m_delegate->ApiCallBackCardProtect(updated);
}

// ---- failures ----

void PvpDeckWork::showErrorPopup(CCDictionary* answer) {
  // The popup appears even if the answer carries no message; the text is then empty.
  std::string message;
  ReplyReader(answer).read("errorMessage", message);
  showPopup(message);
}

void PvpDeckWork::onHandledElsewhere(CCDictionary* answer) {
  // Just maintenance answers are passed on to the waiting screen, and without a popup from here.
  // For other answers handled elsewhere the screen hears nothing through this method.
  if (!answer || !answer->objectForKey("maintenance")) return;
  const int type = getLastApiType();
  if (type == kApiDeckUpdate || type == kApiProtectCard) {
    if (m_delegate) m_delegate->onErrorApiCallback(answer);
    return;
  }
  if (responseDelegate()) responseDelegate()->ApiConnectResponseWithError(answer);
}

void PvpDeckWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  // An answer already taken over gets neither a popup nor a second callback here.
  if (lastAnswerTakenOver()) return;
  const int type = getLastApiType();
  // A refused protection change has its own callback and shows no popup, so the screen has to
  // present the refusal itself.
  if (type == kApiProtectCard && common.status == kProtectRefused) {
    if (m_delegate) m_delegate->ApiCallBackErrorCardProtect();
    return;
  }
  showErrorPopup(answer);
  if (type == kApiDeckUpdate || type == kApiProtectCard) {
    if (m_delegate) m_delegate->onErrorApiCallback(answer);
    return;
  }
  if (responseDelegate()) responseDelegate()->ApiConnectResponseWithError(answer);
}

void PvpDeckWork::onConnectionFailed(int code) {
  // Large enough for the text: 24 bytes in UTF-8 before the number, up to 11 for a 32-bit int and
  // the closing zero make 36.
  char text[64];
  std::snprintf(text, sizeof(text), kConnectionFailedText, code);
  showPopup(text);
  const int type = getLastApiType();
  if (type == kApiDeckUpdate || type == kApiProtectCard) {
    if (m_delegate) m_delegate->onApiConnectFailed();
    return;
  }
  if (responseDelegate()) responseDelegate()->ApiConnectFailed();
}

// Shows no popup. PvpDeckWorkDelegate has no callback for a failed retry, so deck save and
// protection report it as a failed connection, while the other requests have one of their own.
void PvpDeckWork::onRetryError() {
  const int type = getLastApiType();
  if (type == kApiDeckUpdate || type == kApiProtectCard) {
    if (m_delegate) m_delegate->onApiConnectFailed();
    return;
  }
  if (responseDelegate()) responseDelegate()->ApiConnectRetryError();
}

}  // namespace Work
