// @file The PvP top's leader-card viewer: the active deck's leader cards one at a time, the next
// on a tap, with page dots.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCardFull;
class CCBPartsPageControl;
class CCControl;
class CCSprite;

class CCBPartsPvpCardSet : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpCardSet";
  static constexpr float kJumpDistance = 50;
  static constexpr float kReturnDuration = 0.3f;

  static CCBPartsPvpCardSet* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpCardSet* createFromCCB();

  ~CCBPartsPvpCardSet() override;
  bool init() override { return CCNode::init(); }
  // Registers the page dots and the card art.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "cardClicked:": ignored while the card loads or moves; otherwise the card jumps 50 points
  // right and comes back over 0.3 s showing the next leader (the first after the last).
  void cardClicked(CCObject* sender, CCControlEvent event);
  void setLeaderCards(std::vector<std::string> userCardIds);

  int getIndex() const { return m_index; }
  int getCount() const { return static_cast<int>(m_leaders.size()); }
  CCBPartsCardFull* getCard() const { return m_card.get(); }
  CCBPartsPageControl* getPageControl() const { return m_pageControl.get(); }

 private:
  void showCurrent();

  engine::RetainPtr<CCBPartsPageControl> m_pageControl;
  engine::RetainPtr<CCSprite> m_cardSprite;
  engine::RetainPtr<CCControl> m_cardControl;
  engine::RetainPtr<CCBPartsCardFull> m_card;
  std::vector<std::string> m_leaders;
  int m_index { 0 };
};

class CCBPartsPvpCardSetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCardSetBuilderLoader, CCBPartsPvpCardSet, CCNodeLoader> {};
