// @file The rolling dice of a throw the server decided: one die, three dice with faces adding up
// to the total, or the extra die after three; the total's digits; the end of the throw told.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsDiceMotionDelegate;
class CCSprite;

// Read from "CCBPartsDiceMotion.ccbi". Reused for every throw: setDiceCount, setDiceType,
// setResultDiceNumber, then the end callback.
class CCBPartsDiceMotion : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMotion";
  static constexpr const char* kDiceSheet = "sugoroku_dice.plist";
  static constexpr const char* kNumberSheet = "sugoroku_material.plist";
  enum eDiceCountType { kDiceCountOne = 0, kDiceCountThree = 1, kDiceCountExtra = 2 };
  // The extra die's kinds after a three-dice throw.
  static constexpr int kExtraNormal = 7;
  static constexpr int kExtraFixedValue = 8;
  static constexpr int kHolders = 4;

  CCBPartsDiceMotion();
  ~CCBPartsDiceMotion() override;
  static CCBPartsDiceMotion* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMotion* createFromCCB();
  static std::array<int, 3> getListFromSum(int sum);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // "01", "03_in" and "04_in" tell the delegate the count kind and the value.
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsDiceMotionDelegate* delegate) { m_delegate = delegate; }
  void setDiceCount(eDiceCountType count) { m_count = count; }
  // Loads the cubes, faces and effect of the throw and plays its timeline. `kind` is the item's
  // dice kind (1 to 3) for one die, the extra die's kind (7 or 8) for the extra die.
  void setDiceType(int kind, int value);
  void setResultDiceNumber(int total);
  // Empties the dice and plays "03_out".
  void playOutAnim();

  eDiceCountType getDiceCount() const { return m_count; }
  int getValue() const { return m_value; }
  int getThreeDiceTotal() const { return m_threeTotal; }
  CCNode* getHolder(int index) const { return m_holders[index].get(); }
  CCSprite* getFace(int index) const { return m_faces[index].get(); }
  CCNode* getNodeEffect() const { return m_effect.get(); }
  CCSprite* getSpriteDiceNumber01() const { return m_ones.get(); }
  CCSprite* getSpriteDiceNumber10() const { return m_tens.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void clearDice();
  void putCube(int holder, const char* layout);
  void putEffect(const char* layout);
  void showFace(int index, const char* format, int value);
  void play(const char* timeline);

  std::array<engine::RetainPtr<CCNode>, kHolders> m_holders;
  std::array<engine::RetainPtr<CCSprite>, kHolders> m_faces;
  engine::RetainPtr<CCNode> m_effect;
  engine::RetainPtr<CCSprite> m_ones;
  engine::RetainPtr<CCSprite> m_tens;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceMotionDelegate* m_delegate { nullptr };
  eDiceCountType m_count { kDiceCountOne };
  int m_value { 0 };
  int m_threeTotal { 0 };
};

class CCBPartsDiceMotionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMotionBuilderLoader, CCBPartsDiceMotion, CCNodeLoader> {};
