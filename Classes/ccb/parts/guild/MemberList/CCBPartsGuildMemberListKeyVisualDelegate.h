// @file What the member list's head tells its screen: the role help button.
#pragma once

class CCBPartsGuildMemberListKeyVisualDelegate {
 public:
  virtual ~CCBPartsGuildMemberListKeyVisualDelegate() = default;
  virtual void pressedRoleListButton() {}
};
