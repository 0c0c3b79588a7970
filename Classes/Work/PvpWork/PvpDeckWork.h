// @file The PvP deck work: the player's PvP decks as editable records with power and cost, automatic formation, the deck save and the card requests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "Classes/Work/ScopedCompositionSort.h"
#include "data/master/common/MEffectCorrect.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/work/DetailCardData.h"

namespace Work {

// Every query reads the cached tables afresh; a deck record is a detached copy that the caller
// edits and writes back with `updateDeck`, then sends with `ApiRequest`. Answers change the
// cached tables in memory only. GL thread only.
class PvpDeckWork : public ApiRequestWork {
 public:
  // The request ids run 123 to 126 and then 128; 127 has no name here, so a loop or range check
  // over them would take in an id this class does not define.
  static constexpr int kApiDeckUpdate = 123;
  static constexpr int kApiCardEnhance = 124;
  static constexpr int kApiCardLimitBreak = 125;
  static constexpr int kApiCardSell = 126;
  static constexpr int kApiProtectCard = 128;
  static constexpr int kProtectRefused = 20701;
  static constexpr int kDeckCount = 5;
  static constexpr int kGroupCount = 5;
  static constexpr int kFrontPositions = 3;
  // Equals kGroupCount × kFrontPositions, 5 × 3 = 15, but is written as its own literal: a change
  // to either factor has to be repeated here.
  static constexpr int kMaxFrontCards = 15;
  // The fraction is cut at each `scaledAdd`, so grouping matters. Two cards of 37 added one at a
  // time from 0 give 29.6, cut to 29, then 58.6, cut to 58; added together as 74 they give 59.2,
  // cut to 59.
  static constexpr float kDefaultBackCoefficient = 0.8f;

  PvpDeckWork();
  ~PvpDeckWork() override;

  // ---- loading and queries ----
  static PvpDeck getDeck(int deckNo);
  // Forwards to `getDeck` unchanged, so a change there reaches callers of both names.
  static PvpDeck getDeckFromNumber(int deckNo) { return getDeck(deckNo); }
  // An empty deck (logged) without an active one.
  static PvpDeck getActivePvpDeck();
  static IUserDeck getActiveDeck();
  static int getActiveDeckNumber();
  // The row comes back through `out` and the outcome through the return value, so test the return
  // before using the row.
  static bool getIUserDeckFromNumber(IUserDeck* out, int deckNo);
  static bool isExistDeck();
  // "" (logged) for an index outside the cached rows.
  static std::string getDeckName(int index);
  static std::vector<TPvpSeasonDeckMain> getActiveTPvpSeasonDeck();
  // The cached card of each front card in position 1 of the active deck, by group.
  static std::vector<IUserCard> getLeaderCardListInActiveDeck();
  static std::vector<std::string> getLeaderCardList(int deckNo);
  static std::vector<PvpCard> getActivePvpCardDeck();
  // `dispNo` is the group number, as in `isBeforeInGroups`, not a position within the group.
  static std::vector<IUserCard> getParty(int dispNo, const PvpDeck* deck);
  // The two `getPartyList` overloads differ in more than the parameter: a reference yields one
  // flat list, a pointer yields a list of lists. Adding or dropping an `&` at the call picks the
  // other one, and with `auto` the mistake shows only later.
  static std::vector<IUserCard> getPartyList(const PvpDeck& deck);
  static std::vector<std::vector<IUserCard>> getPartyList(const PvpDeck* deck);
  static std::vector<IUserCard> getIUserCardList(const IUserDeck& deck, int formationType);
  static std::vector<IUserDeckCard> getIUserDeckCardListAll();
  static bool isUserCardExist(const char* userCardId, int formationType);
  static bool isUserCardExistFrontWithSupport(const char* userCardId);
  static bool getDetailCardData(const char* userCardId, Data::DetailCardData* out);
  static int getUserDeckPoint();
  static int getSurplusDeckPoint(const std::vector<IUserCard>& cards);
  static int getDeckOffense(const std::vector<IUserCard>& cards);
  static int getDeckDefense(const std::vector<IUserCard>& cards);
  static int getDeckCost(const std::vector<IUserCard>& cards);
  static int getOpenSupportCardNum();
  // The input list is const and the result is a new list, so the deck the cards came from keeps
  // its support cards.
  static std::vector<PvpDeckCard> getUnlockedSupportList(const std::vector<PvpDeckCard>& supportCards);
  // (offence bonus, defence bonus) of today's corrections; not added to the deck's totals.
  static std::pair<int, int> getPvpEventBonus(const PvpDeck* deck);
  // Works on one card and one correction, where `getPvpEventBonus` takes the whole deck. Both
  // halves of the pair are ints, so mixing up `first` and `second` compiles.
  static std::pair<int, int> culcPvpEventBonus(const PvpDeckCard* card, const MEffectCorrect* correct);
  // "card_thumb_flame_<class>_<rarity><1|2>.png"; "" (logged) outside the tables.
  static std::string getCardFramePath(int cardId, int limitIndex);

