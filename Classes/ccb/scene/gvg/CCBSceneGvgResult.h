// @file The guild battle's match result (scene 16002): one finished match of the circle and its ranking.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGvgResult;
class CCBPartsInnerHeader;
class CCScrollView;

// The scroll view's container is the result part. Back leads to the record list.
class CCBSceneGvgResult : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate,
                                 public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kSceneId = 16002;
  static constexpr int kSceneIdRecordList = 16003;
  static constexpr const char* kTitle = "代表選抜戦結果";

  ~CCBSceneGvgResult() override;
  static CCBSceneGvgResult* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void backButtonClicked(CCObject* sender) override;

  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsGvgResult* getResult() const;

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;
  bool m_laidOut { false };
};

class CCBSceneGvgResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgResultBuilderLoader, CCBSceneGvgResult,
                                                   CCNodeLoader> {};
