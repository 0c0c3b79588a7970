// @file The story's navigator figure: an inner sprite-sheet character moved by named timelines.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsSSCharaBase;

// Read from "CCBPartsCharaNaviMotion.ccbi": the node "ccbCharaNode" that the part's timelines
// move, holding the navigator read from "CCBPartsSSCharaBase.ccbi". The navigator's sheets are
// "navi_<costume>_sprite"; it wears kDefaultCostume until a costume is set.
class CCBPartsCharaNaviMotion : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCharaNaviMotion";
  static constexpr const char* kDefaultCostume = "default";
  static constexpr const char* kDefaultFace = "default";

  static CCBPartsCharaNaviMotion* create(CCNode* parent, CCBReader* reader);
  // Reads the layout and dresses the navigator in its default costume; null when it cannot be read.
  static CCBPartsCharaNaviMotion* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Loads the sheet of that costume with the current face (an empty name keeps the costume).
  void setCostume(const char* costume);
  void setFace(const char* face);
  // Runs the part's timeline of that name, else the inner character's; false (logged) when
  // neither has it.
  bool playAnimation(const char* name);
  // The figure's opacity (the inner character's too, which does not follow its parent).
  void setOpacity(GLubyte opacity) override;

  static std::string sheetOf(const std::string& costume) { return "navi_" + costume + "_sprite"; }
  const std::string& getCostume() const { return m_costume; }
  const std::string& getFace() const { return m_face; }
  CCBPartsSSCharaBase* getChara();
  CCNode* getCharaNode() const { return m_charaNode.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCNode> m_charaNode;
  engine::RetainPtr<CCBPartsSSCharaBase> m_chara;
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  std::string m_costume { kDefaultCostume };
  std::string m_face { kDefaultFace };
};

class CCBPartsCharaNaviMotionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCharaNaviMotionBuilderLoader, CCBPartsCharaNaviMotion,
                                                   CCNodeLoader> {};
