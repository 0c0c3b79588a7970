// @file The confirmation of a (super) magical chance zone: its title, cost, experience, the player's quest points and experience, and the count-down to its end.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsContainerQuestChanceConfirmDelegate;
class CCBPartsGaugeBarSprite;
class CCLabelTTF;

// The remaining time is read from the game clock at every drawing while the panel is shown.
class CCBPartsContainerQuestChanceConfirm : public CCNode,
                                            public CCBSelectorResolver,
                                            public CCBMemberVariableAssigner,
                                            public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kHighTitleKey = "quest_high_chance_zone_popup";
  static constexpr const char* kTitleKey = "quest_chance_zone_popup";

  static CCBPartsContainerQuestChanceConfirm* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerQuestChanceConfirm" with its gauge bars; null when it cannot be read.
  static CCBPartsContainerQuestChanceConfirm* createFromCCB();
  ~CCBPartsContainerQuestChanceConfirm() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  // The bars animate from the player's status.
  void onEnter() override;
  void draw() override;

  void setStatus(bool high, int cost, int exp, long limitTime);
  // The end of the zone, in seconds of the game clock (Japan time).
  void setLimitTime(long limitTime);
  // "h:mm:ss" for an hour or more, "mm:ss" below; a negative time leaves the label as it is.
  void updateTimeLabel(long seconds);

  // Not retained.
  void setDelegate(CCBPartsContainerQuestChanceConfirmDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
  CCLabelTTF* getRestTimeLabel() const { return m_restTimeLabel.get(); }
  CCLabelTTF* getCostLabel() const { return m_costLabel.get(); }
  CCLabelTTF* getExpLabel() const { return m_expLabel.get(); }
  CCBPartsGaugeBarSprite* getQuepBar() const { return m_quepBar.get(); }
  CCBPartsGaugeBarSprite* getExpBar() const { return m_expBar.get(); }

 private:
  CCBPartsContainerQuestChanceConfirmDelegate* m_delegate { nullptr };
  long m_limitTime { 0 };
  // Above any real remaining time until the first drawing.
  long m_lastRemaining { kNotShown };
  static constexpr long kNotShown = 0x7fffffffL;

  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  engine::RetainPtr<CCLabelTTF> m_restTimeLabel;
  engine::RetainPtr<CCLabelTTF> m_costLabel;
  engine::RetainPtr<CCLabelTTF> m_expLabel;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_quepBar;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_expBar;
};

class CCBPartsContainerQuestChanceConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerQuestChanceConfirmBuilderLoader,
                                                   CCBPartsContainerQuestChanceConfirm, CCNodeLoader> {};
