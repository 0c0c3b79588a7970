// @file The map start and goal banners with the map number, and the special dice's effect
// lettering.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a layout part with two banners of the same build, each a node with a prefix, a number
// and a word, and one animation manager for all its timelines. The owner sets a delegate, gives
// the map number to the start or goal banner, then calls showAnim with the matching type. The
// start and goal timelines report their end through the delegate.
class CCBAnimationManager;
class CCBPartsDiceMojiDelegate;
class CCSprite;

// Read from "CCBPartsDiceMoji.ccbi".
class CCBPartsDiceMoji : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMoji";
  static constexpr const char* kSheet = "sugoroku_material.plist";
  // The values index the timeline table in showAnim, so a new type needs its timeline at the same
  // position there, and the upper bound of the range check moved.
  enum eAnimType { kAnimMapStart = 0, kAnimMapGoal = 1, kAnimTokkouDaisuKouka = 2 };

  CCBPartsDiceMoji();
  ~CCBPartsDiceMoji() override;
  static CCBPartsDiceMoji* create(CCNode* parent, CCBReader* reader);
  // The result is null when the loaded root is not of this class.
  static CCBPartsDiceMoji* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Held as a plain pointer and not retained: an owner that goes away before this part must set it
  // back to null.
  void setDelegate(CCBPartsDiceMojiDelegate* delegate) { m_delegate = delegate; }
  void showAnim(eAnimType type);
  // The map number (up to three digits) centred under the banner's word.
  void setStartMapValue(int map);
  // Differs from the start banner only in its nodes and digit frames.
  void setGoalMapValue(int map);

  CCNode* getNodeStart() const { return m_startNode.get(); }
  CCSprite* getSpriteStartPrefix() const { return m_startPrefix.get(); }
  CCSprite* getSpriteStartNumber() const { return m_startNumber.get(); }
  CCSprite* getSpriteStart() const { return m_start.get(); }
  CCNode* getNodeGoal() const { return m_goalNode.get(); }
  CCSprite* getSpriteGoalPrefix() const { return m_goalPrefix.get(); }
  CCSprite* getSpriteGoalNumber() const { return m_goalNumber.get(); }
  CCSprite* getSpriteGoal() const { return m_goal.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // `format` is a printf pattern that takes one int, the digit, and yields a frame name in kSheet.
  void showMapValue(CCNode* node, CCSprite* prefix, CCSprite* number, CCSprite* word, const char* format, int map);

  // These members are filled by name while the layout loads and stay null where the layout has no
  // such node, so the getters may return null.
  engine::RetainPtr<CCNode> m_startNode;
  engine::RetainPtr<CCSprite> m_startPrefix;
  engine::RetainPtr<CCSprite> m_startNumber;
  engine::RetainPtr<CCSprite> m_start;
  engine::RetainPtr<CCNode> m_goalNode;
  engine::RetainPtr<CCSprite> m_goalPrefix;
  engine::RetainPtr<CCSprite> m_goalNumber;
  engine::RetainPtr<CCSprite> m_goal;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceMojiDelegate* m_delegate { nullptr };
};

class CCBPartsDiceMojiBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMojiBuilderLoader, CCBPartsDiceMoji, CCNodeLoader> {};
