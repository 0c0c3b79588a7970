// @file What the role popup's body tells its screen: the role chosen.
#pragma once

class CCBPartsGuildRoleSelectContainerDelegate {
 public:
  virtual ~CCBPartsGuildRoleSelectContainerDelegate() = default;
  virtual void pressedRoleCellSelect(int /*roleId*/) {}
};
