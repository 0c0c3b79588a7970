// @file The points pop-up above the piece: the ranking points and raise experience of a step,
// with the fever, special die and special card lettering, fading with its timeline.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCSprite;

// Read from "CCBPartsDiceMinicharaMoji.ccbi". Removes itself when a timeline ends.
class CCBPartsDiceMinicharaMoji : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMinicharaMoji";
  static constexpr const char* kSheet = "sugoroku_material.plist";
  static constexpr int kRankingDigits = 6;
  static constexpr int kRaiseDigits = 3;

  CCBPartsDiceMinicharaMoji();
  ~CCBPartsDiceMinicharaMoji() override;
  static CCBPartsDiceMinicharaMoji* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMinicharaMoji* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onExit() override;
  // Before each drawing the digits take the plus sprite's opacity, so that they fade with the
  // timeline.
  void visit() override;
  void completedAnimationSequenceNamed(const char* name) override;

  void hasFeverModeEffect(bool on) { m_fever = on; }
  void hasSpecialDiceEffect(bool on) { m_specialDice = on; }
  void hasSpecialCardEffect(bool on) { m_specialCard = on; }
  // Up to six digits about the origin, the plus sprite at (-16, 0).
  void setRankingPt(int points);
  // Up to three digits; more logs the assertion.
  void setRaiseExp(int exp);
  // The raise row when `showRaise`, the lettering of the flags set, then "GainPtAnim".
  void showMojiAnim(bool showRaise);
  void hideMojiAnim();

  CCNode* getNodeTop() const { return m_topNode.get(); }
  CCNode* getNodeCenter() const { return m_centerNode.get(); }
  CCNode* getNodeBottom() const { return m_bottomNode.get(); }
  CCSprite* getSpriteTop() const { return m_top.get(); }
  CCSprite* getSpriteCenter() const { return m_center.get(); }
  CCSprite* getSpriteBottom() const { return m_bottom.get(); }
  CCNode* getNodeRankingPt() const { return m_rankingNode.get(); }
  CCSprite* getSpriteRankingPlus() const { return m_rankingPlus.get(); }
  CCSprite* getSpriteRankingPt() const { return m_rankingOnes.get(); }
  CCNode* getNodeRaise() const { return m_raiseNode.get(); }
  CCSprite* getSpriteRaisePlus() const { return m_raisePlus.get(); }
  CCSprite* getSpriteRaise() const { return m_raiseOnes.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void removeSelf(float dt);
  // The layout's places of the rows, taken before the first number moves them.
  void takeRests();
  static void showLettering(CCSprite* sprite, const char* frame, bool shown);
  void fadeDigits(CCNode* node, CCSprite* ones, GLubyte opacity);

  engine::RetainPtr<CCNode> m_topNode;
  engine::RetainPtr<CCNode> m_centerNode;
  engine::RetainPtr<CCNode> m_bottomNode;
  engine::RetainPtr<CCSprite> m_top;
  engine::RetainPtr<CCSprite> m_center;
  engine::RetainPtr<CCSprite> m_bottom;
  engine::RetainPtr<CCNode> m_rankingNode;
  engine::RetainPtr<CCSprite> m_rankingPlus;
  engine::RetainPtr<CCSprite> m_rankingOnes;
  engine::RetainPtr<CCNode> m_raiseNode;
  engine::RetainPtr<CCSprite> m_raisePlus;
  engine::RetainPtr<CCSprite> m_raiseOnes;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCPoint m_rankingNodeRest;
  CCPoint m_raiseNodeRest;
  CCPoint m_raisePlusRest;
  CCPoint m_raiseOnesRest;
  bool m_restsTaken { false };
  bool m_fever { false };
  bool m_specialDice { false };
  bool m_specialCard { false };
};

class CCBPartsDiceMinicharaMojiBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMinicharaMojiBuilderLoader, CCBPartsDiceMinicharaMoji,
                                                   CCNodeLoader> {};
