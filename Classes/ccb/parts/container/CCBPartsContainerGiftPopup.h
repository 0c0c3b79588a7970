// @file The unopened gifts of the gift box, page by page, with a "more" row at the end.
#pragma once

#include <memory>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

class CCArray;
class CCBPartsListTemplateTableView;
class CCBPartsPopupMaster;
class CCLabelTTF;

namespace Work {
class GiftWork;
}

// The presents popup sets the owner, the first page's dictionaries and the total after loading.
// The container asks its own gift service for the next pages and keeps the rows already seen
// in place when a page is appended.
class CCBPartsContainerGiftPopup : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCTableViewDataSource,
                                   public CCTableViewDelegate,
                                   public Work::WorkResponseDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerGiftPopup";
  static constexpr int kGiftCellTag = 200;
  static constexpr int kMoreCellTag = 100;
  static constexpr float kRowWidth = 270;
  static constexpr float kGiftRowHeight = 110;
  static constexpr float kMoreRowHeight = 64;
  static constexpr float kTableHeight = 290;

  static CCBPartsContainerGiftPopup* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsContainerGiftPopup".
  static CCBPartsContainerGiftPopup* createFromCCB();
  CCBPartsContainerGiftPopup();
  ~CCBPartsContainerGiftPopup() override;

  bool init() override;
  // Registers the loaders of the tab bar and the tap-sound button before the children are read.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setOwnerPopup(CCBPartsPopupMaster* popup) { m_ownerPopup = popup; }
  CCBPartsPopupMaster* getOwnerPopup() const { return m_ownerPopup; }
  // Copies the dictionaries into the rows.
  void setGiftDictionaries(CCArray* dictionaries);
  CCArray* getGiftDictionaries() const { return m_giftDictionaries.get(); }
  void setTotalCount(int count) { m_totalCount = count; }
  int getTotalCount() const { return m_totalCount; }
  CCTableView* getTableView() const;
  CCLabelTTF* getNoRowLabel() const { return m_labelNoRow.get(); }
  Work::GiftWork* getGiftWork() const { return m_giftWork.get(); }

  // ---- the table ----
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // The "more" row asks for the next page; gift rows react only through their button.
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;
  // Reloads; rows already seen keep their place when a page was appended.
  virtual void reloadTable();

  // ---- the gift service's answers ----
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

 protected:
  // The page from `offset` of the list shown.
  virtual void requestPage(unsigned offset);
  // The no-row text, the list state and the table's height after an answer.
  virtual const char* noRowText() const;
  virtual void applyAnswer();
  // Whether the reload may keep the position (the tab container: the same tab still shown).
  virtual bool keepsPosition() const { return true; }
  void sizeTable(float height);
  void createTable(int touchPriority);
  // The number of rows the next page starts after.
  unsigned loadedCount() const;

  std::unique_ptr<Work::GiftWork> m_giftWork;

 private:
  CCTableViewCell* moreRow(CCTableView* table);
  CCTableViewCell* giftRow(CCTableView* table, unsigned int idx);

  engine::RetainPtr<CCArray> m_giftDictionaries;
  CCBPartsPopupMaster* m_ownerPopup { nullptr };  // not owned
  int m_totalCount { 0 };
  engine::RetainPtr<CCNode> m_scrollNode;
  engine::RetainPtr<CCLabelTTF> m_labelNoRow;
  CCBPartsListTemplateTableView* m_tableView { nullptr };  // a child of the scroll node
};

class CCBPartsContainerGiftPopupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGiftPopupBuilderLoader, CCBPartsContainerGiftPopup,
                                                   CCNodeLoader> {};
