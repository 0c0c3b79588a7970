// @file The player status header at the top of most screens.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBScenePartsHeader : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBScenePartsHeader* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
};

class CCBScenePartsHeaderBuilderLoader
    : public PartBuilderLoader<CCBScenePartsHeaderBuilderLoader, CCBScenePartsHeader, CCLayerLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
