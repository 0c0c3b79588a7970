// @file The home menu's carousel of feature buttons: which buttons, in which order, and the pager dots under them.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayerDelegate.h"
#include "Classes/ccb/parts/mypage/MypageFooterButtonList.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares the carousel part, which is at once a layout node and the listener of its own scroll
// layer. The reader first binds the layout's nodes, then onEnter builds the scroll layer and its
// buttons from them, and from then on scroll offsets flow back through scrollLayerDidScroll to the
// pager. The setters may be called before or after that moment.
class CCBPartsMypageFooterButton;
class CCBPartsMypageFooterButtonDelegate;
class CCBPartsMypageScrollLayer;
class CCBPartsPagerCircle;
class CCControlButton;

class CCBPartsMypageFooterScroll : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsMypageScrollLayerDelegate {
 public:
  // Width of one button's cell; its height comes from the scroll area.
  static constexpr float kCellWidth = 99;
  static constexpr int kCarouselZOrder = 9;
  // One above the carousel, so that the arrows are drawn over the buttons.
  static constexpr int kArrowZOrder = 10;
  static constexpr float kGuideShift = 3;
  // The last guide step at which the shift by kGuideShift still applies.
  static constexpr int kGuideShiftProgress = 1;
  // The smallest number of buttons for which the row scrolls by itself after being built.
  static constexpr int kIntroScrollButtons = 4;

  static CCBPartsMypageFooterScroll* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsMypageFooterScroll".
  static CCBPartsMypageFooterScroll* createFromCCB();
  ~CCBPartsMypageFooterScroll() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  // Builds the carousel the first time.
  void onEnter() override;

  // The facts of the list from the home answer, the guide step and the banners shown now.
  static MypageFooterButtonList::Facts currentFacts();
  // Only recomputes the list of types; buttons already on screen stay as they are.
  void setButtonList();
  // Does not check for an existing carousel; onEnter does that before calling.
  void createFitMenuScrollView();
  // Carousel p, every button p + 1, touch guard p + 2.
  void setTouchPriority(int priority);
  void playAnimation(bool in);
  void setButtonDelegate(CCBPartsMypageFooterButtonDelegate* delegate);
  void scrollLayerDidScroll(float offset) override;

  // The types asked for, in display order; empty until the list has been set.
  const std::vector<int>& getButtonList() const { return m_buttonList; }
  CCBPartsMypageScrollLayer* getScrollLayer() const { return m_scrollLayer.get(); }
  std::vector<CCBPartsMypageFooterButton*> getButtons() const;
  CCBPartsPagerCircle* getPagerCircle() const { return m_pagerCircle.get(); }
  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }

 private:
  engine::RetainPtr<CCNode> m_fitMenuScrollNode;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCBPartsPagerCircle> m_pagerCircle;
  engine::RetainPtr<CCNode> m_arrowNode;
  // Null until the carousel is built, which is how onEnter recognises the first time.
  engine::RetainPtr<CCBPartsMypageScrollLayer> m_scrollLayer;
  std::vector<int> m_buttonList;
  // Not owned: whoever sets it must keep it alive, or set null, for as long as the buttons can be
  // tapped.
  CCBPartsMypageFooterButtonDelegate* m_buttonDelegate { nullptr };
};

class CCBPartsMypageFooterScrollBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageFooterScrollBuilderLoader, CCBPartsMypageFooterScroll,
                                                   CCNodeLoader> {};
