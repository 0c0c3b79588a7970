// @file One event's stories in the archive (scene 17001): asks the server which stories the
// player has released and plays a chosen one in the story scene, which returns here.
#pragma once

#include <memory>

#include "Classes/Work/NovelWorkCallBack.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

// Declares a layer laid out by a CCB file that shows one event's stories. Its events come in
// through the base interfaces: the story service answers through novelWorkCallbackEventStory, the
// list part reports taps through the pressed methods and readNovel, and the header reports its
// back button. The layer itself keeps the bound nodes, the service object and the event id that
// the stories belong to.
class CCBPartsAllEventStory;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
namespace Work {
class NovelWork;
}

// The story data service calls its listener through a member pointer of the listener base,
// which therefore comes first.
class CCBSceneAllEventStory : public Work::NovelWorkCallBack,
                              public CCLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsAllEventStoryDelegate,
                              public CCBPartsInnerHeaderDelegate {
 public:
  // Scene numbers: this screen, the archive's top, and the scene that plays a story.
  static constexpr int kSceneId = 17001;
  static constexpr int kSceneIdTop = 17000;
  static constexpr int kSceneIdNovel = 150;

  // Defined out of line because m_novelWork is a unique_ptr to a type that is only forward
  // declared here; deleting it needs the full type.
  ~CCBSceneAllEventStory() override;
  static CCBSceneAllEventStory* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // Both resolvers answer null for every name, so no control in the layout is wired to a handler
  // of this class. A button added to the layout needs a case here first.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Takes the answer by value, so the full type must be visible wherever this is called or
  // defined.
  void novelWorkCallbackEventStory(Work::APIEventStoryGetParam answer);

  void pressedNovel(int novelId) override;
  void pressedOpeningRaid() override;
  void pressedEndingRaid() override;
  void pressedOpeningProduce() override;
  void pressedEndingProduce() override;
  void pressedOpeningGvG() override;
  void pressedEndingGvG() override;
  void pressedOpeningDicegame() override;
  void pressedEndingDicegame() override;
  void pressedOpeningWish() override;
  void pressedEndingWish() override;
  void pressedOpeningPvp() override;
  void pressedEndingPvp() override;
  void readNovel(int novelId) override;
  void backButtonClicked(CCObject* sender) override;

  // Lends a pointer that the scene goes on owning; it is null until the part is set.
  CCBPartsAllEventStory* getContainer() const { return m_container.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  int getEventId() const { return m_eventId; }

 private:
  void play(int novelId, bool markRead);

  // The retaining pointers hold a reference of their own, so these nodes outlive their removal
  // from the node tree for as long as the scene does.
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCBPartsAllEventStory> m_container;
  std::unique_ptr<Work::NovelWork> m_novelWork;
  int m_eventId { 0 };
};

class CCBSceneAllEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAllEventStoryBuilderLoader, CCBSceneAllEventStory,
                                                   CCLayerLoader> {};
