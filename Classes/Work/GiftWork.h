// @file The gift box's work object: the unopened and opened lists, openings, and the receive rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/network/ApiConnectCallback.h"
#include "data/user/IUserGift.h"
#include "data/user/TUserGiftOpened.h"

class CCArray;
class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace ZelvothCommon {
// The kinds of presents ("giftType" of the server, "giftDivision" of the list dictionaries).
enum eGIFT_TYPE : int {
  GIFT_TYPE_ITEM = 1,
  GIFT_TYPE_CARD = 2,
  GIFT_TYPE_GOLD = 10,
  GIFT_TYPE_COIN = 11,
  GIFT_TYPE_TICKET = 12,
  GIFT_TYPE_GACHA_POINT = 13,
  GIFT_TYPE_KIZUNA_POINT = 14,
  GIFT_TYPE_MEDAL = 17,
  GIFT_TYPE_RAID_POINT = 20,
  GIFT_TYPE_CASINO_CHIP = 40,
  GIFT_TYPE_CARD_SLOT = 60,
  GIFT_TYPE_MINIVOTH_CHARACTER = 91,
  GIFT_TYPE_MINIVOTH_ITEM = 92,
  GIFT_TYPE_MINIVOTH_INTERIOR = 93,
  GIFT_TYPE_MINIVOTH_COIN = 94,
  GIFT_TYPE_MINIVOTH_MEDAL = 95,
  GIFT_TYPE_GOLD_SECOND = 99,
};
}  // namespace ZelvothCommon

namespace Work {

class WorkResponseDelegate;
struct AGiftReceiveParam;

// Lists the player's presents page by page, opens chosen ones and writes what the server grants
// into the cached user rows before the delegate hears of it. No retry counter: a failed request
// shows its own error popup. The caller shows the loading indicator. GL thread only.
class GiftWork : public Network::ApiConnectCallback {
 public:
  struct MarginCountItem {
    unsigned itemId { 0 };
    int count { 0 };
  };
  enum TransitionTarget : int {
    kEnhance = 0,
    kEvolution = 1,
    kKizunaBurst = 2,
    kItemList = 3,
    kShopMenu = 4,
    kShopExchange = 5,
    kGacha = 6,
    kCasino = 7,
    kGachaSecond = 8,
    kGachaPoint = 9,
    kMinivoth = 10,
    kWarehouse = 11,
    kNone = 12,
  };
  // The request kind member.
  static constexpr int kRequestOpen = 1;
  static constexpr int kRequestUnopened = 2;
  static constexpr int kRequestOpened = 3;

  GiftWork();
  ~GiftWork() override;
  GiftWork(const GiftWork&) = delete;
  GiftWork& operator=(const GiftWork&) = delete;

  // ---- requests ----
  void ApiRequestUnreceivedAll(unsigned offset, WorkResponseDelegate* delegate);
  void ApiRequestUnreceivedCard(unsigned offset, int sortType, WorkResponseDelegate* delegate);
  void ApiRequestUnreceivedOther(unsigned offset, WorkResponseDelegate* delegate);
  void ApiRequestUnreceived(unsigned offset, WorkResponseDelegate* delegate);
  void ApiRequestReceived(unsigned offset, WorkResponseDelegate* delegate);
  // The unopened request when the last kind was the unopened list, the history otherwise.
  void ApiRequest(unsigned offset, WorkResponseDelegate* delegate);
  void ApiRequestOpen(const std::vector<IUserGift>& gifts, WorkResponseDelegate* delegate);
  // Development request: opens every gift; an accepted answer goes to the title.
  void ApiRequestOpenAll(WorkResponseDelegate* delegate);

  int getRequestKind() const { return m_requestKind; }

