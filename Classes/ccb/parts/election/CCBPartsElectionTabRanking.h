// @file The ranking tab's content: the daily and overall sub-tabs and the list of the chosen one, or the counting text.
#pragma once

#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacterDelegate.h"

class CCBPartsCellElectionCharacter;
class CCBPartsElectionTabRankingDelegate;
class CCLabelTTF;

// Built in code, 320 points wide; its height follows the rows. The overall list shows rows 4 to
// 20 (the first three stand on the podium); the daily list the first 20 by daily rank.
class CCBPartsElectionTabRanking : public CCNode, public CCBPartsTwoTabsDelegate, public CCBPartsCellElectionCharacterDelegate {
 public:
  static constexpr float kWidth = 320.0f;
  static constexpr float kRowHeight = 75.0f;
  static constexpr float kTabHeight = 40.0f;
  static constexpr float kLabelX = 160.0f;
  static constexpr float kLabelY = -75.0f;

  static CCBPartsElectionTabRanking* create();
  ~CCBPartsElectionTabRanking() override;

  void setDelegate(CCBPartsElectionTabRankingDelegate* delegate) { m_delegate = delegate; }
  // `dailyTab`: the daily list rather than the overall one, when the daily one is shown at all.
  void createlCellEctionList(bool showDaily, bool dailyTab);

  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pressedCellHeart(const Work::CharacterRanking& row) override;

  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  const std::vector<CCBPartsCellElectionCharacter*>& getCells() const { return m_cells; }
  // The counting text, when it replaced the rows.
  CCLabelTTF* getCountingLabel() const { return m_counting; }

 private:
  void clearList();
  void showCounting(float top);

  CCBPartsElectionTabRankingDelegate* m_delegate { nullptr };
  bool m_showDaily { false };
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCNode> m_list;
  std::vector<CCBPartsCellElectionCharacter*> m_cells;  // children of the list
  CCLabelTTF* m_counting { nullptr };                   // a child of the list
};
