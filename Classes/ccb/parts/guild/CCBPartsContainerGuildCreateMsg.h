// @file The content of the guild creation's success popup: a top and a bottom text.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares the popup content, whose labels come from the layout and are held by retaining
// pointers. The usual path is createFromCCB, then the text and colour setters; create serves the
// layout loader, which supplies the parent and reader.
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsContainerGuildCreateMsg.ccbi".
class CCBPartsContainerGuildCreateMsg : public CCNode, public CCBMemberVariableAssigner {
 public:
  // Passed to Util::loadCustomParts without the file extension.
  static constexpr const char* kLayout = "CCBPartsContainerGuildCreateMsg";

  static CCBPartsContainerGuildCreateMsg* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsContainerGuildCreateMsg* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Nothing to do after loading, since the labels arrive through onAssignCCBMemberVariable.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setTextTop(const char* text);
  void setTextBottom(const char* text);
  void setColorTop(const ccColor3B& color);
  void setColorBottom(const ccColor3B& color);

  // Null until the layout has bound the label; the pointer is borrowed, so a caller that outlives
  // the part must retain it.
  CCLabelTTF* getLabelTextTop() const { return m_top.get(); }
  CCLabelTTF* getLabelTextBottom() const { return m_bottom.get(); }

 private:
  // Retained, so a label stays valid here even if it is taken out of the node tree.
  engine::RetainPtr<CCLabelTTF> m_top;
  engine::RetainPtr<CCLabelTTF> m_bottom;
};

class CCBPartsContainerGuildCreateMsgBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGuildCreateMsgBuilderLoader,
                                                   CCBPartsContainerGuildCreateMsg, CCNodeLoader> {};
