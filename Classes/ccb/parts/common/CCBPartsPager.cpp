// @file The page indicator with five numbered page buttons and back / next, or a "( n / max )" label.
#include "Classes/ccb/parts/common/CCBPartsPager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Keeps a page indicator in step with a current page and a page count, shown either as a row of
// buttons or as a label. setMaxPage lays out the row, setPage refreshes the label, titles and
// enabled states, and pressedButton turns a tap into a page, runs setPage and then tells the
// delegate. Choose the look with setVisibleType before setMaxPage, because the layout depends on
// it, and call setPage last, because it compares the page with the count.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsPager";
const char* const kPagerSound = "se_1006.mp3";

// Positions of the page-button row by the number of buttons shown (1 to 5).
struct RowLayout {
  float backX;
  float nextX;
  float buttonX[CCBPartsPager::kPageButtonCount];
};
// The index is the number of buttons minus one: three buttons use the third row, with back at 77,
// next at 245 and buttons at 125, 160 and 195. Positions left out are 0 and are not used, as the
// buttons beyond the count are hidden.
const RowLayout kRowLayouts[CCBPartsPager::kPageButtonCount] = {
  { 108, 211, { 160 } },
  { 93, 224, { 142, 177 } },
  { 77, 245, { 125, 160, 195 } },
  { 59, 261, { 107, 142, 177, 212 } },
  { 42, 278, { 90, 125, 160, 195, 230 } },
};
const float kPageNumberBackX = 93;
const float kPageNumberNextX = 224;

void enableButton(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void placeAt(CCNode* node, float x) {
  if (node) node->setPosition(CCPoint(x, CCBPartsPager::kButtonY));
}

}  // namespace

// The bound members release themselves.
CCBPartsPager::~CCBPartsPager() = default;

CCBPartsPager* CCBPartsPager::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPager>(parent, reader);
}

bool CCBPartsPager::init() {
  return CCNode::init();
}

void CCBPartsPager::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsPager::onEnter() {
  CCNode::onEnter();
  // With one page or none there is nowhere to go, so both arrows are off. A page in the middle
  // matches no branch and leaves the arrows as they were.
  if (m_maxPage <= 1) {
    enableButton(m_backButton.get(), false);
    enableButton(m_nextButton.get(), false);
  } else if (m_currentPage == 1) {
    enableButton(m_backButton.get(), false);
    enableButton(m_nextButton.get(), true);
  } else if (m_currentPage == m_maxPage) {
    enableButton(m_backButton.get(), true);
    enableButton(m_nextButton.get(), false);
  }
}

SEL_MenuHandler CCBPartsPager::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPager::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsPager::pressedButton);
  return nullptr;
}

bool CCBPartsPager::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kPageButtonCount; ++i) {
    // Layout names count from 1 and the array from 0, so "ccbPageButton1" is bound to index 0.
    std::string expected = "ccbPageButton" + std::to_string(i + 1);
    if (isMemberName(name, expected.c_str())) return bindMember(m_pageButtons[i], node, kSource);
  }
  if (isMemberName(name, "ccbBackButton")) return bindMember(m_backButton, node, kSource);
  if (isMemberName(name, "ccbNextButton")) return bindMember(m_nextButton, node, kSource);
  if (isMemberName(name, "ccbPageNumLabel")) return bindMember(m_pageNumLabel, node, kSource);
  if (isMemberName(name, "ccbPageNumNode")) return bindMember(m_pageNumNode, node, kSource);
  if (isMemberName(name, "ccbPageButtonNode")) return bindMember(m_pageButtonNode, node, kSource);
  return false;
}

CCControlButton* CCBPartsPager::getPageButton(int number) const {
  // Numbers outside 1 to 5 give null, which enableButton ignores. showPageWindow relies on this
  // when it passes 0 for no current button.
  if (number < 1 || number > kPageButtonCount) return nullptr;
  return m_pageButtons[number - 1].get();
}

void CCBPartsPager::setVisibleType(int type) {
  if (type != kVisibleTypePageButton && type != kVisibleTypePageNumber) return;
  m_visibleType = type;
  bool buttons = type == kVisibleTypePageButton;
  showNode(m_pageButtonNode.get(), buttons);
  // This shows all five buttons whatever the page count. setButtonPosition hides the surplus ones,
  // so setMaxPage has to follow a switch to buttons.
  for (const auto& button : m_pageButtons) showNode(button.get(), buttons);
  showNode(m_pageNumNode.get(), !buttons);
}

void CCBPartsPager::setMaxPage(int max) {
  m_maxPage = max;
  updatePageLabel();
  setButtonPosition();
}

