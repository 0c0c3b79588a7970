// @file The paged list of the five PvP decks.
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckForm.h"

#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckFormDelegate.h"
#include "Classes/customView/FitScrollView.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

namespace {
// Builds a horizontal scroll view in which page i shows deck i, and relays touches on the page
// cells to an outer delegate. createList sets up the view and has to run first, since placeCell
// yields nothing without m_pages. It places page 0 only; the other cells are loaded by
// updateListNode when asked for, then kept in m_cells by page index and reused. The remaining
// update methods act on cells already loaded. Decks are read through a borrowed pointer, so their
// owner must keep the vector alive.
constexpr const char* kSource = "CCBPartsListPvpDeckForm.cpp";
}  // namespace

CCBPartsListPvpDeckForm* CCBPartsListPvpDeckForm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsListPvpDeckForm>(parent, reader);
}

CCBPartsListPvpDeckForm::~CCBPartsListPvpDeckForm() {
  if (m_scrollView) m_scrollView->setDelegate(nullptr);
  // Cells hold a plain pointer back to this list, and a reference kept elsewhere can make them
  // outlive it, so that pointer is cleared before the members are released.
  for (auto& entry : m_cells) entry.second->setDelegate(nullptr);
  m_delegate = nullptr;
}

void CCBPartsListPvpDeckForm::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsListPvpDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollContent")) return bindMember(m_scrollContent, node, kSource);
  return false;
}

const Work::PvpDeck* CCBPartsListPvpDeckForm::deckAt(int index) const {
  // With 3 decks index 3 gives null; with 7 decks index 5 still gives null, as there are only
  // pages 0 to 4. The result points into the owner's vector and is valid only until that vector is
  // changed.
  if (!m_decks || index < 0 || index >= static_cast<int>(m_decks->size()) || index >= kPages) return nullptr;
  return &(*m_decks)[static_cast<size_t>(index)];
}

void CCBPartsListPvpDeckForm::createList(int useType) {
  m_useType = useType;
  m_pages = engine::RetainPtr<CCNode>(CCNode::create());
  // The content is 320 × 5 = 1600 wide while the view is one page wide. pageHeight() is virtual,
  // so a subclass changes both heights at once.
  m_pages->setContentSize(CCSize(kPageWidth * kPages, pageHeight()));
  m_scrollView = engine::RetainPtr<FitScrollView>(FitScrollView::create(CCSize(kPageWidth, pageHeight()), m_pages.get()));
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionHorizontal);
  m_scrollView->setContentSize(m_pages->getContentSize());
  m_scrollView->setPosition(CCPoint(0, 0));
  m_scrollView->setup(kPages, kPageWidth);
  // The setter only stores this pointer, so setScrollViewDelegate has to be called before
  // createList. The same goes for setInitIndex, read below.
  m_scrollView->setDelegate(m_scrollDelegate);
  (m_scrollContent ? static_cast<CCNode*>(m_scrollContent.get()) : this)->addChild(m_scrollView.get());
  // Page 0 gets its cell even without a deck: a null from deckAt(0) is passed on, whereas
  // updateListNode stops at it.
  if (CCBPartsCellPvpDeckForm* first = placeCell(0)) first->setDeckData(deckAt(0), 0, useType, false);
  m_scrollView->setContentIndexOffset(m_initIndex);
  m_scrollView->setContentOffsetImmediately();
}

CCBPartsCellPvpDeckForm* CCBPartsListPvpDeckForm::placeCell(int index) {
  // Gives null before createList or outside pages 0 to 4. A cell found in the map is placed again
  // with the same values; page 3 sits at x = 960.
  if (!m_pages || index < 0 || index >= kPages) return nullptr;
  CCBPartsCellPvpDeckForm* cell = getCell(index);
  if (!cell) {
    cell = makeCell();
    if (!cell) return nullptr;
    m_cells[index] = engine::RetainPtr<CCBPartsCellPvpDeckForm>(cell);
    // Done only for a new cell, because a node that already has a parent must not be added again.
    m_pages->addChild(cell);
  }
  cell->setPosition(CCPoint(kPageWidth * static_cast<float>(index), 0));
  cell->setAnchorPoint(CCPoint(0, 0));
  cell->setTag(index);
  cell->setScrollView(m_scrollView.get());
  cell->setDelegate(this);
  return cell;
}

CCBPartsCellPvpDeckForm* CCBPartsListPvpDeckForm::makeCell() { return CCBPartsCellPvpDeckForm::createFromCCB(); }

CCBPartsCellPvpDeckForm* CCBPartsListPvpDeckForm::getCell(int index) const {
  const auto found = m_cells.find(index);
  return found == m_cells.end() ? nullptr : found->second.get();
}

void CCBPartsListPvpDeckForm::updateListNode(int useType, int index) {
  const Work::PvpDeck* deck = deckAt(index);
  // A page without a deck is left as it is, and no cell is loaded for it.
  if (!deck) return;
  if (CCBPartsCellPvpDeckForm* cell = placeCell(index)) cell->setDeckData(deck, index, useType, true);
}

int CCBPartsListPvpDeckForm::getFocusIndex() const { return m_scrollView ? m_scrollView->getFocusIndex() : 0; }

void CCBPartsListPvpDeckForm::updateList() {
  // Refreshes the focused page only, and does nothing when that page has no cell yet.
  if (CCBPartsCellPvpDeckForm* cell = getCell(getFocusIndex())) cell->updateList();
}

void CCBPartsListPvpDeckForm::updateListAll() {
  for (auto& entry : m_cells) entry.second->updateList();
}

void CCBPartsListPvpDeckForm::updateListActiveInfo() {
  for (auto& entry : m_cells) entry.second->updateActiveInfo();
}

void CCBPartsListPvpDeckForm::removeCard(int index) {
  if (CCBPartsCellPvpDeckForm* cell = getCell(index)) cell->removeCard();
}

bool CCBPartsListPvpDeckForm::isScrollMoving() const {
  return m_scrollView && (m_scrollView->isDragging() || m_scrollView->isTouchMoved());
}

void CCBPartsListPvpDeckForm::onDeckAutoFormPicker(CCControlButton* button) {
  // A press that arrives while the pages are being dragged is dropped, so paging does not open the
  // picker. updateDeckName applies the same test.
  if (m_delegate && !isScrollMoving()) m_delegate->onDeckAutoFormPicker(button);
}

void CCBPartsListPvpDeckForm::updateDeckName(int deckNo, const std::string& name) {
  if (m_delegate && !isScrollMoving()) m_delegate->updateDeckName(deckNo, name);
}

void CCBPartsListPvpDeckForm::pressedListFrameThumbnailTap(int formation, int deckNo, int group) {
  // Thumbnail taps are passed on without the drag test used for the two calls above.
  if (m_delegate) m_delegate->pressedThumbnailTap(formation, deckNo, group);
}

void CCBPartsListPvpDeckForm::pressedListFrameThumbnailLongTap(int formation, const std::string& userCardId) {
  if (m_delegate) m_delegate->pressedThumbnailLongTag(formation, userCardId);
}

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
