// @file The centred text panel of a popup, as the list's no-data panel and as a plain message.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

class CCBPartsPopupContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsPopupContainer() override;
  static CCBPartsPopupContainer* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows the text: an empty line between two line breaks gets a space so that it keeps its
  // height, then the label wraps at its width and is centred (or the panel grows to fit it).
  void setString(const char* text);
  void setFontColor(const ccColor3B& color);
  void setLabelAlignment(CCTextAlignment horizontal, CCVerticalTextAlignment vertical);
  void labelLineSetting();

  CCLabelTTF* getCenterText() const { return m_centerText.get(); }

  // Every "\n\n" becomes "\n \n" until none is left.
  static std::string keepEmptyLines(std::string text);

 private:
  engine::RetainPtr<CCLabelTTF> m_centerText;
};

class CCBPartsPopupContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupContainerBuilderLoader, CCBPartsPopupContainer,
                                                   CCNodeLoader> {};
