// @file The numbers above a mini character after a completed communication or a level-up.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMojiDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;

// Read from "CCBPartsCharaParamUpMoji" with the timelines "comComp" and "levelUp". Numbers are
// small digits ("commu_numberS_%02d.png" of "minivotha_moji_material.plist"), 12 units apart.
// After any timeline ends the part removes itself.
class CCBPartsCharaParamUpMoji : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCharaParamUpMoji";
  static constexpr const char* kSheet = "minivotha_moji_material.plist";
  static constexpr const char* kCommunicationComp = "comComp";
  static constexpr const char* kLevelUp = "levelUp";
  static constexpr int kMaxNumber = 99999999;
  static constexpr float kDigitStep = 12.0f;

  static CCBPartsCharaParamUpMoji* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsCharaParamUpMoji* createFromCCB();
  ~CCBPartsCharaParamUpMoji() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsCharaParamUpMojiDelegate* delegate) { m_delegate = delegate; }
  // The board line shows when board is not 0, the experience line when exp is not 0.
  void playCommunicationCompAnime(int board, int exp);
  // The parameter line shows when param is not 0.
  void playLevelUpAnime(int param);
  // Appends the digits of n (capped) to the node, from the most significant.
  static void createNumSprite(int n, CCNode* node);

  CCNode* getBoardNode() const { return m_boardNode.get(); }
  CCNode* getBoardNumNode() const { return m_boardNumNode.get(); }
  CCNode* getExpNode() const { return m_expNode.get(); }
  CCNode* getExpNumNode() const { return m_expNumNode.get(); }
  CCNode* getParamNode() const { return m_paramNode.get(); }
  CCNode* getParamNumNode() const { return m_paramNumNode.get(); }
  const std::string& getRunningTimeline() const { return m_running; }

 private:
  void play(const char* name);

  engine::RetainPtr<CCNode> m_boardNode;
  engine::RetainPtr<CCNode> m_boardNumNode;
  engine::RetainPtr<CCNode> m_expNode;
  engine::RetainPtr<CCNode> m_expNumNode;
  engine::RetainPtr<CCNode> m_paramNode;
  engine::RetainPtr<CCNode> m_paramNumNode;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  CCBPartsCharaParamUpMojiDelegate* m_delegate { nullptr };
  std::string m_running;
};

class CCBPartsCharaParamUpMojiBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCharaParamUpMojiBuilderLoader, CCBPartsCharaParamUpMoji,
                                                   CCNodeLoader> {};
