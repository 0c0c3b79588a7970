// @file The dealer's line on the poker table: a background per dealer mood and a typed text that slides in.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsMessageText;
class CCBReader;
class CCSprite;

// Read from "CCBPartsCasinoCharaNavi" with "ccbBgSprite_", the typing text "ccbMessageText_" and
// the timelines "IN" and "OUT". A text given while hidden is typed once "IN" has ended.
class CCBPartsCasinoCharaNavi : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCasinoCharaNavi";
  static constexpr float kTextHeight = 50;

  static CCBPartsCasinoCharaNavi* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoCharaNavi* createFromCCB();
  ~CCBPartsCasinoCharaNavi() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // "ui_casino_message_bg_001.png" for true, "…_002.png" for false.
  void setChara(bool first);
  void playMessage(const std::string& text);
  void setMessagePlayIn(const std::string& text);
  void toggleVisible();
  // The navigator's own shown flag (the node itself stays visible while it slides).
  bool isShown() const { return m_shown; }
  void messageAllDraw();

  CCBPartsMessageText* getMessageText() const { return m_text.get(); }
  CCSprite* getBgSprite() const { return m_bg.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void playTimeline(const char* name);

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCSprite> m_bg;
  engine::RetainPtr<CCBPartsMessageText> m_text;
  std::string m_pending;
  bool m_shown { false };
  int m_chara { -1 };
};

class CCBPartsCasinoCharaNaviBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoCharaNaviBuilderLoader, CCBPartsCasinoCharaNavi,
                                                   CCNodeLoader> {};
