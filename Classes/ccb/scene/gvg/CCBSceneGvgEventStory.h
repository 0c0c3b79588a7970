// @file The guild battle's story list (scene 16007): the running event's opening and ending stories.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStoryDelegate.h"
#include "Classes/ccb/parts/gvg/GvgEventStoryRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGvgEventStory;
class CCBPartsInnerHeader;
class CCScrollView;

// A chosen story plays in the story scene, which comes back here; back after a story leads to
// the event top rather than to the story again.
class CCBSceneGvgEventStory : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsGvgEventStoryDelegate,
                              public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kSceneId = GvgEventStoryRules::kSceneIdStoryList;
  static constexpr const char* kTitle = "イベントストーリー一覧";

  ~CCBSceneGvgEventStory() override;
  static CCBSceneGvgEventStory* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedOpening() override;
  void pressedEnding() override;
  void backButtonClicked(CCObject* sender) override;

  CCBPartsGvgEventStory* getStoryPart() const { return m_storyPart; }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  int getEventId() const { return m_eventId; }

 private:
  void play(GvgEventStoryRules::eStory story);

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;
  CCBPartsGvgEventStory* m_storyPart { nullptr };  // the scroll view's content, held by it
  int m_eventId { -1 };
  bool m_laidOut { false };
};

class CCBSceneGvgEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgEventStoryBuilderLoader, CCBSceneGvgEventStory,
                                                   CCNodeLoader> {};
