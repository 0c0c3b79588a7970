// @file The PvP top page's head: the running event's line and the rank-list and top-ten pages.
// Its buttons do nothing while the page is being dragged.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;

class CCBPartsPvpTopView : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpTopView";

  static CCBPartsPvpTopView* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpTopView* createFromCCB();

  ~CCBPartsPvpTopView() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // The event line stays hidden until an event is set.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  static bool isScrolled();
  // "%s %s まで" with the event's name and end, and the event line shown.
  void setEventView(const char* eventName, const char* endTime);
  // "rankListClicked:" and "top10Clicked:": the web pages of the ranks and of the top ten.
  void rankListClicked(CCObject* sender, CCControlEvent event);
  void top10Clicked(CCObject* sender, CCControlEvent event);

  CCNode* getEventInfo() const { return m_eventInfo.get(); }
  CCLabelTTF* getEventLimit() const { return m_eventLimit.get(); }

 private:
  engine::RetainPtr<CCNode> m_eventInfo;
  engine::RetainPtr<CCLabelTTF> m_eventLimit;
  bool m_eventSet { false };
};

class CCBPartsPvpTopViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpTopViewBuilderLoader, CCBPartsPvpTopView, CCNodeLoader> {};
