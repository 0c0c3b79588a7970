// @file The kinds of guild request: the last one a guild work sent, and the list a guild screen is to load next.
#pragma once

namespace Work {

// 0 is no request. The invitation withdrawal and refusal have no kind of their own.
enum eGuildRequestType : int {
  kGuildRequestNone = 0,
  kGuildRequestTopGet = 1,
  kGuildRequestCreate = 2,
  kGuildRequestDelete = 3,
  kGuildRequestUpdate = 4,
  kGuildRequestSearch = 5,
  kGuildRequestRecommend = 6,
  kGuildRequestMemberLeave = 7,
  kGuildRequestMemberDelete = 8,
  kGuildRequestMember = 9,
  kGuildRequestMembersHistory = 10,
  kGuildRequestMemberApplicationGet = 11,
  kGuildRequestMemberApplicationRequest = 12,
  kGuildRequestMemberApplicationDelete = 13,
  kGuildRequestMemberApplicationApprove = 14,
  kGuildRequestMemberApplicationReject = 15,
  kGuildRequestInvite = 16,
  kGuildRequestInviteRequest = 17,
  kGuildRequestBbsCreate = 18,
  kGuildRequestBbsDelete = 19,
  kGuildRequestBbsGet = 20,
  kGuildRequestDelegate = 21,
  kGuildRequestInvest = 22,
  kGuildRequestAppointment = 23,
  kGuildRequestInviteAwaitGet = 24,
  kGuildRequestInviteAwaitPut = 25,
  kGuildRequestInviteSearch = 26,
  kGuildRequestInviteRequestGet = 27,
  kGuildRequestSearchRankingGet = 28,
  kGuildRequestApplicationGet = 29,
};

}  // namespace Work
