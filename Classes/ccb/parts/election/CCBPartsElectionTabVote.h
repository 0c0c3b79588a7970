// @file The student list tab: the sort button, ten students a page and the page buttons.
#pragma once

#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacterDelegate.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCellElectionCharacter;
class CCBPartsElectionTabVoteDelegate;
class CCControlButton;

// Built in code, 320 points wide: the sort button on top (titled with the sort's label), the
// page's rows 75 points apart, and one button per page (tagged with its page) at the bottom.
class CCBPartsElectionTabVote : public CCNode, public CCBPartsCellElectionCharacterDelegate {
 public:
  static constexpr float kWidth = 320.0f;
  static constexpr float kRowHeight = 75.0f;
  static constexpr float kBarHeight = 44.0f;
  static constexpr float kPageButtonWidth = 36.0f;

  static CCBPartsElectionTabVote* create();
  ~CCBPartsElectionTabVote() override;

  void setDelegate(CCBPartsElectionTabVoteDelegate* delegate) { m_delegate = delegate; }
  // The students in the sort's order, the page's rows (from 1) and the sort button's title.
  void loadTabVote(const std::vector<ElectionCommon::ElectionCellCharacter>& students, int page, int sort,
                   bool hideVotes, bool resultAnnounced);

  void pressedCellHeart(const Work::CharacterRanking& row) override;
  void pressedSort(CCObject* sender, CCControlEvent event);
  void pressedPage(CCObject* sender, CCControlEvent event);

  int getPage() const { return m_page; }
  int getPageCount() const { return m_pageCount; }
  const std::vector<CCBPartsCellElectionCharacter*>& getCells() const { return m_cells; }
  CCControlButton* getSortButton() const { return m_sortButton; }
  // The button of a page (from 1); null when there is none.
  CCControlButton* getPageButton(int page) const;

 private:
  CCBPartsElectionTabVoteDelegate* m_delegate { nullptr };
  int m_page { 1 };
  int m_pageCount { 0 };
  std::vector<CCBPartsCellElectionCharacter*> m_cells;  // children
  std::vector<CCControlButton*> m_pageButtons;          // children
  CCControlButton* m_sortButton { nullptr };            // a child
};
