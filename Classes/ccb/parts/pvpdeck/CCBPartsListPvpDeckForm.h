// @file The paged list of the five PvP decks: one page cell per deck, filled when asked.
#pragma once

#include <map>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckFormDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsCellPvpDeckForm;
class CCBReader;
class CCScrollViewDelegate;
class FitScrollView;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListPvpDeckFormDelegate;

// Read from "CCBPartsListPvpDeckForm.ccbi". Page i (320 × 388) shows deck i of the owner's five
// decks, which the list reads and never changes.
class CCBPartsListPvpDeckForm : public CCLayer, public CCBMemberVariableAssigner, public CCBPartsCellPvpDeckFormDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsListPvpDeckForm";
  static constexpr int kPages = 5;
  static constexpr float kPageWidth = 320.0f;
  static constexpr float kPageHeight = 388.0f;

  static CCBPartsListPvpDeckForm* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsListPvpDeckForm() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDecks(const std::vector<Work::PvpDeck>* decks) { m_decks = decks; }
  void setInitIndex(int index) { m_initIndex = index; }
  void setDelegate(CCBPartsListPvpDeckFormDelegate* delegate) { m_delegate = delegate; }
  void setScrollViewDelegate(CCScrollViewDelegate* delegate) { m_scrollDelegate = delegate; }

  // The paged view at the initial index, with the empty cell of page 0.
  void createList(int useType);
  // Fills the cell of page `index` from deck `index`, loading it when missing.
  void updateListNode(int useType, int index);
  void updateList();
  void updateListAll();
  void updateListActiveInfo();
  void removeCard(int index);

  FitScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsCellPvpDeckForm* getCell(int index) const;
  // Whether the player is dragging the pages or let go of a drag.
  bool isScrollMoving() const;
  int getFocusIndex() const;

  void onDeckAutoFormPicker(CCControlButton* button) override;
  void updateDeckName(int deckNo, const std::string& name) override;
  void pressedListFrameThumbnailTap(int formation, int deckNo, int group) override;
  void pressedListFrameThumbnailLongTap(int formation, const std::string& userCardId) override;

 protected:
  // The height of a page and a new page cell; the season list makes its own.
  virtual float pageHeight() const { return kPageHeight; }
  virtual CCBPartsCellPvpDeckForm* makeCell();
  CCBPartsListPvpDeckFormDelegate* m_delegate { nullptr };  // not retained

 private:
  CCBPartsCellPvpDeckForm* placeCell(int index);
  const Work::PvpDeck* deckAt(int index) const;

  engine::RetainPtr<CCLayer> m_scrollContent;
  engine::RetainPtr<FitScrollView> m_scrollView;
  engine::RetainPtr<CCNode> m_pages;
  std::map<int, engine::RetainPtr<CCBPartsCellPvpDeckForm>> m_cells;
  const std::vector<Work::PvpDeck>* m_decks { nullptr };
  int m_initIndex { 0 };
  int m_useType { 1 };
  CCScrollViewDelegate* m_scrollDelegate { nullptr };        // not retained
};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

class CCBPartsListPvpDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsListPvpDeckFormBuilderLoader,
                                                   Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm, CCLayerLoader> {};
