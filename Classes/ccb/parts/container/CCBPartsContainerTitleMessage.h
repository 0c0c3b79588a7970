// @file Popup content: a title over a message.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

// Declares a popup panel with two labels, one for a title and one for a message. createFromCCB is
// the short way to a filled panel, while create makes the bare part for the layout loader, after
// which setTitleMessage supplies the texts.
class CCLabelTTF;

class CCBPartsContainerTitleMessage : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsContainerTitleMessage() override;
  static CCBPartsContainerTitleMessage* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerTitleMessage.ccbi" and shows the texts; null when it cannot be read.
  static CCBPartsContainerTitleMessage* createFromCCB(std::string title, std::string message);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Replaces both texts together; there is no way to change just one and keep the other.
  void setTitleMessage(std::string title, std::string message);

  CCLabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
  CCLabelTTF* getMessageLabel() const { return m_messageLabel.get(); }

 private:
  // Null until the layout binds it, and retained from then on.
  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  engine::RetainPtr<CCLabelTTF> m_messageLabel;
};

class CCBPartsContainerTitleMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerTitleMessageBuilderLoader,
                                                   CCBPartsContainerTitleMessage, CCNodeLoader> {};