void CCBPartsPager::setButtonPosition() {
  if (m_visibleType == kVisibleTypePageNumber) {
    placeAt(m_backButton.get(), kPageNumberBackX);
    placeAt(m_nextButton.get(), kPageNumberNextX);
    return;
  }
  // Ten pages give five buttons, and three pages give three.
  m_showButtonCount = std::min(m_maxPage, kPageButtonCount);
  // A pager without pages is laid out as one with a single page.
  const RowLayout& row = kRowLayouts[std::max(m_showButtonCount, 1) - 1];
  placeAt(m_backButton.get(), row.backX);
  placeAt(m_nextButton.get(), row.nextX);
  for (int i = 0; i < kPageButtonCount; ++i) {
    bool shown = i < std::max(m_showButtonCount, 1);
    showNode(m_pageButtons[i].get(), shown);
    if (shown) placeAt(m_pageButtons[i].get(), row.buttonX[i]);
  }
  // The arrows are only switched off here. After the count has grown, setPage is what switches
  // them on again.
  if (m_showButtonCount <= 1) {
    enableButton(m_backButton.get(), false);
    enableButton(m_nextButton.get(), false);
  }
}

void CCBPartsPager::setPage(int page) {
  m_currentPage = page;
  updatePageLabel();
  // The button of the previous page is still disabled, so all are enabled before the new one is
  // picked.
  for (const auto& button : m_pageButtons) enableButton(button.get(), true);
  // With fewer than five pages the window never moves, so the page number is also the button
  // number. From five pages on, the titles shift with the page.
  if (m_maxPage < kPageButtonCount) {
    enableButton(getPageButton(page), false);
  } else {
    showPageWindow(page);
  }
  enableButton(m_backButton.get(), m_currentPage > 1);
  enableButton(m_nextButton.get(), m_currentPage < m_maxPage);
}

void CCBPartsPager::showPageWindow(int page) {
  // The window covers centre - 2 to centre + 2 and stops at both ends. With 10 pages, page 1 shows
  // 1 to 5 with button 1 current, page 6 shows 4 to 8 with button 3, page 9 shows 6 to 10 with
  // button 4, and page 10 the same window with button 5. A page above the count marks no button.
  int centre = m_maxPage - 2;
  int current = 0;  // the button (1 to 5) shown as current, 0 for none
  if (page <= 2) {
    centre = 3;
    current = page;
  } else if (page < m_maxPage - 1) {
    centre = page;
    current = 3;
  } else if (page == m_maxPage - 1) {
    current = 4;
  } else if (page == m_maxPage) {
    current = 5;
  }
  enableButton(getPageButton(current), false);
  for (int i = 0; i < kPageButtonCount; ++i) {
    CCControlButton* button = m_pageButtons[i].get();
    if (!button) continue;
    char title[16];
    std::snprintf(title, sizeof title, "%d", centre - 2 + i);
    // Both states need the number: the current page's button is disabled, and pressedButton reads
    // the normal title.
    button->setTitleForState(title, CCControlStateNormal);
    button->setTitleForState(title, CCControlStateDisabled);
  }
}

void CCBPartsPager::updatePageLabel() {
  if (!m_pageNumLabel) return;
  char text[64];
  // Two int values of any size fit in the 64 characters along with the fixed text.
  std::snprintf(text, sizeof text, "( %d / %d )", m_currentPage, m_maxPage);
  m_pageNumLabel->setString(text);
}

void CCBPartsPager::setTouchPriority(int priority) {
  for (const auto& button : m_pageButtons) {
    if (button) button->setTouchPriority(priority);
  }
  if (m_backButton) m_backButton->setTouchPriority(priority);
  if (m_nextButton) m_nextButton->setTouchPriority(priority);
}

void CCBPartsPager::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // The sound comes before the checks, so a tap that changes nothing is heard too.
  SoundManager::sharedSoundManager()->playSe(kPagerSound, false);
  auto* button = dynamic_cast<CCControlButton*>(sender);
  if (!button) return;
  int tag = button->getTag();
  if (tag >= kTagPageButtonFirst && tag <= kTagPageButtonLast) {
    // The title tells the page because a button's place in the row does not: with page 6 of 10
    // current, the first button leads to page 4. Titles must therefore stay plain numbers.
    CCString* title = button->getTitleForState(CCControlStateNormal);
    if (!title) return;
    m_currentPage = title->intValue();
  } else if (tag == kTagBack) {
    // Back stops at page 1 and next at the last page, in both cases without telling the delegate.
    if (m_currentPage < 2) return;
    --m_currentPage;
  } else if (tag == kTagNext) {
    if (m_currentPage >= m_maxPage) return;
    ++m_currentPage;
  } else {
    return;
  }
  // The indicator is updated first, so the delegate finds it already on the new page. setPage
  // itself does not notify, so a delegate that calls it from pagerPageChanged starts no loop.
  setPage(m_currentPage);
  if (m_delegate) m_delegate->pagerPageChanged(this, m_currentPage);
}
