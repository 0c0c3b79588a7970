// @file The scroll content of the archive's top: one page of event banners and the pager.
#pragma once

#include <vector>

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTopDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/event/MEventStory.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCBPartsPager;

class CCBPartsAllEventStoryTop : public CCNode,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsAllEventStoryTopCellDelegate,
                                 public CCBPartsPagerDelegate {
 public:
  static constexpr float kCellGap = 3;
  static constexpr int kSceneIdEventStory = 17001;

  ~CCBPartsAllEventStoryTop() override;
  static CCBPartsAllEventStoryTop* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryTop* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setPagerParam(int page, int pages);
  // Entries (page − 1) × 5 to at most five more, stacked 3 points apart from the top.
  void setData(const std::vector<MEventStory>& list, int page);
  // Stores the event in the selection record and changes to its story list.
  void pressedEventStory(CCBPartsAllEventStoryTopCell* cell) override;
  void pagerPageChanged(CCNode* pager, int page) override;

  void setDelegate(CCBPartsAllEventStoryTopDelegate* delegate) { m_delegate = delegate; }
  CCNode* getListNode() const { return m_listNode.get(); }
  CCBPartsPager* getPager() const { return m_pager.get(); }

 private:
  engine::RetainPtr<CCNode> m_listNode;
  engine::RetainPtr<CCBPartsPager> m_pager;
  CCBPartsAllEventStoryTopDelegate* m_delegate { nullptr };
};

class CCBPartsAllEventStoryTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryTopBuilderLoader, CCBPartsAllEventStoryTop,
                                                   CCNodeLoader> {};
