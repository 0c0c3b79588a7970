// @file The circle's activity log of the current wish event: a table of log lines, oldest on top,
// whose next page loads when the list is pulled past its threshold and let go.
#pragma once

#include <memory>

#include "Classes/Work/WishWork.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishGuildLogPager.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

class CCBPartsWishGuildMember : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCTableViewDataSource,
                                public CCTableViewDelegate,
                                public Work::WishWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishGuildMember";
  static constexpr float kRowWidth = 320.0f;
  static constexpr float kFirstRequestDelay = 0.1f;

  static CCBPartsWishGuildMember* create(CCNode* parent, CCBReader* reader);
  // Read from its layout file; null when it cannot be read.
  static CCBPartsWishGuildMember* createFromCCB();

  ~CCBPartsWishGuildMember() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;

  void requestApiLog();
  void requestApiMoreLog(int offset);
  void callbackApiWishGuildHistory(Work::ApiWishGuildHistoryParam param) override;
  // The log takes no touch of its own beyond the listener.
  void setActive(bool /*active*/) {}
  // "tapEnded:": the listener over the list was let go.
  void tapEnded(CCObject* sender, CCControlEvent event);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // A touched row does nothing.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}

  CCTableView* getTableView() const { return m_table.get(); }
  const WishGuildLogPager& getPager() const { return m_pager; }
  Work::WishWork* getWork() const { return m_work.get(); }

 private:
  void firstRequest(float dt);
  void createTable();

  std::unique_ptr<Work::WishWork> m_work { std::make_unique<Work::WishWork>() };
  WishGuildLogPager m_pager;
  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCNode> m_tapListener;
  engine::RetainPtr<CCTableView> m_table;
  int m_eventId { -1 };
  int m_pageSize { WishGuildLogPager::kDefaultPageSize };
  float m_moreLoadThresholdY { 0.0f };
  bool m_laidOut { false };
};

class CCBPartsWishGuildMemberBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishGuildMemberBuilderLoader, CCBPartsWishGuildMember,
                                                   CCNodeLoader> {};
