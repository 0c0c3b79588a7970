// @file The work object of the player's own account: its session calls and its recovering points.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MyUserWorkCallBack.h"
#include "Classes/Work/ProfileRecords.h"
#include "Classes/Work/RecoveryPointData.h"
#include "Classes/network/ApiConnectCallback.h"
#include "data/user/IUserBadge.h"

class CCArray;
class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

class WorkResponseDelegate;

struct ApiCommonResponse;

// Each request shows the loading indicator and sends through the object's own connection; the
// reply hides it. A failed request (transport error, or a 2xx reply that is not a JSON object)
// is sent again at once; after more than five retries the player goes back to the title. A
// reply whose result code is neither 0 nor 23902 is left to the common result handling and no
// callback is called. GL thread only.
class MyUserWork : public Network::ApiConnectCallback {
 public:
  // One held title badge as the badge list shows it: the cached row, the badge's image, and the
  // attribute and rarity of the card that carries it (both 0 when no card does).
  struct MyUserDataBadge {
    IUserBadge badge {};
    std::string imagePath;
    int cardAttribute { 0 };
    int cardRarity { 0 };
  };

  using MyUserDataTop = Work::MyUserDataTop;
  using MyUserDataCenter = Work::MyUserDataCenter;
  using MyUserDataFooter = Work::MyUserDataFooter;

  // One deck card's figures as the strength counts them.
  struct CardPower {
    int offence { 0 };
    int defence { 0 };
    int cost { 0 };
  };

  static constexpr double kDefaultSubCardCoefficient = 0.8;
  static constexpr int kApiUserData = 158;
  static constexpr int kApiBadgeGet = 250;
  static constexpr int kApiBadgePut = 251;

  MyUserWork();
  ~MyUserWork() override;
  MyUserWork(const MyUserWork&) = delete;
  MyUserWork& operator=(const MyUserWork&) = delete;

  // ---- account calls ----
  void ApiRequestAuth();
  void ApiRequestRegistUser();
  void ApiRequestVersion();
  void ApiRequestUserCheck();
  void ApiRequestUserBehave(CCArray* dataList);
  // Reports the player's answer to a device-transfer offer (1 accepted, 2 declined); success
  // calls the user-check callback with an empty entry record. When registration is needed or the
  // retries run out, the credentials saved by `saveCredentials` are put back before the title.
  void ApiRequestAccountShift(int type);
  // Keeps the five stored credentials, so that a failed transfer report can put them back.
  void saveCredentials();
  // Sends the new profile comment; the outcome goes to `delegate` (not retained; it must outlive
  // the request). A failed send is not retried: the delegate hears ApiConnectFailed.
  void ApiRequestUserStatusMessage(const char* message, WorkResponseDelegate* delegate);

  // ---- profiles and badges ----
  // Fetches another player's profile and keeps it; the outcome goes to `delegate` (not
  // retained): ApiConnectResponse, ApiConnectResponseWithError(answer) for a non-zero result
  // code, ApiConnectFailed for a failed or broken send. Not retried.
  void ApiRequestUserData(int userId, WorkResponseDelegate* delegate);
  // The player's badges into the cached rows, then the badge-get callback.
  void ApiRequestBadgeGet();
  // Sets the badge the profile shows (0 removes it), then the badge-put callback.
  void ApiRequestBadgePut(int badgeId);
  void SetBadgeGetCallback(MyUserWorkCallBack* target, SEL_MyUserWork member) { m_badgeGet = { target, member }; }
  void SetBadgePutCallback(MyUserWorkCallBack* target, SEL_MyUserWork member) { m_badgePut = { target, member }; }
  const OtherUserData& getOtherUserData() const { return m_otherUserData; }

  // The profile records from the cache, or with `other` from the last fetched profile.
  void getUserDataTop(MyUserDataTop* out, bool other) const;
  // The strength of the active deck of `deckUseType` (1 offence, 2 defence).
  void getUserDataCenter(MyUserDataCenter* out, int deckUseType, bool other) const;
  void getUserDataFooter(MyUserDataFooter* out, bool other) const;
  // The badge id of the cached status (0 none).
  static int getBadgeId();
  // The badge's image path; empty for a badge the master table does not know.
  static std::string getBadgeImagePath(int badgeId);
  // Every cached badge with its image and the attribute and rarity of the card carrying it.
  static std::vector<MyUserDataBadge> getUserDataBadge();

  // The strength rules: main-line cards count whole, sub-line cards each weighted by the
  // coefficient and floored, the mini room's total split into an offence half rounded up and a
  // defence half rounded down; the cost is that of every card.
  static MyUserDataCenter computeStrength(const std::vector<CardPower>& mainCards,
                                          const std::vector<CardPower>& subCards, int roomTotal,
                                          double subCoefficient, int costLimit);
  // The configured sub-line coefficient ("SUB_USER_CARD_COEFFICIENT"), 0.8 when not set.
  static double subCardCoefficient();

  // The player's id: the stored user-id text as an integer, 0 when there is none.
  static int getUserId();
  // True when the stored UUID or signature is empty.
  static bool needRegistUser();
  // True when a stored credential is empty or the session ends within 300 seconds.
  static bool needAuthorize();

