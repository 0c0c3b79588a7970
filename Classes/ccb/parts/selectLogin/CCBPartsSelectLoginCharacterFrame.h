// @file One student's frame on the selection page: a button with the student's stand image clipped to a window.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsButtonSoundTap;
class CCBPartsCommonChara;
class CCBPartsSelectLoginCharacterFrameDelegate;
class CCSprite;

// The stand image sits in "ccbNodeChara_" and is clipped, every drawn frame, to a window of
// 72 × 274 points (times the button's zoom) around that node; "ccbNodeScale_" follows the
// button's zoom. A student whose stand image is not downloaded yet stays hidden until
// setCharacterImage.
class CCBPartsSelectLoginCharacterFrame : public CCNode,
                                          public CCBSelectorResolver,
                                          public CCBMemberVariableAssigner,
                                          public CCBAnimationManagerDelegate,
                                          public CCBPartsCommonCharaDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSelectLoginCharacterFrame";
  static constexpr const char* kActions[2] = { "idle", "JumpSmall" };
  static constexpr float kButtonZoom = 1.0375f;
  static constexpr float kWindowWidth = 72;
  static constexpr float kWindowHeight = 274;
  static constexpr float kLift = 27;

  static CCBPartsSelectLoginCharacterFrame* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSelectLoginCharacterFrame* createFromCCB();
  ~CCBPartsSelectLoginCharacterFrame() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;
  void visit() override;

  void setCharacter(int characterId, bool showImage);
  void setCharacterImage(int characterId);
  // Action 0 "idle", 1 "JumpSmall" (others are ignored).
  void setAction(int action);
  void setRequestFace(float delay, int face);
  void setTouchPriority(int priority);
  void setDelegate(CCBPartsSelectLoginCharacterFrameDelegate* delegate) { m_delegate = delegate; }

  // "pressedButton:".
  void pressedButton(CCObject* sender, CCControlEvent event);

  void endCharaFade() override {}
  void endCharaAction() override;
  void endCharaDL(bool /*success*/) override {}

  int getCharacterId() const { return m_characterId; }
  CCBPartsCommonChara* getChara() const { return m_chara.get(); }
  CCBPartsButtonSoundTap* getButton() const { return m_button.get(); }
  CCSprite* getBackground() const { return m_spriteBg.get(); }
  CCSprite* getFrameSprite() const { return m_spriteFrame.get(); }
  CCNode* getCharaNode() const { return m_nodeChara.get(); }
  CCNode* getScaleNode() const { return m_nodeScale.get(); }

 private:
  void showStandImage(int characterId);
  void placeChara();
  void showFrameImages();

  engine::RetainPtr<CCSprite> m_spriteBg;
  engine::RetainPtr<CCSprite> m_spriteFrame;
  engine::RetainPtr<CCNode> m_nodeChara;
  engine::RetainPtr<CCNode> m_nodeScale;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_button;
  engine::RetainPtr<CCBPartsCommonChara> m_chara;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsSelectLoginCharacterFrameDelegate* m_delegate { nullptr };  // not retained
  int m_characterId { 1 };
  int m_actionType { 0 };
};

class CCBPartsSelectLoginCharacterFrameBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSelectLoginCharacterFrameBuilderLoader,
                                                   CCBPartsSelectLoginCharacterFrame, CCNodeLoader> {};
