// @file The vote history tab: one row per student the player voted for, with a vote button while voting is open.
#pragma once

#include <functional>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacterDelegate.h"

class CCBPartsCellVotedCharacter;

// Built in code, 320 points wide, rows 30 points apart. An empty history shows only the
// warning node.
class CCBPartsElectionTabDetail : public CCNode, public CCBPartsCellVotedCharacterDelegate {
 public:
  static constexpr float kWidth = 320.0f;
  static constexpr float kRowHeight = 30.0f;
  static constexpr float kEmptyHeight = 60.0f;

  static CCBPartsElectionTabDetail* create();
  ~CCBPartsElectionTabDetail() override;

  void createList(bool voteButtons);
  // A row's vote: its points in the hand-over record grow by the count; the screen reloads when asked.
  void voteSucceed(int characterId, int count, bool reload) override;

  // Told to reload the tab (the top screen's reloadTabDetail).
  std::function<void()> onReload;

  const std::vector<CCBPartsCellVotedCharacter*>& getRows() const { return m_rows; }
  CCNode* getWarningNode() const { return m_warning; }

 private:
  std::vector<CCBPartsCellVotedCharacter*> m_rows;  // children
  CCNode* m_warning { nullptr };                    // a child
};
