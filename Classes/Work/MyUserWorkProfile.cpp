// @file The profile side of the player's work object: another player's profile, the badges, and the profile records with their strength rules.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfigKey.h"
#include "data/master/user/MUserData.h"
#include "data/user/IUser.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// Fetches another player's profile and the title badges, and builds the profile records from them.
// The requests share the connection, retry count and m_lastApiType with the account calls. A
// fetched profile replaces m_otherUserData, while badge replies change the cached user rows; the
// getUserData methods then read from one or the other, depending on `other`. Strength figures of
// both kinds end in computeStrength(), which keeps the weighting in one place. Until an
// ApiRequestUserData has succeeded, the `other` records are built from default values.
constexpr int kOffenceDeck = 1;
// The formationType of the sub line; a deck row with a different value counts as main line.
constexpr int kSubFormation = 2;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }
Data::MyUserData* myUserData() { return Data::UserDataManager::sharedManager()->getMyUserData(); }

// One line's figures of another player's deck, by use type.
const DeckStatus& deckStatusOf(const OtherUserData& data, int deckUseType) {
  // Anything but 1 is taken as the defence deck, here and in activeDeckCards().
  return deckUseType == kOffenceDeck ? data.offenceDeckStatus : data.defenceDeckStatus;
}

// Rounds down per call, so the grouping matters: two cards of 7 at 0.8 give 5 + 5 = 10, while a
// single 14 gives 11.
int weighted(int value, double coefficient) { return static_cast<int>(std::floor(value * coefficient)); }

// The active deck's cards of that use type, split into the main lines and the sub line.
void activeDeckCards(int deckUseType, std::vector<MyUserWork::CardPower>* mainCards,
                     std::vector<MyUserWork::CardPower>* subCards) {
  Data::DeckDataWork decks;
  IUserDeck deck {};
  const bool found = deckUseType == kOffenceDeck ? decks.getIUserDeckActiveOffense(&deck)
                                                 : decks.getIUserDeckActiveDefense(&deck);
  // Without an active deck both lists stay empty and the strength comes out with zero card
  // figures.
  if (!found) return;
  Data::CardDataWork cards;
  for (const IUserDeckCard& row : decks.getUserDeckCardList(deck.deckNo)) {
    IUserCard card {};
    // A deck row whose card is not cached is left out, so it adds neither power nor cost.
    if (!cards.getIUserCard(&card, row.userCardId)) continue;
    const MyUserWork::CardPower power { card.offense, card.defense, card.cost };
    (row.formationType == kSubFormation ? subCards : mainCards)->push_back(power);
  }
}

// The card kinds in the player's album, and those whose bond reached its final maximum; each
// evolution stage is a row of its own, so a kind counts once.
void countCardKinds(int* collected, int* finalMax) {
  // Sets drop the repeats: three rows of card 7 count as one kind, and one of them with a final
  // maximum count above 0 is enough for the second figure.
  std::set<int> kinds;
  std::set<int> finalKinds;
  for (const IUserCardDictionary& row : Data::CardDataWork().getIUserCardDictionaryListAll()) {
    kinds.insert(row.cardId);
    if (row.finalMaxCardBelovedCount > 0) finalKinds.insert(row.cardId);
  }
  *collected = static_cast<int>(kinds.size());
  *finalMax = static_cast<int>(finalKinds.size());
}

}  // namespace

// ---- requests ----

void MyUserWork::ApiRequestUserData(int userId, WorkResponseDelegate* delegate) {
  // Replaces the receiver of a profile comment still under way, as both calls use this one slot.
  m_responseDelegate = delegate;
  m_lastApiType = kApiUserData;
  request(m_lastApiType, generator()->createRequestDictionaryForUserMyData(static_cast<unsigned int>(userId)),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackUserData));
}

void MyUserWork::ApiRequestBadgeGet() {
  // Set before the limit test, since giveUpAfterRetries() passes it to the title change.
  m_lastApiType = kApiBadgeGet;
  if (giveUpAfterRetries()) return;
  request(m_lastApiType, generator()->createRequestDictionaryForDefault(),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackBadgeGet));
}

void MyUserWork::ApiRequestBadgePut(int badgeId) {
  // Needed twice after the send: resend() repeats the request with it, and ApiCallbackBadgePut
  // writes it into the cached status.
  m_badgePutId = badgeId;
  m_lastApiType = kApiBadgePut;
  if (giveUpAfterRetries()) return;
  request(m_lastApiType, generator()->createRequestDictionaryForBadge(badgeId),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackBadgePut));
}

// ---- replies ----