  // ---- callbacks: a null target or member empties the slot ----
  void SetCallback(MyUserWorkCallBack* target, SEL_MyUserWork member);
  void SetRegistCallback(MyUserWorkCallBack* target, SEL_MyUserWork member);
  void SetVersionCallback(MyUserWorkCallBack* target, SEL_MyUserWork member);
  void SetUserCheckCallback(MyUserWorkCallBack* target, SEL_MyUserWorkEntry member);
  void setUserBehaveCallback(MyUserWorkCallBack* target, SEL_MyUserWork member);
  void ClearCallBack() { m_success = {}; }
  void ClearRegistCallBack() { m_regist = {}; }
  void ClearVersionCallBack() { m_version = {}; }
  void ClearUserCheckCallback() { m_userCheck = {}; }
  void ClearUserBehaveCallback() { m_userBehave = {}; }

  // ---- reply members (the connection calls them) ----
  void ApiCallbackAuth(std::string* text);
  void ApiCallbackRegistUser(std::string* text);
  void ApiCallbackVersion(std::string* text);
  void ApiCallbackUserCheck(std::string* text);
  void ApiCallbackUserBehave(std::string* text);
  void ApiCallbackAccountShift(std::string* text);
  void ApiCallbackUserStatusMessage(std::string* text);
  void ApiCallbackUserData(std::string* text);
  void ApiCallbackBadgeGet(std::string* text);
  void ApiCallbackBadgePut(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

  int getRetryCount() const { return m_retryCount; }
  int getLastApiType() const { return m_lastApiType; }

  // ---- the player's recovering points ----
  static constexpr int kQuestPointMarginSeconds = 5;
  static constexpr int kQuestPointDefaultInterval = 1;
  // Quest points: the count (at least 0, not capped) and, in `out`, the points now (capped at
  // the maximum) and the seconds until full.
  int getRecoveryQuestPoint(RecoveryPointData* out);
  int getNowQuestPoint();
  int getMaxQuestPoint() { return getMaxVital(); }
  void getRecoveryPvpPoint(RecoveryPointData* out);
  int getNowPvpPoint();
  int getMaxPvpPoint();
  bool isBeginnerQuest();
  long getLimitTimeBeginnerQuest();

  // The stored status: the maximum quest points and the time they are full (game seconds).
  int getMaxVital();
  long getMaxVitalRecoveryDateTime();
  // The time the PvP points are full (game seconds), as the last home answer told the
  // game-data manager; 0 while none is known.
  long getPvpMaxRecoveryDateTime();

  // ---- the player's status from the cached user rows and the level table ----
  // The player's name from the cached user row; empty when there is none.
  static std::string getName();
  // The user card id of the player's partner card from the cached user row; empty when none.
  static std::string getPartnerUserCardId();
  int getLevel();
  int getFreeGold();
  int getPaidGold();
  int getCoin();
  // The casino chips.
  int getChip();
  // The bond points the player holds.
  int getKizunaPoint();
  // The experience of the current level's row: what reaching it took in all.
  int getNowLevelExpTotal();
  // The experience gained within the current level (at least 0).
  int getNowExp();
  // The experience from the current level to the next; 0 at the top level.
  int getNextLevelExp();

  // The computations themselves, on given values.
  static int computeQuestPoint(long now, long fullTime, int maxPoints, int interval, RecoveryPointData* out);
  static void computePvpPoint(long now, long fullTime, int maxPoints, int interval, RecoveryPointData* out);
  static bool computeBeginner(long now, long start, int termHours);

 private:
  struct Slot {
    MyUserWorkCallBack* target { nullptr };
    SEL_MyUserWork member { nullptr };
    void call() const {
      if (target && member) (target->*member)();
    }
  };
  struct EntrySlot {
    MyUserWorkCallBack* target { nullptr };
    SEL_MyUserWorkEntry member { nullptr };
  };

  // The caller pattern: record the kind, give up after too many retries, then send `body`.
  void request(int apiType, const char* body, Network::SEL_ApiConnectData member);
  // True (and the title follows) once the retries of the last request are used up.
  bool giveUpAfterRetries();
  // Sends the last request again.
  void resend();
  // Counts a failed try and sends the request again (the title follows too many of them).
  void retryAfterFailure(int code);
  // Hides the indicator and parses the reply; a reply that is not a JSON object goes to the
  // error member and answers null.
  CCDictionary* parseReply(const std::string* text);
  // The common result handling; true when the reply was accepted here (codes 0 and 23902).
  bool acceptCommonResponse(CCDictionary* reply);
  static int configValue(const char* key);
  void restoreSavedCredentials();

  int m_retryCount { 0 };
  int m_lastApiType { 0 };
  WorkResponseDelegate* m_responseDelegate { nullptr };  // not retained
  CCArray* m_behaveList { nullptr };
  int m_accountShiftType { 0 };
  // The credentials before a transfer (uuid, signature, user id, session id, expiry): secrets,
  // never logged.
  struct SavedCredentials {
    bool saved { false };
    std::string uuid;
    std::string signature;
    std::string userId;
    std::string sessionId;
    std::string expireDate;
  };
  SavedCredentials m_saved;
  std::unique_ptr<Network::ApiConnect> m_connect;
  Slot m_success;
  Slot m_regist;
  Slot m_version;
  EntrySlot m_userCheck;
  Slot m_userBehave;
  Slot m_badgeGet;
  Slot m_badgePut;
  int m_badgePutId { 0 };
  OtherUserData m_otherUserData;
};

}  // namespace Work
