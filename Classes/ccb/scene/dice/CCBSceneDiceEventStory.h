// @file The dice event's story list (scene 26002): the main story's opening and ending and each student's novels, read in the story scene, which returns here.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsDiceEventStory;
class CCBPartsInnerHeader;
class CCScrollView;

// Back from the story scene the list comes back at its tab and scroll position; from elsewhere
// it starts at the top.
class CCBSceneDiceEventStory : public CCLayer,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBPartsInnerHeaderDelegate,
                               public CCBPartsDiceEventStoryDelegate {
 public:
  static constexpr int kSceneId = 26002;
  static constexpr int kSceneIdTop = 26000;
  static constexpr const char* kTitle = "イベントストーリー一覧";
  static constexpr float kTallGrowth = 64;

  static CCBSceneDiceEventStory* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDiceEventStory>(parent, reader);
  }
  CCBSceneDiceEventStory();
  ~CCBSceneDiceEventStory() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // CCBPartsDiceEventStoryDelegate: the novel goes to the story scene, marked as read.
  void pressedNovel(int novelId) override;
  // CCBPartsInnerHeaderDelegate: back to the dice event top.
  void backButtonClicked(CCObject* sender) override;

  int getEventId() const { return m_eventId; }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsDiceEventStory* getContent() const { return m_content.get(); }

 private:
  int m_eventId { -1 };
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCBPartsDiceEventStory> m_content;
};

class CCBSceneDiceEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDiceEventStoryBuilderLoader, CCBSceneDiceEventStory,
                                                   CCLayerLoader> {};
