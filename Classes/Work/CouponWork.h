// @file The coupon and friend-invitation work object: redeeming codes, the invitation id, and the running campaign.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/CouponRecords.h"
#include "Classes/Work/CouponWorkCallBack.h"
#include "Classes/network/ApiConnectCallback.h"

class CCDictionary;
struct MInviteCampaign;
struct MInviteCampaignReward;

namespace Network {
class ApiConnect;
}

namespace Work {

class WorkResponseDelegate;
struct ApiCommonResponse;

// Sends a typed serial code and fetches the player's invitation id; answers the master-data
// questions of the invitation campaign running now. No retries: the caller shows the outcome.
// GL thread only.
class CouponWork : public Network::ApiConnectCallback {
 public:
  // Result codes of the coupon request that reach the error callback.
  static constexpr int kCodeErrorFirst = 22701;
  static constexpr int kCodeErrorLast = 22704;

  CouponWork();
  ~CouponWork() override;
  CouponWork(const CouponWork&) = delete;
  CouponWork& operator=(const CouponWork&) = delete;

  void SetCallback(CouponWorkCallBack* target, SEL_CouponWork onDone, SEL_CouponWorkData onData,
                   SEL_CouponWorkError onError);
  void ClearCallBack();
  void setDelegate(WorkResponseDelegate* delegate) { m_delegate = delegate; }

  // ---- requests ----
  // Redeems `code` as typed; a null code sends an empty text.
  void ApiRequestCouponInput(const char* code);
  void ApiRequestGetInviteCode(int inviteCampaignId);

  // The last invitation answer.
  int getInviteCount() const { return m_inviteCount; }
  const std::string& getInviteCode() const { return m_inviteCode; }

  // ---- master-data questions ----
  // The first invitation campaign (master order) whose period holds the game time now; -1 when none.
  int getCampaignInviteId() const;
  std::string getFriendInviteTitle(int inviteCampaignId) const;
  std::string getCampaignInviteBunner(int inviteCampaignId) const;
  // The campaign's reward steps, the largest friend count first.
  std::vector<FriendInvite> getFriendInviteRewardList(int inviteCampaignId) const;

  // ---- pure rules ----
  // The id of the first campaign of `campaigns` running at game time `now`; -1 when none.
  static int runningCampaignId(const std::vector<MInviteCampaign>& campaigns, long now);
  // `steps` ordered by friend count, largest first (equal counts keep their order).
  static void sortSteps(std::vector<FriendInvite>* steps);

  // ---- reply members (the connection calls them) ----
  void ApiCallbackCouponInput(std::string* text);
  void ApiCallbackGetInvite(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  struct Callbacks {
    CouponWorkCallBack* target { nullptr };
    SEL_CouponWork onDone { nullptr };
    SEL_CouponWorkData onData { nullptr };
    SEL_CouponWorkError onError { nullptr };
  };

  void send(int apiType, const char* body, Network::SEL_ApiConnectData member);
  // The parsed answer when it is accepted (code 0), else null after the code's handling.
  CCDictionary* acceptedAnswer(std::string* text);
  // False when the answer stops here.
  bool handleResult(const ApiCommonResponse& common);

  int m_inviteCount { 0 };
  std::string m_inviteCode;
  std::unique_ptr<Network::ApiConnect> m_connect;
  WorkResponseDelegate* m_delegate { nullptr };  // not owned
  Callbacks m_callbacks;
};

}  // namespace Work
