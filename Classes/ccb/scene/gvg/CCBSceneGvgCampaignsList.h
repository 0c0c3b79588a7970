// @file The guild battle's record list (scene 16003): the circle's finished matches, three a page.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGvgCampaignsList;
class CCBPartsInnerHeader;
class CCScrollView;

// The scroll view's container is the list part; the empty notice (tag 333) is a node of this
// layout. Back leads to the hub.
class CCBSceneGvgCampaignsList : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate,
                                 public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kSceneId = 16003;
  static constexpr int kSceneIdEventTop = 16000;
  static constexpr const char* kTitle = "戦歴一覧";

  ~CCBSceneGvgCampaignsList() override;
  static CCBSceneGvgCampaignsList* create(CCNode* parent, CCBReader* reader);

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
  CCBPartsGvgCampaignsList* getList() const;

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;
  bool m_laidOut { false };
};

class CCBSceneGvgCampaignsListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgCampaignsListBuilderLoader, CCBSceneGvgCampaignsList,
                                                   CCNodeLoader> {};
