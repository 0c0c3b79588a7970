// @file What the member search form tells its screen.
#pragma once

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearch.h"

class CCBPartsGuildMemberSearchDelegate {
 public:
  virtual ~CCBPartsGuildMemberSearchDelegate() = default;
  virtual void memberSearchCallback(CCObject* /*sender*/, CCBPartsGuildMemberSearch::eSelectedBtnType /*type*/) {}
  // The name as the player left the box.
  virtual void memberNameChangeCallback(const char* /*name*/) {}
};
