// @file What the player's own board rows tell: the delete button of a post.
#pragma once

#include <string>

class CCBPartsCellCommunityTopicBBSRightDelegate {
 public:
  virtual ~CCBPartsCellCommunityTopicBBSRightDelegate() = default;
  virtual void deleteBtnClicked(std::string /*responseId*/) {}
};
