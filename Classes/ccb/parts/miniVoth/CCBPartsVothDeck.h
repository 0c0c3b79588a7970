// @file The room deck: a scroll view holding the deck content, its in and out timelines, and one call to the room scene at a time.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainerDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCScrollView.h"

class CCBPartsVothDeckContainer;

// Read from "CCBPartsVothDeck" (timelines "in" and "out"; "out" removes the part). After the
// list opens or the room shows, further requests wait until a release is reported or the part
// is built again.
class CCBPartsVothDeck : public CCNode,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate,
                         public CCBPartsVothDeckContainerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothDeck";
  enum eState { kStateGone = 0, kStateEntering = 1, kStateShown = 2, kStateLeaving = 3 };
  static constexpr float kTallExtra = 64;

  ~CCBPartsVothDeck() override;
  static CCBPartsVothDeck* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothDeck* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned.
  void setDelegate(CCBPartsVothDeckDelegate* delegate) { m_delegate = delegate; }
  void playOutAnime();
  CCBPartsVothDeckContainer* getDeckContainer() const;

  void editDeckCharacter() override;
  void showRoomView(int deckNo) override;
  void releasedCharacterInDeckNo(int deckNo) override;

  int getState() const { return m_state; }
  bool isRequestPending() const { return m_pending; }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }

 private:
  int m_state { kStateGone };
  bool m_pending { false };
  bool m_entered { false };
  CCBPartsVothDeckDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  engine::RetainPtr<CCScrollView> m_scrollView;
};

class CCBPartsVothDeckBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothDeckBuilderLoader, CCBPartsVothDeck, CCNodeLoader> {};
