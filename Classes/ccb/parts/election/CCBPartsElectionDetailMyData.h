// @file The player's own row under a student's top voters, shown when the player is not among them.
#pragma once

#include "Classes/Work/ElectionRecords.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsCellVotedUser;

// A voter row of the layout "CCBPartsCellVotedUser" that shows the player: no rank, the vote
// label moved left into the rank's place.
class CCBPartsElectionDetailMyData : public CCNode {
 public:
  static constexpr float kVoteLabelX = 90.0f;

  static CCBPartsElectionDetailMyData* create();
  ~CCBPartsElectionDetailMyData() override;

  // `showVotes`: false while counting, while rankings are hidden or when votes are hidden.
  void setMyData(const Work::VotedUser& me, bool showVotes);

  // Null until the row's layout has been read.
  CCBPartsCellVotedUser* getRow() const { return m_row.get(); }

 private:
  engine::RetainPtr<CCBPartsCellVotedUser> m_row;
};
