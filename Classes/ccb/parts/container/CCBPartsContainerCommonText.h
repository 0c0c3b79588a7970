// @file Popup content: one text on a stretchable background.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCScale9Sprite;

class CCBPartsContainerCommonText : public CCNode, public CCBMemberVariableAssigner {
 public:
  // The background is this much shorter than the panel, and both sit this far down.
  static constexpr float kBackgroundInset = 4.0f;
  static constexpr float kDrop = 18.0f;

  ~CCBPartsContainerCommonText() override;
  static CCBPartsContainerCommonText* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(const char* text);
  void setColor(const ccColor3B& color) override;
  // The panel takes the size; the background its height (less the inset) at its own width.
  void setSize(const CCSize& size);

  CCLabelTTF* getLabelText() const { return m_labelText.get(); }
  CCScale9Sprite* getSpriteBg() const { return m_spriteBg.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelText;
  engine::RetainPtr<CCScale9Sprite> m_spriteBg;
};

class CCBPartsContainerCommonTextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCommonTextBuilderLoader,
                                                   CCBPartsContainerCommonText, CCNodeLoader> {};
