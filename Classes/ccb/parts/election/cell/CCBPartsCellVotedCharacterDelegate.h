// @file What a vote-history row tells its owner.
#pragma once

class CCBPartsCellVotedCharacterDelegate {
 public:
  virtual ~CCBPartsCellVotedCharacterDelegate() = default;
  // A vote from the row went through: `count` votes for the student. `reload` is true when no
  // present came (with a present the detail screen opens instead, once its popup closes).
  virtual void voteSucceed(int /*characterId*/, int /*count*/, bool /*reload*/) {}
};
