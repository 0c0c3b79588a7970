// @file The wish event's story list (scene 15004): the current event's opening and ending stories on a banner page.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishEventStoryDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

class CCBPartsInnerHeader;
class CCBPartsWishEventStory;
class CCScrollView;

// A chosen story plays in the story scene, which comes back here; back after a story leads to
// the wish top rather than to the story again.
class CCBSceneWishEventStory : public CCLayer,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBPartsInnerHeaderDelegate,
                               public CCBPartsWishEventStoryDelegate {
 public:
  static constexpr int kSceneId = 15004;
  static constexpr int kSceneIdWishTop = 15000;
  static constexpr int kSceneIdNovel = 150;
  static constexpr const char* kTitle = "イベントストーリー一覧";

  ~CCBSceneWishEventStory() override;
  static CCBSceneWishEventStory* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void backButtonClicked(CCObject* sender) override;
  void pressedOpening() override;
  void pressedEnding() override;

  CCBPartsWishEventStory* getPage() const { return m_page; }
  int getEventId() const { return m_eventId; }

 private:
  void play(bool opening);

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;
  CCBPartsWishEventStory* m_page { nullptr };  // the scroll view's content, held by it
  int m_eventId { -1 };
  bool m_laidOut { false };
};

class CCBSceneWishEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishEventStoryBuilderLoader, CCBSceneWishEventStory,
                                                   CCLayerLoader> {};
