// @file The ranking tab's content.
#include "Classes/ccb/parts/election/CCBPartsElectionTabRanking.h"

#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabRankingDelegate.h"
#include "Classes/ccb/parts/election/ElectionListRules.h"
#include "Classes/ccb/parts/election/ElectionRankingTab.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacter.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCLabelTTF.h"

namespace {

// Shows either the daily or the overall ranking, or a counting text in place of the rows.
// createlCellEctionList() is the single rebuild path: it reads the shared election record, picks
// the list, sizes the node, lays the content out from the top and reports the new size to the
// delegate. A sub-tab press stores the choice in the record and runs the same rebuild, while heart
// presses in cells are passed on to the delegate.
const ccColor3B kCountingColour { 41, 38, 31 };

}  // namespace

CCBPartsElectionTabRanking* CCBPartsElectionTabRanking::create() {
  auto* part = new CCBPartsElectionTabRanking();
  if (!part->init()) {
    delete part;
    return nullptr;
  }
  part->autorelease();
  // The list node exists from creation because clearList() uses it without a null check. Keeping
  // cells under it lets a rebuild remove them without touching the sub-tabs.
  part->m_list.reset(CCNode::create());
  part->addChild(part->m_list.get());
  return part;
}

CCBPartsElectionTabRanking::~CCBPartsElectionTabRanking() {
  // The sub-tabs and cells are cut loose first, so one that is still retained elsewhere cannot
  // call back into a destroyed part.
  if (m_tabs) m_tabs->setDelegate(nullptr);
  for (CCBPartsCellElectionCharacter* cell : m_cells) cell->setDelegate(nullptr);
}

void CCBPartsElectionTabRanking::clearList() {
  for (CCBPartsCellElectionCharacter* cell : m_cells) cell->setDelegate(nullptr);
  m_cells.clear();
  m_counting = nullptr;
  m_list->removeAllChildren();
}

void CCBPartsElectionTabRanking::showCounting(float top) {
  m_counting = CCLabelTTF::create(ElectionListRules::kCountingText, "Helvetica-Bold", 12);
  m_counting->setColor(kCountingColour);
  m_counting->setPosition(CCPoint(kLabelX, top + kLabelY));
  m_list->addChild(m_counting);
}

void CCBPartsElectionTabRanking::createlCellEctionList(bool showDaily, bool dailyTab) {
  m_showDaily = showDaily;
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  clearList();
  // The sub-tabs are created once, on the first rebuild that shows the daily list. Later rebuilds
  // reuse them and merely hide them when the daily list is off.
  if (showDaily && !m_tabs) {
    m_tabs.reset(ElectionRankingTab::createRankingTab());
    if (m_tabs) {
      m_tabs->setDelegate(this);
      addChild(m_tabs.get());
    }
  }
  if (m_tabs) {
    m_tabs->setVisible(showDaily);
    m_tabs->setCurrentTab(dailyTab ? CCBPartsTwoTabs::kTabFirst : CCBPartsTwoTabs::kTabSecond);
  }
  // A request for the daily tab falls back to the overall list when the daily one is not shown.
  const bool daily = showDaily && dailyTab;
  const auto& cells = election.cellCharacters;
  const bool counting = daily ? ElectionListRules::isDailyCounting(cells)
                              : (election.top.calcFlg || Work::ElectionWork::isCalcFirstDay());
  const auto rows = daily ? ElectionListRules::dailyRows(cells) : ElectionListRules::overallRows(cells);
  // Counting reserves 150 points, which puts the text at 150 - 75 = 75, halfway up. With 17 rows
  // and the sub-tabs, the height is 17 * 75 + 40 = 1315, the tabs sit at 1275 and the first cell
  // at 1200.
  const float rowsHeight = counting ? -kLabelY * 2 : kRowHeight * static_cast<float>(rows.size());
  const float tabHeight = showDaily ? kTabHeight : 0.0f;
  const float height = rowsHeight + tabHeight;
  setContentSize(CCSize(kWidth, height));
  if (m_tabs) m_tabs->setPosition(CCPoint(0, height - tabHeight));
  const float top = height - tabHeight;
  if (counting) {
    showCounting(top);
  } else {
    const bool result = ElectionCommon::isResult();
    float y = top;
    for (const auto& row : rows) {
      CCBPartsCellElectionCharacter* cell = CCBPartsCellElectionCharacter::createFromCCB();
      // A cell that fails to load is skipped before y moves, so the next one takes its place.
      if (!cell) continue;
      y -= kRowHeight;
      cell->setPositionY(y);
      m_list->addChild(cell);
      cell->setDelegate(this);
      cell->setResult(result);
      if (daily) {
        cell->setDailyCellData(row, !election.top.calcFlg);
      } else {
        cell->setCellData(row, election.top.hideVotesFlg);
        cell->setRankView();
      }
      m_cells.push_back(cell);
    }
  }
  if (m_delegate) m_delegate->changeTabRankingSize(getContentSize());
}

void CCBPartsElectionTabRanking::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  const bool daily = tab == CCBPartsTwoTabs::kTabFirst;
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  election.isDailyTab = daily;
  Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  // The delegate hears of the new size during this rebuild, before it is told which tab was
  // clicked.
  createlCellEctionList(m_showDaily, daily);
  if (m_delegate) m_delegate->rankingTabClicked(tab);
}

void CCBPartsElectionTabRanking::pressedCellHeart(const Work::CharacterRanking& row) {
  if (m_delegate) m_delegate->pressedTabRankingHeart(row);
}
