// @file The home menu's button to the mini room: the leader's round icon, locked until the mini-room tutorial has reached its step.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCBPartsVothCharaCircleIcon;

class CCBPartsMypageMinivothButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kSceneMinivoth = 30000;
  static constexpr int kSceneSchoolMap = 5000;
  static constexpr const char* kEnabledImage = "ui_minivoth_mypage_btn_001.png";
  static constexpr const char* kDisabledImage = "ui_minivoth_mypage_btn_disable.png";

  static CCBPartsMypageMinivothButton* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsMypageMinivothButton() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void setMinivothStatus();
  void pressed(CCObject* sender, CCControlEvent event);

  // The scene an unlocked button opens: the mini room once the tutorial lets the player in,
  // else the school map where the tutorial goes on.
  static int unlockedScene(bool accessible);
  // The lock message: the configured text (or the built-in one) filled with the chapter and the
  // sequence of the required main mission, 5 and 10 when that mission row is missing.
  static std::string lockMessage();

  bool isEnabled() const { return m_enabled; }
  CCNode* getLockIcon() const { return m_lockIcon.get(); }
  CCControlButton* getButton() const { return m_vothButton.get(); }
  CCBPartsVothCharaCircleIcon* getCharaIcon() const { return m_charaIcon.get(); }

 private:
  void followScale(float dt);

  engine::RetainPtr<CCNode> m_lockIcon;
  engine::RetainPtr<CCControlButton> m_vothButton;
  engine::RetainPtr<CCBPartsVothCharaCircleIcon> m_charaIcon;
  engine::RetainPtr<CCNode> m_scaleNode;
  bool m_enabled { false };
};

class CCBPartsMypageMinivothButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageMinivothButtonBuilderLoader, CCBPartsMypageMinivothButton,
                                                   CCNodeLoader> {};
