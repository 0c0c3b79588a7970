// @file What a member row tells its list once the player has confirmed an action.
#pragma once

struct IGuildMember;

namespace Work {
struct UserDetail;
}

class CCBPartsGuildMemberListCellDelegate {
 public:
  virtual ~CCBPartsGuildMemberListCellDelegate() = default;
  virtual void removeMember(int /*userId*/) {}
  virtual void reject(int /*userId*/) {}
  virtual void approve(int /*userId*/) {}
  virtual void ownerDelegate(int /*userId*/) {}
  // The role button: the row's player and membership, to open the role popup.
  virtual void role(const Work::UserDetail* /*detail*/, const IGuildMember* /*member*/) {}
};
