// @file One student's block of the produce event story list: the heading with the student's
// name and memory level, the student's picture, and the novels unlocked by memory levels.
#pragma once

#include <string>

#include "Classes/Work/EventStoryCellData.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCBPartsEventStoryCharaCellDelegate;
class CCLabelTTF;
class CCSprite;

// The layout's content is the heading; the novels hang below it from the cell node, so the
// block reaches `getBlockHeight()` down from its top.
class CCBPartsEventStoryCharaCell : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsEventStoryCellDelegate {
 public:
  ~CCBPartsEventStoryCharaCell() override;
  static CCBPartsEventStoryCharaCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventStoryCharaCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The player's memory level with the student, the heading, the picture and the novels.
  void setData(int eventId, int characterId, int produceQuestId);
  void pressedNovel(int novelId) override;
  void setDelegate(CCBPartsEventStoryCharaCellDelegate* delegate) { m_delegate = delegate; }

  // "event_%04d_chara_%03d_storyicon.png".
  static std::string charaImageOf(int eventId, int characterId);

  float getBlockHeight() const;
  const Work::TEventStoryCharaCellData& getData() const { return m_data; }
  CCNode* getCellNode() const { return m_cellNode.get(); }
  CCLabelTTF* getHeaderTitle() const { return m_headerTitle.get(); }
  CCLabelTTF* getMemoryLevelLabel() const { return m_memoryLevel.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_headerTitle;
  engine::RetainPtr<CCLabelTTF> m_memoryLevel;
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCSprite> m_charaImage;
  CCBPartsEventStoryCharaCellDelegate* m_delegate { nullptr };
  Work::TEventStoryCharaCellData m_data;
  float m_cellsHeight { 0 };
};

class CCBPartsEventStoryCharaCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventStoryCharaCellBuilderLoader,
                                                   CCBPartsEventStoryCharaCell, CCNodeLoader> {};
