// @file What a player cell of the invitation lists tells its list.
#pragma once

class CCObject;

class CCBPartsGuildMemberStatusCellDelegate {
 public:
  virtual ~CCBPartsGuildMemberStatusCellDelegate() = default;
  // Action 0 the thumbnail was tapped, 1 the confirm button, 2 the reject button.
  virtual void confirmBtnClicked(CCObject* /*sender*/, int /*action*/, int /*userId*/) {}
};
