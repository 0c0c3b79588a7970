// @file The name-entry panel of a popup: a text field preset with the player's name, cut to
// eight characters when editing ends, with the rules the name breaks shown below it.
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCEditBox.h"

// Rule breaks are shown, never refused; only the length is cut, at the end of editing. The
// owner reads getName() and hasError() when the popup's positive button is pressed.
class CCBPartsPopupNameSettingContainer : public CCLayer, public CCBMemberVariableAssigner, public CCEditBoxDelegate {
 public:
  static constexpr int kMaxNameLength = 8;
  static constexpr int kFieldTag = 100;
  static constexpr int kFontSize = 12;

  // The text cut after its eighth UTF-8 character (a leading byte-order mark not counted).
  static std::string cutToMaxLength(const std::string& text);

  ~CCBPartsPopupNameSettingContainer() override;
  static CCBPartsPopupNameSettingContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Makes the text field over the name node, with the node's background sprite (tag 100).
  void onEnter() override;

  std::string getName() const;
  // Shows error label 1 for an empty name, 2 for a space, 4 for a name too long.
  void errorCheck(const std::string& name);
  bool hasError() const { return m_hasError; }

  void editBoxEditingDidBegin(CCEditBox* /*box*/) override {}
  void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  void editBoxReturn(CCEditBox* /*box*/) override {}

  CCEditBox* getEditBox() const { return m_editBox; }
  CCNode* getErrorLabel(int number) const;

 private:
  bool m_hasError { false };
  engine::RetainPtr<CCNode> m_nameNode;
  engine::RetainPtr<CCNode> m_errorLabels[4];
  CCEditBox* m_editBox { nullptr };  // a child of the name node
};

class CCBPartsPopupNameSettingContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupNameSettingContainerBuilderLoader,
                                                   CCBPartsPopupNameSettingContainer, CCLayerLoader> {};
