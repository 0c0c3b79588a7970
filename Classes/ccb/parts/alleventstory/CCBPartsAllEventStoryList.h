// @file The main-story list of an event's archive view: a header, the story cells 3 points apart
// on a stretched background, a footer; an empty list shows its notice instead.
#pragma once

#include <vector>

#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCellDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCBPartsAllEventStoryListDelegate;
class CCLabelTTF;

class CCBPartsAllEventStoryList : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBPartsAllEventStoryCellDelegate {
 public:
  static constexpr const char* kEmptyText = "このイベントは本編がありません。\n生徒編をお楽しみ下さい。";
  static constexpr float kCellGap = 3;
  static constexpr float kWidth = 320;

  ~CCBPartsAllEventStoryList() override;
  static CCBPartsAllEventStoryList* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryList* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(const std::vector<TAllEventStoryCellData>& rows);
  void pressedNovel(int novelId) override;
  void pressedRelease(int novelId) override;

  void setDelegate(CCBPartsAllEventStoryListDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getEmptyLabel() const { return m_emptyLabel.get(); }
  CCNode* getCellNode() const { return m_cellNode.get(); }

 protected:
  // The lists differ in their footer's member name and in whom they tell.
  virtual const char* footerName() const { return "ccbSpriteFooter_"; }
  virtual void tellNovel(int novelId);
  virtual void tellRelease(int novelId);
  // Binds the list's common members; false for a name that is not one of them.
  bool bindListMember(const char* name, CCNode* node);

 private:
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCLabelTTF> m_emptyLabel;
  CCBPartsAllEventStoryListDelegate* m_delegate { nullptr };
};

class CCBPartsAllEventStoryListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryListBuilderLoader, CCBPartsAllEventStoryList,
                                                   CCNodeLoader> {};
