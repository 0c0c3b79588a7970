// @file What a role row of the role popup tells its list.
#pragma once

class CCBPartsGuildRoleCell;

class CCBPartsGuildRoleCellDelegate {
 public:
  virtual ~CCBPartsGuildRoleCellDelegate() = default;
  virtual void pressedRoleCellSelect(CCBPartsGuildRoleCell* /*cell*/, int /*roleId*/) {}
};
