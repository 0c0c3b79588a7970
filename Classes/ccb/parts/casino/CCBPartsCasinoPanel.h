// @file The poker table's title board: the normal and high boards, ten double-up lamps, the success lights and the logo.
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
class CCBPartsBasicAnim;
class CCBReader;
class CCSprite;

class CCBPartsCasinoPanelDelegate;

// Read from "CCBPartsCasinoPanel" with the sprites "ccbNormalPanel_", "ccbHighPanel_",
// "ccbSuccessLight_", "ccbSuperSuccessLight_", the lamps "ccbLightPanel1_" to "ccbLightPanel10_"
// and the logo "ccbLogoNode_" (parts that play their own timelines; a lamp's sprite is its
// first sprite child, which takes its frame of "CasinoPanel.plist").
class CCBPartsCasinoPanel : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  enum ePanelAnime { kPanelIdle = 0, kPanelSwitch = 1, kPanelDoubleIdle = 2, kPanelRandomLight = 3, kPanelSwitchOut = 4 };
  enum eLightAnime { kLightIn = 0, kLightLoop = 1, kLightOnAndOff = 2, kLightLoopOff = 3 };
  enum eLogoAnime { kLogoLightOff = 0, kLogoLightOn01 = 1, kLogoLightOn02 = 2 };
  static constexpr const char* kLayout = "CCBPartsCasinoPanel";
  static constexpr const char* kSheet = "CasinoPanel.plist";
  static constexpr int kLightCount = 10;

  static CCBPartsCasinoPanel* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoPanel* createFromCCB();
  ~CCBPartsCasinoPanel() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The frame of lamp `number` (1 to 10).
  static std::string lightFrameName(int number);
  void setBoardSprite(int casinoGameTableId);
  void setHighTensionMode(bool high);
  void onSuccessLight(bool super);
  void offSuccessLight();
  void playLightAnime(int index, eLightAnime anime);
  // Lights the next lamp while fewer than ten are lit.
  void onLightPanel();
  // Blinks the next lamp without counting it; the success lights go off.
  void blinkLightPanel();
  // Lights n - 1 lamps and blinks the n-th.
  void setLightPanel(int count);
  void playAnime(ePanelAnime anime);
  void playLogoAnime(eLogoAnime anime);

  void setDelegate(CCBPartsCasinoPanelDelegate* delegate) { m_delegate = delegate; }
  int getLightCount() const { return m_lightCount; }
  CCBPartsBasicAnim* getLight(int index) const { return index >= 0 && index < kLightCount ? m_lights[index].get() : nullptr; }
  CCBPartsBasicAnim* getLogo() const { return m_logo.get(); }
  CCSprite* getNormalPanel() const { return m_normalPanel.get(); }
  CCSprite* getHighPanel() const { return m_highPanel.get(); }
  CCSprite* getSuccessLight() const { return m_successLight.get(); }
  CCSprite* getSuperSuccessLight() const { return m_superSuccessLight.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsCasinoPanelDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_normalPanel;
  engine::RetainPtr<CCSprite> m_highPanel;
  engine::RetainPtr<CCSprite> m_successLight;
  engine::RetainPtr<CCSprite> m_superSuccessLight;
  engine::RetainPtr<CCBPartsBasicAnim> m_lights[kLightCount];
  engine::RetainPtr<CCBPartsBasicAnim> m_logo;
  int m_lightCount { 0 };
};

class CCBPartsCasinoPanelDelegate {
 public:
  virtual ~CCBPartsCasinoPanelDelegate() = default;
  virtual void endPanelAnimation(CCBPartsCasinoPanel::ePanelAnime /*anime*/) {}
};

class CCBPartsCasinoPanelBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoPanelBuilderLoader, CCBPartsCasinoPanel, CCNodeLoader> {};
