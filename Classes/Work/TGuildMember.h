// @file One row of the guild member sort: a member, its public card and its sort key.
#pragma once

#include "Classes/Work/PartnerRecords.h"
#include "data/user/IGuildMember.h"

namespace Work {

struct TGuildMember {
  IGuildMember member {};
  UserDetail userDetail;
  int sortKey { 0 };
};

}  // namespace Work