  // ---- queries ----
  CCArray* getIUserGiftArray() const { return m_unopenedArray; }
  CCArray* getTUserGiftReceivedArray() const { return m_openedArray; }
  std::vector<IUserGift> getIUserGiftOpenList() const { return m_openList; }
  // A new (autoreleased) array of unopened-style dictionaries of the open list.
  CCArray* getIUserGiftOpenArray() const;
  std::vector<IUserGift> getIUserGiftList() const;
  bool getIUserGift(IUserGift* out, int index) const;
  const char* getIUserGiftId(int index) const;
  int getGiftNum() const { return static_cast<int>(m_unopenedList.size()); }
  int getGiftReceivedNum() const { return static_cast<int>(m_openedList.size()); }
  int getUnreceiveCount() const { return m_unopenedCount; }
  int getReceivedCount() const { return m_openedCount; }
  void setApiResultContinueFlg(bool flag) { m_continue = flag; }
  bool getApiResultContinueFlg() const { return m_continue; }
  const char* getReceiveEpisodeCharacterName() const;
  int getReceiveEpisodeCardId() const { return m_episodeCardId; }
  int getReceiveEpisodeCharacterNum() const { return m_episodeCount; }
  void clearReceiveEpisode();
  // The two kept mini-character values; the medal notice shows when both are set.
  int getMinivothMedalGain() const { return m_minivothMedalGain; }
  int getMinivothMedalCharacterId() const { return m_minivothMedalCharacterId; }

  // ---- receive rules ----
  int getPossibleReceiveCount(int giftType) const;
  int getPossibleReceiveCountItem() const;
  int getPossibleReceiveCountCard() const;
  // True when any gift of the unopened list can be received.
  bool isPossibleReceiveAny() const;
  int getPossibleReceiveMarginOfCard() const;
  int getFreeCardSpace() const { return getPossibleReceiveMarginOfCard(); }
  // The item's room minus the tally of this item (raised by `count` first).
  int getPossibleReceiveMarginOfItem(unsigned itemId, unsigned count);
  void clearPossibleReceiveMargin() { m_margins.clear(); }
  // The gifts of `gifts` an opening sends, in order: items within their tallied room, students
  // within the student room, everything else.
  std::vector<IUserGift> chooseReceivableGifts(const std::vector<IUserGift>& gifts);

  // The room for an item: maxCount of its master row minus the count held; 0 without a master row.
  static int itemRoom(unsigned itemId);
  // The room for students: maxCardNum of the player's level minus the cards held.
  static int studentRoom();
  static TransitionTarget getGiftReceivedTransitionTarget(unsigned giftType, unsigned giftId);
  static std::string getGiftReceivedSceneButtonTitle(TransitionTarget target);
  static void changeGiftReceivedSceneButton(TransitionTarget target);

  // ---- list dictionaries ----
  static CCDictionary* unopenedDictionary(const IUserGift& gift);
  static CCDictionary* openedDictionary(const TUserGiftOpened& gift);

  // ---- reply members (the connection calls them) ----
  void ApiCallbackSuccess(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  void send(int apiType, const char* body);
  void applyUnopened(CCDictionary* reply);
  void applyOpened(CCDictionary* reply);
  void applyOpen(CCDictionary* reply);
  void applyCardDictionaries(const AGiftReceiveParam& param);
  void applyMinivoth(const AGiftReceiveParam& param);
  void replaceUnopened(const std::vector<IUserGift>& rows);
  void rebuildUnopened();

  std::unique_ptr<Network::ApiConnect> m_connect;
  WorkResponseDelegate* m_delegate { nullptr };  // not retained
  std::vector<IUserGift> m_openList;
  std::vector<IUserGift> m_unopenedList;
  std::vector<TUserGiftOpened> m_openedList;
  std::vector<MarginCountItem> m_margins;
  int m_requestKind { 0 };
  int m_lastApiType { 0 };
  CCArray* m_unopenedArray { nullptr };
  CCArray* m_openedArray { nullptr };
  bool m_continue { false };
  int m_unopenedCount { 0 };
  int m_openedCount { 0 };
  std::string m_episodeCharacterName;
  int m_episodeCount { 0 };
  int m_episodeCardId { 0 };
  int m_minivothMedalGain { 0 };
  int m_minivothMedalCharacterId { 0 };
};

}  // namespace Work
