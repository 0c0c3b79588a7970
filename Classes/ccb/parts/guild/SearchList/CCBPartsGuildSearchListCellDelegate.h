// @file What a guild cell of the search and invitation lists tells its list.
#pragma once

#include <string>

class CCBPartsGuildSearchListCellDelegate {
 public:
  virtual ~CCBPartsGuildSearchListCellDelegate() = default;
  // The guild's card was tapped (or long tapped).
  virtual void pressedGuildNode(const std::string& /*guildId*/) {}
  // A cell button: 0 the centre (apply, join or withdraw), 1 refuse, 2 approve.
  virtual void pressedGuildCellButton(int /*buttonIndex*/, const std::string& /*guildId*/) {}
};
