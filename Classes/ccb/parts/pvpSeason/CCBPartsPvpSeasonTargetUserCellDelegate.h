// @file What an opponent row of the season opponent list tells the list.
#pragma once

#include <string>

class CCBPartsPvpSeasonTargetUserCellDelegate {
 public:
  virtual ~CCBPartsPvpSeasonTargetUserCellDelegate() = default;
  virtual void targetUserClickCallback(int index) = 0;
  virtual void userThumbnailLongTaped(int userId) = 0;
  virtual void npcThumbnailLongTaped(const std::string& userCardId, int cardId) = 0;
};
