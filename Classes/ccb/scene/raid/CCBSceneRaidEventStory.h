// @file The raid event story list (scene 14007): the opening, the middle stories the raid
// progress releases and the ending, each played in the story scene.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsInnerHeader;
class CCBPartsRaidEventStory;
class CCScrollView;

// The story scene comes back here; back after a story leads to the raid top rather than to the
// story again.
class CCBSceneRaidEventStory : public CCLayer,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBPartsInnerHeaderDelegate,
                               public CCBPartsRaidEventStoryDelegate {
 public:
  static constexpr int kSceneId = 14007;
  static constexpr int kSceneRaidTop = 14000;
  static constexpr int kSceneNovel = 150;
  static constexpr const char* kTitle = "イベントストーリー一覧";

  ~CCBSceneRaidEventStory() override;
  static CCBSceneRaidEventStory* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void backButtonClicked(CCObject* sender) override;
  void pressedNovel(int novelId) override;
  void pressedOpening() override;
  void pressedEnding() override;

  CCBPartsRaidEventStory* getContent() const;
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  int getEventId() const { return m_eventId; }

  // Hands the story over to the story scene, which returns to `sceneId`, and changes to it; a
  // middle story is marked read first.
  static void playNovel(int novelId, int sceneId, bool markRead = false);
  // The content part a story list's scroll view holds; null without one.
  static CCBPartsRaidEventStory* contentOf(CCScrollView* view);

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;
  int m_eventId { -1 };
  bool m_laidOut { false };
};

class CCBSceneRaidEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidEventStoryBuilderLoader, CCBSceneRaidEventStory,
                                                   CCLayerLoader> {};