void MyUserWork::ApiCallbackUserData(std::string* text) {
  // Does not use parseReply(), which would start a retry; a broken reply goes to the delegate as a
  // failure instead.
  Network::ClientPlatform::get().hideLoadingIndicator();
  CCDictionary* reply = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!reply) {
    CCLog("MyUserWork: reply of request %d is not a JSON object", m_lastApiType);
    if (m_responseDelegate) m_responseDelegate->ApiConnectFailed();
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  // When the common handling takes the code, the delegate hears nothing, so it must not count on
  // an answer in each case.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return;
  if (common.status != Network::ApiUtil::kResultSuccess) {
    if (m_responseDelegate) m_responseDelegate->ApiConnectResponseWithError(reply);
    return;
  }
  // Emptied first, so that no value of the previously fetched player can remain. A refused or
  // broken reply returns earlier and leaves the former profile in place.
  m_otherUserData = OtherUserData();
  readRecord(reply, &m_otherUserData);
  // Called after the record is filled, so the delegate can read the new profile straight away.
  if (m_responseDelegate) m_responseDelegate->ApiConnectResponse();
}

void MyUserWork::ApiCallbackBadgeGet(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  m_retryCount = 0;
  // The answer's list is the whole of the player's badges.
  if (CCArray* list = ReplyReader(reply).array("userBadgeList")) {
    // Cleared only when the reply has the list: an empty list removes all cached badges, while a
    // missing one leaves them untouched. The callback follows in both cases.
    myUserData()->clearIUserBadge();
    for (unsigned int i = 0; i < list->count(); ++i) {
      auto* row = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
      // An entry that is not a dictionary makes the cast null and is skipped; the other rows are
      // still stored.
      if (!row) continue;
      // A fresh, zeroed row per entry, so nothing carries over from the badge before it.
      IUserBadge badge {};
      readRow(row, &badge);
      myUserData()->setIUserBadge(badge);
    }
  }
  m_badgeGet.call();
}

void MyUserWork::ApiCallbackBadgePut(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  m_retryCount = 0;
  // The accepted badge is the profile's from now on.
  IUserStatus status = UserRowStore::cachedStatus();
  // Only the badge id changes in the copied status; the row is then stored back as a whole, which
  // keeps its other fields. A value of 0 clears the badge.
  status.badgeId = m_badgePutId;
  UserRowStore::storeStatus(status);
  m_badgePut.call();
}

// ---- records ----

void MyUserWork::getUserDataTop(MyUserDataTop* out, bool other) const {
  if (!out) return;
  *out = MyUserDataTop();
  // Filled from the last fetched profile alone; the cached rows of the own player are not
  // consulted.
  if (other) {
    const OtherUserData& data = m_otherUserData;
    *out = { data.name, data.userStatus.level, data.targetUserId, data.cardId, data.limitBreakCount,
             data.belovedPoint, data.rookieFlg != 0 };
    return;
  }
  out->name = getName();
  out->userId = getUserId();
  // Without a cached status the level keeps the default of the fresh record.
  if (const IUserStatus* status = myUserData()->getMyUserStatus()) out->level = status->level;
  IUserCard partner {};
  // If the partner card is not found, the three card fields keep their defaults while name, id and
  // level are still filled.
  if (Data::CardDataWork().getIUserCard(&partner, getPartnerUserCardId().c_str())) {
    out->cardId = partner.cardId;
    out->limitBreakCount = partner.limitBreakCount;
    out->belovedPoint = partner.cardBelovedPoint;
  }
}

void MyUserWork::getUserDataCenter(MyUserDataCenter* out, int deckUseType, bool other) const {
  if (!out) return;
  const double coefficient = subCardCoefficient();
  // Each line of another player goes in as one card carrying the line's total, with cost and cost
  // limit 0. The back line is therefore rounded down once for the whole line, not once per card.
  if (other) {
    // The answer gives each line's totals; the sub line is weighted as the own one is.
    const DeckStatus& deck = deckStatusOf(m_otherUserData, deckUseType);
    *out = computeStrength({ { deck.frontOffencePower, deck.frontDefencePower, 0 } },
                           { { deck.backOffencePower, deck.backDefencePower, 0 } }, deck.minivothTotalPower,
                           coefficient, 0);
    return;
  }
  std::vector<CardPower> mainCards;
  std::vector<CardPower> subCards;
  activeDeckCards(deckUseType, &mainCards, &subCards);
  // A missing status gives a cost limit of 0; the power figures do not depend on it.
  const IUserStatus* status = myUserData()->getMyUserStatus();
  // The mini room's deck figures are not among the cached rows: no bonus on the own profile.
  *out = computeStrength(mainCards, subCards, 0, coefficient, status ? status->deckPoint : 0);
}

