// @file The selection page of the student choice: four student frames a page, a pager, two arrows and a title animation.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrameDelegate.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginChoice.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsArrow;
class CCBPartsBasicAnim;
class CCBPartsPagerCircle;
class CCBPartsSelectLoginCharacterFrame;
class CCBPartsSelectLoginSelectMainDelegate;
class CCSprite;

// Pages of four frames; the arrows, swipes and the pager move between pages through the
// "out…" and "in…" timelines, during which touches are ignored. After each entry the students
// jump at random moments. The first frame press is passed on, later ones are ignored.
class CCBPartsSelectLoginSelectMain : public CCNode,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBAnimationManagerDelegate,
                                      public CCBPartsSelectLoginCharacterFrameDelegate,
                                      public CCBPartsBasicAnimDelegate,
                                      public CCBPartsArrowDelegate {
 public:
  using mStampcardSelectCard = SelectLoginChoice;

  static constexpr const char* kLayout = "CCBPartsSelectLoginSelectMain";
  enum Timeline { kIdle = 0, kInRight = 1, kInLeft = 2, kOutRight = 3, kOutLeft = 4 };
  static constexpr const char* kTimelines[5] = { "idle", "inRight", "inLeft", "outRight", "outLeft" };
  static constexpr const char* kTitleAnimations[2] = { "in", "loop" };
  static constexpr int kFrameTouchPriority = 9;
  static constexpr float kPagerX = 6.5f;
  static constexpr float kPagerSeconds = 0.3f;

  static CCBPartsSelectLoginSelectMain* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSelectLoginSelectMain* createFromCCB();
  ~CCBPartsSelectLoginSelectMain() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;

  // The list is the scene's (not owned); the page of `characterId` is shown.
  void setCharacterList(const SelectLoginChoiceList* list, int characterId);
  void setAnimation(int timeline);
  void setTitleAnimation(int animation);
  // 0 previous page, 1 next page.
  void setSwipe(int type);
  void updateCharacterResource(int characterId);

  void pressedFrame(int characterId) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* /*name*/) override {}
  void pressedArrowButton(int tag) override;

  void setDelegate(CCBPartsSelectLoginSelectMainDelegate* delegate) { m_delegate = delegate; }
  int getCurrentPage() const { return m_currentPage; }
  int getLastPage() const { return m_lastPage; }
  bool isAnimating() const { return m_animating; }
  const std::vector<CCBPartsSelectLoginCharacterFrame*>& getFrames() const { return m_frames; }
  CCNode* getArrowNode() const { return m_nodeArrow.get(); }
  CCNode* getPagerNode() const { return m_nodePager.get(); }
  CCBPartsPagerCircle* getPager() const { return m_pager.get(); }
  CCBPartsArrow* getArrow(bool right) const { return right ? m_arrowR.get() : m_arrowL.get(); }

 private:
  void buildFrames();
  void removeFrames();
  void enableArrows(bool enabled);
  void startRandomAction();
  void randomAction();
  void moveToNextPage(int entryTimeline);

  engine::RetainPtr<CCSprite> m_spriteBg;
  engine::RetainPtr<CCSprite> m_spritePagerBg;
  engine::RetainPtr<CCNode> m_nodePager;
  engine::RetainPtr<CCNode> m_nodeArrow;
  engine::RetainPtr<CCNode> m_nodeSwipe;
  engine::RetainPtr<CCBPartsPagerCircle> m_pager;
  engine::RetainPtr<CCBPartsBasicAnim> m_titleAnim;
  engine::RetainPtr<CCNode> m_frameHolders[4];
  engine::RetainPtr<CCBPartsArrow> m_arrowR;
  engine::RetainPtr<CCBPartsArrow> m_arrowL;
  std::vector<CCBPartsSelectLoginCharacterFrame*> m_frames;  // held by their holders
  CCBAnimationManager* m_animationManager { nullptr };        // held by the layout root as its user object
  CCBPartsSelectLoginSelectMainDelegate* m_delegate { nullptr };  // not retained
  const SelectLoginChoiceList* m_list { nullptr };                // the scene's
  int m_currentPage { 0 };
  int m_lastPage { 0 };
  int m_nextPage { 0 };
  bool m_animating { false };
  bool m_pressed { false };
};

class CCBPartsSelectLoginSelectMainBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSelectLoginSelectMainBuilderLoader,
                                                   CCBPartsSelectLoginSelectMain, CCNodeLoader> {};
