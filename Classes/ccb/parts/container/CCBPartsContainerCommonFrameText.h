// @file Popup content: two lines of text in a frame.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

// Declares a panel node that holds two labels taken from its layout. It retains them, so they live
// at least as long as the panel holds them, even if they leave the node tree.
class CCLabelTTF;

class CCBPartsContainerCommonFrameText : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsContainerCommonFrameText() override;
  static CCBPartsContainerCommonFrameText* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setTextTop(const char* text);
  void setTextBottom(const char* text);
  void setColorTop(const ccColor3B& color);
  void setColorBottom(const ccColor3B& color);

  // Lends the label without handing over ownership. The result is null until the layout has bound
  // it, so callers must check it.
  CCLabelTTF* getLabelTextTop() const { return m_labelTextTop.get(); }
  CCLabelTTF* getLabelTextBottom() const { return m_labelTextBottom.get(); }

 private:
  // Both start out null and are filled in by onAssignCCBMemberVariable, not by create or init
  // themselves.
  engine::RetainPtr<CCLabelTTF> m_labelTextTop;
  engine::RetainPtr<CCLabelTTF> m_labelTextBottom;
};

class CCBPartsContainerCommonFrameTextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCommonFrameTextBuilderLoader,
                                                   CCBPartsContainerCommonFrameText, CCNodeLoader> {};