  // The MConfig back coefficient narrowed to single precision; 0.8 when absent.
  static float getBackCoefficient();
  // (total + added × coefficient) in single precision, truncated toward zero.
  static int scaledAdd(int total, int added, float coefficient);

  // ---- editing, in memory ----
  static void setCard(PvpDeck* deck, int lineNo, int dispNo, const IUserCard* card, bool toFront);
  // Position comes first and group second, the reverse of the sort order in `isBeforeInGroups`.
  // Both are ints, so a swapped call compiles: position 1 of group 2 is `removeCard(deck, 1, 2)`.
  static void removeCard(PvpDeck* deck, int lineNo, int dispNo);
  // Back cards are addressed by the card itself, not by group and position as in `removeCard`.
  static void removeBackCard(PvpDeck* deck, const IUserCard* card);
  static void clearBackMember(PvpDeck* deck);
  // Returns nothing and takes the deck as mutable: the results land in the record itself.
  static void calcDeckParameter(PvpDeck* deck);
  // Returns a copy, so changing the result leaves the deck as it was; use `setCard` or
  // `removeCard` to edit the deck.
  static PvpDeckCard getTargetPvpDeckCard(const PvpDeck* deck, int lineNo, int dispNo, bool frontSide);
  static bool isInDeck(const IUserCard* card, const PvpDeck* deck);
  static std::vector<EditDeckCard> getEditDeckCardList(const PvpDeck* deck, bool backDisables, bool checkCost);
  // Refreshes a list the caller already holds, where `getEditDeckCardList` builds a new one. Pass
  // the same two flags to both, in the same order, or the entries follow different rules after the
  // refresh.
  static void updateEditDeckCardList(const PvpDeck* deck, std::vector<EditDeckCard>* list, bool backDisables,
                                     bool checkCost);

  // ---- placement checks ----
  static bool canInsert(const IUserCard& card, const std::vector<IUserCard>& placed, int remainingPoint);
  // Unlike `canInsert` and `canInsertBack`, takes no remaining points, so the caller's budget
  // plays no part in the answer.
  static bool canInsertSupport(const IUserCard& card, const std::vector<IUserCard>& frontCards,
                               const std::vector<IUserCard>& supportCards);
  // Card ids come before limit break counts; both are int vectors, so the compiler does not catch
  // a swap.
  static bool canInsertBack(const std::vector<IUserCard>& frontAndSupportCards, const std::vector<int>& placedCardIds,
                            const std::vector<int>& placedLimitBreakCounts, const IUserCard& card, int remainingPoint);
  static bool isGrayOut(const IUserCard& card, const std::vector<IUserCard>& allCards, int remainingPoint, int cost,
                        bool checkCost);
  // `frontOrSupport` is one flag for two roles, so a true value alone does not tell which of them
  // the card holds.
  static bool isInDeckCard(const IUserCard& card, const std::vector<PvpDeckCard>& list, bool* inFirstGroup,
                           bool* frontOrSupport, bool* back, int* dispNo);
  static bool isPartnerCard(const IUserCard& card);
  static bool hasSkillCard(const IUserCard& card);

  // ---- validity, formation, writing back ----
  // The first group whose lowest position is not 1; -1 when all start at 1; 1 for no cards.
  static int getErrorGroupNo(const std::vector<PvpDeckCard>& frontCards, const std::vector<PvpDeckCard>& supportCards);
  static void fitGroupSpace(std::vector<PvpDeckCard>* cards, int first);
  static void adjustEmptySupportDeck(PvpDeck* deck);
  static void sortDeck(ZelvothCommon::eDECK_AUTO_SORT_COMPOSITION_TYPE type, PvpDeck* deck);
  static void sortDeckForCooperationSkill(PvpDeck* deck);
  // The deck is passed as mutable, so do not assume the record is unchanged afterwards. The write
  // stays in memory; since `ApiRequest` saves all five decks, several decks can be updated before
  // one request.
  static bool updateDeck(PvpDeck* deck, bool keepGroups);
  // Takes a deck number, while `getDeckName` takes an index into the cached rows; the two are not
  // interchangeable.
  static void setDeckName(int deckNo, const char* name);
  // Queries made afterwards read the tables afresh, but a `PvpDeck` fetched earlier is a detached
  // copy and does not follow the change.
  static void setActive(int deckNo);
  static void removeDeck(int deckNo);

