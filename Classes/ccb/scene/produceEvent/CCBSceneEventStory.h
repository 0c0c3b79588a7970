// @file The produce event's story list (scene 13002): the students' and the main-story novels in
// two tabs; a novel plays in the story scene, which returns here at the same tab and offset.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsEventStory;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;

class CCBSceneEventStory : public CCLayer,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBPartsEventStoryDelegate,
                           public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kSceneId = 13002;
  static constexpr int kSceneIdTop = 13000;
  static constexpr int kSceneIdNovel = 150;
  static constexpr float kViewDrop = 40;
  static constexpr float kShortScreenCut = 64;
  static constexpr float kTallScreenCut = 22;
  static constexpr const char* kTitle = "イベントストーリー一覧";

  ~CCBSceneEventStory() override;
  static CCBSceneEventStory* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedNovel(int novelId) override;
  void pressedOpening() override;
  void pressedEnding() override;
  void backButtonClicked(CCObject* sender) override;
  // Nothing while the list is dragged; else the offset is stored, a listed novel is marked read,
  // and the story scene plays it and comes back here.
  void jumpNovelButton(int novelId, bool fromList);

  // Where the back button leads from the previous scene: the event top after the story scene
  // or without a previous scene.
  static int backSceneOf(int previousSceneId);
  // The offset to start at: the stored one, or the top (`minimumY`) when it lies below.
  static float startOffsetY(float storedY, float minimumY);

  CCBPartsEventStory* getContainer() const { return m_container.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  int getEventId() const { return m_eventId; }

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_layoutScrollView;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCBPartsEventStory> m_container;
  int m_eventId { 0 };
};

class CCBSceneEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneEventStoryBuilderLoader, CCBSceneEventStory, CCLayerLoader> {};
