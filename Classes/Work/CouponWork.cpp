// @file The coupon and friend-invitation work object: requests, answers and the campaign questions.
#include "Classes/Work/CouponWork.h"

#include <algorithm>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/coupon/MInviteCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/work/CouponDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"

namespace Work {

namespace {

// Sends coupon-code and invitation requests over one reused connection and turns the replies into
// a stored row, callbacks or a popup. Both replies first pass through acceptedAnswer, which parses
// the text and lets handleResult judge the status, so the code after it sees accepted answers
// only. Coupon results leave through the members given to SetCallback, invitation results and the
// two general failure codes through the delegate, so both have to be registered before a request
// is sent. The campaign questions send nothing and read master rows from CouponDataWork on each
// call.
constexpr int kApiCouponInput = 174;
constexpr int kApiGetInvite = 175;
constexpr int kCodeSessionFailed = 22504;
constexpr int kCodeRequestFailed = 10002;
const char* const kDefaultInviteTitle = "友達招待キャンペーン";
const char* const kCloseButton = "閉じる";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

bool runsAt(const MInviteCampaign& campaign, long now) {
  return ZelvothTime::betweenTime(now, ZelvothTime::getTimeFromAPIFormatJST(campaign.startDatetime),
                                  ZelvothTime::getTimeFromAPIFormatJST(campaign.endDatetime));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares ApiConnect,
// and unique_ptr needs the complete type to delete it.
CouponWork::CouponWork() = default;

CouponWork::~CouponWork() = default;

// Replaces the whole registration. A null member just switches off that one report, since each
// call site tests it first. The target is held as a raw pointer, so it must call ClearCallBack
// before it is destroyed.
void CouponWork::SetCallback(CouponWorkCallBack* target, SEL_CouponWork onDone, SEL_CouponWorkData onData,
                             SEL_CouponWorkError onError) {
  ClearCallBack();
  m_callbacks = { target, onDone, onData, onError };
}

void CouponWork::ClearCallBack() { m_callbacks = {}; }

// ---- requests ----

void CouponWork::send(int apiType, const char* body, Network::SEL_ApiConnectData member) {
  // The connection is created on the first request and then kept. Both request kinds share it, so
  // the body and the reply member are set anew each time, before RequestNetwork starts the
  // transfer.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, member, Network::apiconnecterror_selector(&CouponWork::ApiCallbackError));
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void CouponWork::ApiRequestCouponInput(const char* code) {
  send(kApiCouponInput, generator()->createRequestDictionaryForCouponInput(code),
       Network::apiconnectdata_selector(&CouponWork::ApiCallbackCouponInput));
}

void CouponWork::ApiRequestGetInviteCode(int inviteCampaignId) {
  send(kApiGetInvite, generator()->createRequestDictionaryForGetInvite(inviteCampaignId),
       Network::apiconnectdata_selector(&CouponWork::ApiCallbackGetInvite));
}

// ---- answers ----

CCDictionary* CouponWork::acceptedAnswer(std::string* text) {
  // Hidden before anything is checked, so the indicator also goes away when the text is null,
  // unparsable or refused.
  Network::ClientPlatform::get().hideLoadingIndicator();
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!answer) {
    CCLog("CouponWork: the answer is not a JSON object");
    return nullptr;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  return handleResult(common) ? answer : nullptr;
}

// Sorts a status in fixed order: common errors first, then success, then the two general failures
// for the delegate, then the coupon range for onError. For example 22702 reaches onError with a
// null answer, while 22705 is only logged.
bool CouponWork::handleResult(const ApiCommonResponse& common) {
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return false;
  const int status = common.status;
  if (status == Network::ApiUtil::kResultSuccess) return true;
  CCLog("CouponWork: the server answered %d", status);
  if (status == kCodeSessionFailed || status == kCodeRequestFailed) {
    if (m_delegate) m_delegate->ApiConnectFailed();
    return false;
  }
  if (status >= kCodeErrorFirst && status <= kCodeErrorLast && m_callbacks.target && m_callbacks.onError) {
    (m_callbacks.target->*m_callbacks.onError)(status, nullptr);
  }
  return false;
}

void CouponWork::ApiCallbackCouponInput(std::string* text) {
  CCDictionary* answer = acceptedAnswer(text);
  if (!answer) return;
  CouponInputParam param;
  readRecord(dynamic_cast<CCDictionary*>(answer->objectForKey("userCoupon")), &param);
  // The row is stored before the callbacks run, so a callback that reads CouponDataWork already
  // finds the redeemed coupon.
  IUserCoupon row {};
  row.userId = param.userId;
  row.couponCampaignId = param.couponCampaignId;
  copyTextField(row.couponCodeId, sizeof row.couponCodeId, param.couponCodeId);
  Data::CouponDataWork().setIUserCoupon(row);
  // Works on a copy because onDone may call SetCallback or ClearCallBack; onData then still goes
  // to the target that was registered when the answer came.
  const Callbacks callbacks = m_callbacks;
  if (callbacks.target && callbacks.onDone) (callbacks.target->*callbacks.onDone)();
  if (callbacks.target && callbacks.onData) (callbacks.target->*callbacks.onData)(answer);
}

void CouponWork::ApiCallbackGetInvite(std::string* text) {
  CCDictionary* answer = acceptedAnswer(text);
  if (!answer) return;
  FriendInviteParam param;
  readRecord(dynamic_cast<CCDictionary*>(answer->objectForKey("userInvite")), &param);
  // Without a delegate the answer is dropped and the getters keep their earlier values. With one,
  // both values are stored first, so ApiConnectResponse can read them through getInviteCode and
  // getInviteCount.
  if (!m_delegate) return;
  m_inviteCode = param.inviteCode;
  m_inviteCount = param.inviteCount;
  m_delegate->ApiConnectResponse();
}

void CouponWork::ApiCallbackError(int code, CCDictionary* message) {
  CCLog("CouponWork: the request failed (status %d)", code);
  // A message with a maintenance or update entry opens no popup here. In the other cases the popup
  // appears even without a usable text, with an empty body.
  if (message && (message->objectForKey("maintenance") || message->objectForKey("update"))) return;
  const CCString* text = message ? dynamic_cast<const CCString*>(message->objectForKey("message")) : nullptr;
  PopupUtil::addErrorPopup(kCloseButton, text ? text->getCString() : "", PopupUtil::kLargeHeaderPopup);
}

// ---- campaign questions ----

int CouponWork::runningCampaignId(const std::vector<MInviteCampaign>& campaigns, long now) {
  for (const MInviteCampaign& campaign : campaigns) {
    if (runsAt(campaign, now)) return campaign.inviteCampaignId;
  }
  return -1;
}

void CouponWork::sortSteps(std::vector<FriendInvite>* steps) {
  // The comparison must stay strict: with >= two equal counts would each come before the other,
  // which std::stable_sort does not allow. Counts 1, 5, 3, 5 become 5, 5, 3, 1, the fives in their
  // old order.
  std::stable_sort(steps->begin(), steps->end(),
                   [](const FriendInvite& a, const FriendInvite& b) { return a.inviteCount > b.inviteCount; });
}

int CouponWork::getCampaignInviteId() const {
  return runningCampaignId(Data::CouponDataWork().getMInviteCampaignListAll(), ZelvothTime::sharedTime()->getNowTimeJST());
}

std::string CouponWork::getFriendInviteTitle(int inviteCampaignId) const {
  MInviteCampaign campaign;
  // An id without a master row still gets a heading to show; the banner lookup below answers an
  // empty path in the same case.
  if (!Data::CouponDataWork().getMInviteCampaign(&campaign, inviteCampaignId)) return kDefaultInviteTitle;
  return campaign.title;
}

std::string CouponWork::getCampaignInviteBunner(int inviteCampaignId) const {
  MInviteCampaign campaign;
  if (!Data::CouponDataWork().getMInviteCampaign(&campaign, inviteCampaignId)) return "";
  return campaign.bannerImagePath;
}

std::vector<FriendInvite> CouponWork::getFriendInviteRewardList(int inviteCampaignId) const {
  Data::CouponDataWork coupons;
  std::vector<FriendInvite> steps;
  for (const MInviteCampaignReward& row : coupons.getMInviteCampaignRewardListAll()) {
    if (row.inviteCampaignId != inviteCampaignId) continue;
    MCampaignReward reward;
    MCampaignRewardDetail detail;
    // One campaignRewardId leads to both the reward text and its detail. A step lacking either is
    // left out, so the list can be shorter than the campaign's master rows.
    if (!coupons.getMCampaignReward(&reward, row.campaignRewardId)) continue;
    if (!coupons.getMCampaignRewardDetail(&detail, row.campaignRewardId)) continue;
    FriendInvite step;
    // Two different counts meet here: inviteCount is the number of friends needed, count the
    // quantity given.
    step.inviteCount = row.inviteCount;
    step.rewardType = detail.rewardType;
    step.rewardId = detail.rewardId;
    step.description = reward.description;
    step.count = detail.count;
    step.recommended = row.recommendFlg != 0;
    steps.push_back(step);
  }
  sortSteps(&steps);
  return steps;
}

}  // namespace Work
