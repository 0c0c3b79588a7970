// @file One student of the dice story list: name, icon, the GOOD CHOICE count reached, and the student's novels.
#pragma once

#include <vector>

#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsDiceEventStoryCell;
class CCBPartsDiceEventStoryCharaListDelegate;
class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsDiceEventStoryCharaList" (`createFromCCB`); its novels are the
// layout "CCBPartsDiceEventStoryCell", stacked below the title and grown into.
class CCBPartsDiceEventStoryCharaList : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBPartsDiceEventStoryCellDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsDiceEventStoryCharaList";
  static constexpr float kCellGap = 3;
  static constexpr float kWidth = 320;

  static CCBPartsDiceEventStoryCharaList* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceEventStoryCharaList* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsDiceEventStoryCharaListDelegate* delegate) { m_delegate = delegate; }
  // The student's name and icon, the count reached and one cell per entry.
  void setData(const std::vector<TAllEventStoryCellData>& entries, int reachedCount, int characterId, int eventId);
  std::vector<CCBPartsDiceEventStoryCell*> cells() const { return m_cells; }

  // "pressedNovel:" of the layout; the cells' own buttons tell their novels.
  void pressedNovelButton(CCObject* /*sender*/, CCControlEvent /*event*/) {}
  // CCBPartsDiceEventStoryCellDelegate: the unlocked novel is passed on; a locked one is not.
  void pressedNovel(int novelId) override;

  CCLabelTTF* getLabelCharaName() const { return m_name.get(); }
  CCLabelTTF* getLabelGoodChoice() const { return m_goodChoice.get(); }

 private:
  CCBPartsDiceEventStoryCharaListDelegate* m_delegate { nullptr };
  std::vector<CCBPartsDiceEventStoryCell*> m_cells;  // children of the cell node
  engine::RetainPtr<CCSprite> m_footer;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCNode> m_titleHeader;
  engine::RetainPtr<CCNode> m_goodChoiceNode;
  engine::RetainPtr<CCSprite> m_icon;
  engine::RetainPtr<CCLabelTTF> m_goodChoice;
};

class CCBPartsDiceEventStoryCharaListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceEventStoryCharaListBuilderLoader,
                                                   CCBPartsDiceEventStoryCharaList, CCNodeLoader> {};