void MyUserWork::getUserDataFooter(MyUserDataFooter* out, bool other) const {
  if (!out) return;
  *out = MyUserDataFooter();
  if (other) {
    const OtherUserData& data = m_otherUserData;
    *out = { data.userStatus.profileMessage, data.dictionaryCardKindCount,
             data.dictionaryFinalMaxCardBelovedKindCount, data.userStatus.badgeId };
    return;
  }
  const IUserStatus* status = myUserData()->getMyUserStatus();
  if (status) {
    out->comment = status->profileMessage;
    out->badgeId = status->badgeId;
  }
  // Counted from the album rows, so it is done even when no status is cached.
  countCardKinds(&out->cardKindCount, &out->finalMaxBelovedKindCount);
}

int MyUserWork::getBadgeId() {
  const IUserStatus* status = myUserData()->getMyUserStatus();
  return status ? status->badgeId : 0;
}

std::string MyUserWork::getBadgeImagePath(int badgeId) {
  // Walks the whole badge table on each call and takes the first row with the id;
  // getUserDataBadge() does this once per held badge.
  for (const MBadge* badge : Data::MDataManager::sharedManager()->getMUserData()->getMBadgeListAll()) {
    if (badge && badge->badgeId == badgeId) return badge->badgeImagePath;
  }
  return std::string();
}

std::vector<MyUserWork::MyUserDataBadge> MyUserWork::getUserDataBadge() {
  std::vector<MyUserDataBadge> list;
  Data::CardDataWork cards;
  // Fetched once before the loop, as each badge searches the same card table.
  const std::vector<MCard*> masterCards = Data::MDataManager::sharedManager()->getMCardData()->getMCardListAll();
  for (const IUserBadge* badge : myUserData()->getIUserBadgeListAll()) {
    if (!badge) continue;
    MyUserDataBadge entry;
    entry.badge = *badge;
    entry.imagePath = getBadgeImagePath(badge->badgeId);
    for (const MCard* card : masterCards) {
      // The first master card with the badge's id decides attribute and rarity; the break below
      // ends the search there.
      if (!card || card->badgeId != badge->badgeId) continue;
      entry.cardAttribute = card->attribute;
      MCardEvolution evolution {};
      // Takes the rarity from the card's evolution row 0. If there is no such row, the rarity
      // stays 0 although the attribute is set.
      if (cards.getMCardEvolution(&evolution, card->cardId, 0)) entry.cardRarity = evolution.rarityType;
      break;
    }
    // Added whether or not a card was found, so a badge without one still appears in the list.
    list.push_back(entry);
  }
  return list;
}

// ---- strength rules ----

MyUserWork::MyUserDataCenter MyUserWork::computeStrength(const std::vector<CardPower>& mainCards,
                                                         const std::vector<CardPower>& subCards, int roomTotal,
                                                         double subCoefficient, int costLimit) {
  // Example with coefficient 0.8: main cards (100, 50, cost 10) and (30, 20, cost 5) with a sub
  // card (7, 9, cost 3) give main 130 and 70, sub 5 and 7, and a deck cost of 18. Costs are not
  // weighted.
  MyUserDataCenter center;
  for (const CardPower& card : mainCards) {
    center.mainOffence += card.offence;
    center.mainDefence += card.defence;
    center.deckCost += card.cost;
  }
  for (const CardPower& card : subCards) {
    center.subOffence += weighted(card.offence, subCoefficient);
    center.subDefence += weighted(card.defence, subCoefficient);
    center.deckCost += card.cost;
  }
  // A negative room total counts as 0, so it cannot lower the strength.
  const int total = roomTotal > 0 ? roomTotal : 0;
  // The odd point goes to offence: a total of 5 gives 3 and 2. The two halves add up to the total
  // again.
  center.roomOffenceBonus = (total + 1) / 2;
  center.roomDefenceBonus = total / 2;
  center.deckCostLimit = costLimit;
  return center;
}

double MyUserWork::subCardCoefficient() {
  const char* value = Data::CommonDataWork::getMConfigValue(Data::MConfigKey::SUB_USER_CARD_COEFFICIENT);
  if (!value || !*value) return kDefaultSubCardCoefficient;
  char* end = nullptr;
  const double parsed = std::strtod(value, &end);
  // Text without a leading number, or a negative one, falls back to 0.8. Text after the number is
  // ignored, so "0.5x" gives 0.5, and 0 is accepted, which makes the sub line count for nothing.
  if (end == value || parsed < 0) return kDefaultSubCardCoefficient;
  return parsed;
}

}  // namespace Work
