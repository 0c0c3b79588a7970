// @file Response records of the coupon code and friend-invitation requests, and one invitation reward step.
#pragma once

#include <string>

#include "Classes/Work/RecordLayout.h"

namespace Work {

// What redeeming a coupon code gave ("userCoupon" of the reply).
struct CouponInputParam {
  int userId { 0 };
  char couponCodeId[128] {};
  int couponCampaignId { 0 };
};

// The player's own invitation id and how many friends registered with it ("userInvite").
struct FriendInviteParam {
  int inviteCount { 0 };
  std::string inviteCode;
};

// One reward step of an invitation campaign.
struct FriendInvite {
  int inviteCount { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
  std::string description;
  int count { 0 };
  bool recommended { false };
};

template <>
struct ReplyRecordLayout<CouponInputParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CouponInputParam", {
        field("userId", &CouponInputParam::userId),
        field("couponCodeId", &CouponInputParam::couponCodeId),
        field("couponCampaignId", &CouponInputParam::couponCampaignId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<FriendInviteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("FriendInviteParam", {
        field("inviteCount", &FriendInviteParam::inviteCount),
        field("inviteCode", &FriendInviteParam::inviteCode),
    });
    return layout;
  }
};

}  // namespace Work
