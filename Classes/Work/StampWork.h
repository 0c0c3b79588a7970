// @file The login-bonus stamp cards: queries over the stamp-card master tables, and the select-login reward request.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/StampReward.h"
#include "Classes/Work/StampWorkCallBack.h"
#include "Classes/network/ApiConnectCallback.h"
#include "data/master/stampcard/MStampcard.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "data/master/stampcard/MStampcardRewardDetail.h"
#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/user/IUserStampcard.h"

class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

struct ApiCommonResponse;

// The queries read the cached master rows through Data::StampcardDataWork and keep no state;
// cards, days or rows the tables lack give empty results. The object sends "/stamp/select/reward",
// with which the player fixes the reward of a select-login card. GL thread only.
class StampWork : public Network::ApiConnectCallback {
 public:
  static constexpr int kApiType = 258;
  static constexpr int kMaxRetries = 5;
  static constexpr int kCodeMessageFirst = 21701;
  static constexpr int kCodeMessageSecond = 21702;
  static constexpr int kCodeCallerError = 21703;
  static constexpr const char* kRetryErrorMessage = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kCharacterAssert = "Assert failed: mStampCardDetailの指定間違いです。";
  // informationType of the day's character row.
  static constexpr int kInfoCharacter = 1;

  StampWork();
  ~StampWork() override;
  StampWork(const StampWork&) = delete;
  StampWork& operator=(const StampWork&) = delete;

  // ---- queries ----
  static int getStampMaxCount(int stampcardId);
  // True for a card of 6 or 11 reward days from its last day on.
  static bool isLoop(int stampcardId, int dayCount);
  static bool getStampcardReward(MStampcardReward* out, int stampcardId, int dayCount);
  static bool getUserStampcard(IUserStampcard* out, int stampcardType);
  // The picture of a reward type and id (an item's image, a card's icon, a fixed image, or "").
  static std::string getRewardImagePath(int rewardType, int rewardId);
  static StampReward getStampImagePath(int stampcardId, int dayCount);
  static StampReward getStampImagePathWithMStampcardReward(const MStampcardReward& row);
  static StampReward getStampImagePathWithMStampcardRewardDetail(const MStampcardRewardDetail& row);
  static StampReward getNextStampImagePath(int stampcardId);
  static std::vector<StampReward> getStampImagePathList(int stampcardId);
  static std::vector<MStampcardReward> getStampcardRewardList(int stampcardId);
  static std::vector<MStampcardReward> getStampcardRewardFeatureTypeList(int stampcardId);
  static std::vector<MStampcardRewardDetail> getStampcardRewardDetailList(int stampcardId, int dayCount);
  static std::vector<MStampcardDetail> getStampCardDetailList(int stampcardType, int dayCount);
  static std::vector<std::string> getStampDetailValueList(int stampcardType, int dayCount, int informationType);
  static int getLoginSSCharaId(int stampcardType, int dayCount);
  static std::string getStampCharaName(int stampcardType, int dayCount);
  static std::string getPriodLabel(int stampcardId);
  static std::string getStartEndShortLabel(int stampcardId);
  static std::vector<MStampcardSelectInfo> getStampcardSelectInfoList(int stampcardId, int selectRewardGroupId);
  static std::vector<MStampcardSelectInfo> getEnableSelectInfoList();

  // ---- request ----
  // Clears the three, then keeps those given (a null member is not kept).
  void setApiStampCallback(StampWorkCallBack* target, SEL_StampWorkSuccess onSuccess, SEL_StampWorkError onError);
  void clearApiStampCallback();
  void ApiRequestStamp(int stampcardId, int selectRewardGroupId, int selectNo);
  int getRetryCount() const { return m_retryCount; }

  // ---- answer members (the connection calls them) ----
  void ApiCallbackStamp(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  void send();
  void retry();
  void showServerMessage(const ApiCommonResponse& response);

  std::unique_ptr<Network::ApiConnect> m_connect;
  StampWorkCallBack* m_target { nullptr };
  SEL_StampWorkSuccess m_onSuccess { nullptr };
  SEL_StampWorkError m_onError { nullptr };
  int m_retryCount { 0 };
  int m_stampcardId { 0 };
  int m_selectRewardGroupId { 0 };
  int m_selectNo { 0 };
};

}  // namespace Work
