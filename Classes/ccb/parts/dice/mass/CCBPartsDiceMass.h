// @file A square of the dice board: the base of every square kind, read from "CCBPartsDiceMass".
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/mass/DiceMassKind.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCSprite;

class CCBPartsDiceMass : public CCNode,
                         public CCBMemberVariableAssigner,
                         public CCBSelectorResolver,
                         public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMass";
  static constexpr int kKindCount = DiceMassKind::kMassKindCount;

  // The part of a square kind (`massEventType`), read from the square layout; null for an
  // unknown kind or when the layout cannot be read.
  static CCBPartsDiceMass* createMass(int kind);

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The square's value (`massEventValue`); only the bonus squares show it.
  virtual void setEffectValue(int value);
  // The square kind this part stands for.
  virtual int kind() const = 0;

  CCNode* getNodeBG() const { return m_bg.get(); }
  CCNode* getNodeMass() const { return m_mass.get(); }
  CCNode* getNodeOver() const { return m_over.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 protected:
  // Shows the database texture `format` of `value` in `sprite`; a missing texture leaves it.
  static void showBadge(CCSprite* sprite, const char* format, int value);

 private:
  engine::RetainPtr<CCNode> m_bg;
  engine::RetainPtr<CCNode> m_mass;
  engine::RetainPtr<CCNode> m_over;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};
