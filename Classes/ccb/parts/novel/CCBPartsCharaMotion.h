// @file The motion part of a story character: an inner sprite-sheet character moved by named timelines.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsSSCharaBase;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Novel {

class CCBPartsCharaMotionDelegate;

// Read from "CCBPartsCharaMotion.ccbi": the node "ccbCharaNode" that the timelines move ("idle",
// "CenterToLeft", "CenterToRight" and the other motions), holding the inner character read from
// "CCBPartsSSCharaBase.ccbi" (costume, pose, face, closed eyes, opacity and colour).
class CCBPartsCharaMotion : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kIdle = "idle";

  static CCBPartsCharaMotion* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The sheet "charaid%03d_<costume>_pose<pose>_sprite".
  void setCharacter(int characterId, const char* costume, const char* pose, const char* face, bool animate);
  // A sheet by its name (no extension).
  void setCharacterForSheet(const char* sheet, const char* face, bool animate);
  void setFace(const char* face);
  void closeEye();
  void setCharaOpacity(GLubyte opacity);
  void actionColor(float seconds, const ccColor3B& color);
  // Moves the inner node.
  void setNodePos(const CCPoint& position);

  // Timelines of the part and of the inner character, by name.
  bool hasTimeline(const char* name) const;
  void runTimeline(const char* name);
  bool charaHasTimeline(const char* name) const;
  void runCharaTimeline(const char* name);
  // The inner character's body size (zero without a sheet).
  CCSize getCharaSize() const;

  void setDelegate(CCBPartsCharaMotionDelegate* delegate) { m_delegate = delegate; }
  CCBPartsSSCharaBase* getChara();
  CCNode* getCharaNode() const { return m_charaNode.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCNode> m_charaNode;
  engine::RetainPtr<CCBPartsSSCharaBase> m_chara;
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  CCBPartsCharaMotionDelegate* m_delegate { nullptr };
};

class CCBPartsCharaMotionBuilderLoader
    : public PartBuilderLoader<CCBPartsCharaMotionBuilderLoader, CCBPartsCharaMotion, CCNodeLoader> {};

}  // namespace Novel
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
