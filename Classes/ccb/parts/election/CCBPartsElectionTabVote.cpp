// @file The student list tab.
#include "Classes/ccb/parts/election/CCBPartsElectionTabVote.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabVoteDelegate.h"
#include "Classes/ccb/parts/election/ElectionListRules.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacter.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// Draws one page of the student list between a sort button at the top and a row of page buttons at
// the bottom. loadTabVote() rebuilds everything from the arguments it is given: it sorts the
// students, cuts out the page and creates fresh cells and buttons. Presses change nothing here;
// they go to the delegate, and a new page or order appears when loadTabVote() is called again.
constexpr const char* kSortButtonImage = "ui_common_btn_select_sort_001.png";
constexpr const char* kPageButtonImage = "ui_common_btn_page_001.png";

// Returns null when the button cannot be created, so callers check the result before placing it.
CCControlButton* textButton(const std::string& title, const char* image, const CCSize& size) {
  CCControlButton* button = CCControlButton::create(title, "Helvetica-Bold", 14);
  if (!button) return nullptr;
  Zorvik::CCB::Parts::setButtonImageForAllStates(button, image);
  button->setPreferredSize(size);
  return button;
}

}  // namespace

CCBPartsElectionTabVote* CCBPartsElectionTabVote::create() {
  auto* part = new CCBPartsElectionTabVote();
  if (!part->init()) {
    delete part;
    return nullptr;
  }
  part->autorelease();
  return part;
}

CCBPartsElectionTabVote::~CCBPartsElectionTabVote() {
  for (CCBPartsCellElectionCharacter* cell : m_cells) cell->setDelegate(nullptr);
}

// Pages count from 1 and the vector from 0, so page 1 reads index 0; page 0 or a page past the end
// gives null.
CCControlButton* CCBPartsElectionTabVote::getPageButton(int page) const {
  return page >= 1 && page <= static_cast<int>(m_pageButtons.size()) ? m_pageButtons[static_cast<size_t>(page - 1)]
                                                                      : nullptr;
}

void CCBPartsElectionTabVote::loadTabVote(const std::vector<ElectionCommon::ElectionCellCharacter>& students,
                                          int page, int sort, bool hideVotes, bool resultAnnounced) {
  // The cells lose their delegate and all the plain pointers are dropped before
  // removeAllChildren(), which may free the nodes they point to.
  for (CCBPartsCellElectionCharacter* cell : m_cells) cell->setDelegate(nullptr);
  m_cells.clear();
  m_pageButtons.clear();
  m_sortButton = nullptr;
  removeAllChildren();
  const auto sorted = ElectionListRules::sortCharacters(students, sort);
  // The page count comes from the full sorted list, not from the rows of the current page.
  m_pageCount = ElectionListRules::pageCount(static_cast<int>(sorted.size()));
  m_page = page;
  const auto rows = ElectionListRules::pageRows(sorted, page);
  // Two bars frame the rows: ten rows give 88 + 750 = 838. The first row then sits at 838 - 44 -
  // 75 = 719 and the last at 44, just above the page bar.
  const float height = kBarHeight * 2 + kRowHeight * static_cast<float>(rows.size());
  setContentSize(CCSize(kWidth, height));

  m_sortButton = textButton(ElectionListRules::sortLabel(sort), kSortButtonImage, CCSize(140, 32));
  if (m_sortButton) {
    m_sortButton->setPosition(CCPoint(kWidth - 80, height - kBarHeight / 2));
    m_sortButton->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsElectionTabVote::pressedSort),
                                                      CCControlEventTouchUpInside);
    addChild(m_sortButton);
  }
  float y = height - kBarHeight;
  for (const auto& row : rows) {
    CCBPartsCellElectionCharacter* cell = CCBPartsCellElectionCharacter::createFromCCB();
    if (!cell) continue;
    y -= kRowHeight;
    cell->setPositionY(y);
    addChild(cell);
    cell->setDelegate(this);
    cell->setCellData(row, hideVotes);
    cell->setSortView();
    cell->setResult(resultAnnounced);
    m_cells.push_back(cell);
  }
  // Centres the page buttons on the part's width: with three pages firstX is 160 - 36 = 124, and
  // the buttons stand at 124, 160 and 196.
  const float firstX = kWidth / 2 - kPageButtonWidth * static_cast<float>(m_pageCount - 1) / 2;
  for (int each = 1; each <= m_pageCount; ++each) {
    CCControlButton* button = textButton(std::to_string(each), kPageButtonImage, CCSize(32, 32));
    if (!button) continue;
    // The tag carries the page number to pressedPage(), which has only the sender to go by.
    button->setTag(each);
    button->setPosition(CCPoint(firstX + kPageButtonWidth * static_cast<float>(each - 1), kBarHeight / 2));
    // The button of the current page is disabled, so it marks the position and cannot request the
    // same page again.
    button->setEnabled(each != page);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsElectionTabVote::pressedPage),
                                                CCControlEventTouchUpInside);
    addChild(button);
    m_pageButtons.push_back(button);
  }
}

void CCBPartsElectionTabVote::pressedCellHeart(const Work::CharacterRanking& row) {
  if (m_delegate) m_delegate->pressedTabVoteHeart(row);
}

void CCBPartsElectionTabVote::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedSortButton();
}

void CCBPartsElectionTabVote::pressedPage(CCObject* sender, CCControlEvent /*event*/) {
  // A sender that is not a node has no tag to read, so the cast gives null and the press is
  // ignored.
  auto* button = dynamic_cast<CCNode*>(sender);
  if (button && m_delegate) m_delegate->pagerClicked(button->getTag());
}
