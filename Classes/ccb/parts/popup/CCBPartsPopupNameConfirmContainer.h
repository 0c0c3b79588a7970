// @file The name-confirmation panel of a popup: the chosen name, shown once more.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a layer that receives its one label from the layout, together with the loader type that
// ties the layer to the layout system.
class CCLabelTTF;

class CCBPartsPopupNameConfirmContainer : public CCLayer, public CCBMemberVariableAssigner {
 public:
  // Defined in the .cpp, where CCLabelTTF is a complete type.
  ~CCBPartsPopupNameConfirmContainer() override;
  static CCBPartsPopupNameConfirmContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setName(const char* name);
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }

 private:
  // Null until the layout assigns it, so getNameLabel() can return null.
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
};

// Passes itself as the first template argument, which gives PartBuilderLoader the concrete loader
// type.
class CCBPartsPopupNameConfirmContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupNameConfirmContainerBuilderLoader,
                                                   CCBPartsPopupNameConfirmContainer, CCLayerLoader> {};