  // ---- conversions ----
  // The order of deck cards by group, then position.
  static bool isBeforeInGroups(const PvpDeckCard& a, const PvpDeckCard& b) {
    // Group decides first: position 3 of group 1 precedes position 1 of group 2, as 1 < 2. Cards
    // equal in both compare false either way, which `std::sort` requires; `<=` would break that.
    return a.dispNo != b.dispNo ? a.dispNo < b.dispNo : a.lineNo < b.lineNo;
  }
  static IUserDeck convertPvpDeckToIUserDeck(const PvpDeck& deck);
  static IUserDeckCard convertPvpDeckCardToIUserDeckCard(const PvpDeckCard& card);
  static std::vector<std::string> convertPvpDeckCardListToUserCardIdList(const std::vector<PvpDeckCard>& cards);
  static std::vector<IUserCard> getIUserCardListFromCardList(const std::vector<PvpDeckCard>& cards);
  // The order is front, back, support, while `getErrorGroupNo` takes support right after front.
  // The lists share one type, so a swap compiles.
  static std::vector<IUserCard> getAllCardList(const std::vector<PvpDeckCard>& front, const std::vector<PvpDeckCard>& back,
                                               const std::vector<PvpDeckCard>& support);

  // ---- requests ----
  // Saves all five decks (/deck/update).
  void ApiRequest(PvpDeckWorkDelegate* delegate);
  void ApiRequestEnhanceCard(const char* baseUserCardId, const std::vector<std::string>& materialUserCardIds,
                             WorkResponseDelegate* delegate);
  void ApiRequestEnhanceItem(const char* baseUserCardId, const std::vector<Data::CardEnhanceItem>& items,
                             WorkResponseDelegate* delegate);
  void ApiRequestLimitBreakCard(const char* baseUserCardId, const std::vector<std::string>& materialUserCardIds,
                                int limitBreakCardId, WorkResponseDelegate* delegate);
  void ApiRequestLimitBreakItem(const char* baseUserCardId, const std::vector<Data::CardEnhanceItem>& items,
                                int limitBreakCardId, WorkResponseDelegate* delegate);
  void ApiRequestSell(const std::vector<std::string>& userCardIds, WorkResponseDelegate* delegate);
  void ApiRequestProtectCard(const std::vector<ProtectUserCard>& cards, PvpDeckWorkDelegate* delegate);

  bool isEnhanceAnswered() const { return m_enhanceAnswered; }
  // A reference into this object, not a copy: it must not outlive the work, and a later enhance
  // answer can change what it shows. Check `isEnhanceAnswered` first.
  const ACardEnhanceParam& getEnhanceParam() const { return m_enhanceParam; }
  bool isLimitBreakAnswered() const { return m_limitBreakAnswered; }
  const ACardLimitBreakParam& getLimitBreakParam() const { return m_limitBreakParam; }

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;
  void onHandledElsewhere(CCDictionary* answer) override;

 private:
  // Candidates are const in each stage and only the deck is written, so a card placed by one stage
  // stays in the list it was given. Unless a later stage gets a shorter list or checks the deck,
  // it could place that card again.
  static void sortFront(const std::vector<IUserCard>& candidates, PvpDeck* deck);
  // Has the same signature as `sortFront`, so it can stand in for that stage while the support and
  // back stages stay as they are.
  static void sortFrontForCooperationSkill(const std::vector<IUserCard>& candidates, PvpDeck* deck);
  static void sortSupport(const std::vector<IUserCard>& candidates, PvpDeck* deck);
  static void sortBack(const std::vector<IUserCard>& candidates, PvpDeck* deck);
  static void finishSort(PvpDeck* deck);
  // Each of the five request ids has one apply method here; a new request needs both.
  void applyDeckAnswer(CCDictionary* answer);
  void applyEnhanceAnswer(CCDictionary* answer);
  void applyLimitBreakAnswer(CCDictionary* answer);
  void applySellAnswer(CCDictionary* answer);
  void applyProtectAnswer(CCDictionary* answer);
  // Static, so it works from the answer alone and cannot reach `m_delegate`.
  static void showErrorPopup(CCDictionary* answer);
  void sendCardRequest(int apiType, const char* body, WorkResponseDelegate* delegate);

  // A plain pointer that does not keep its target alive: the delegate must last until the request
  // has finished.
  PvpDeckWorkDelegate* m_delegate { nullptr };
  ACardEnhanceParam m_enhanceParam;
  ACardLimitBreakParam m_limitBreakParam;
  // Tells a default-constructed `m_enhanceParam` from one filled by an answer, which the record
  // alone may not show.
  bool m_enhanceAnswered { false };
  bool m_limitBreakAnswered { false };
};

}  // namespace Work
