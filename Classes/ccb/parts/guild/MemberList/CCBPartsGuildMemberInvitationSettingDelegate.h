// @file What the invitation-wait settings form tells its screen.
#pragma once

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSetting.h"

class CCBPartsGuildMemberInvitationSettingDelegate {
 public:
  virtual ~CCBPartsGuildMemberInvitationSettingDelegate() = default;
  virtual void memberInvitationSettingCallback(CCObject* /*sender*/,
                                               CCBPartsGuildMemberInvitationSetting::eSelectedBtnType /*type*/) {}
  // The comment as the player left the field.
  virtual void commentChangeCallback(const char* /*comment*/) {}
};
