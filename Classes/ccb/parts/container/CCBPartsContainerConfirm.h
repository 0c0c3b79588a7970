// @file Popup content: a confirmation message with a check box remembered in the user defaults.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;
class CCLabelTTF;

// The check box (tag 100) and the record option (tag 200) exclude each other: turning the
// record option on clears the box, and while it is on the box does not react. Leaving the
// scene stores the box under the key; callers read that key after the popup has closed.
class CCBPartsContainerConfirm : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kCheckBoxTag = 100;
  static constexpr int kRecordTag = 200;

  ~CCBPartsContainerConfirm() override;
  static CCBPartsContainerConfirm* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerConfirm.ccbi", takes the box's state from the key and shows the
  // texts; null when the layout cannot be read.
  static CCBPartsContainerConfirm* createFromCCB(std::string key, std::string message, std::string checkBoxText);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void onEnter() override;
  void onExit() override;

  void setMessage(std::string message);
  void setCheckBoxText(std::string text);
  // Stores the key and shows the box as the user defaults hold it (unchecked when absent).
  void setCheckBoxByKey(std::string key);

  // Both buttons: the sender's tag tells which.
  void pressed(CCObject* sender, unsigned int event);

  bool isChecked() const { return m_checked; }
  bool isRecord() const { return m_record; }
  const std::string& getKey() const { return m_key; }
  CCLabelTTF* getMessageLabel() const { return m_messageLabel.get(); }
  CCNode* getCheckMark() const { return m_checkMark.get(); }
  CCControlButton* getCheckBoxButton() const { return m_checkBoxButton.get(); }
  CCLabelTTF* getCheckBoxText() const { return m_checkBoxText.get(); }
  CCNode* getRecordNode() const { return m_recordNode.get(); }
  CCNode* getCheckMarkRec() const { return m_checkMarkRec.get(); }
  CCControlButton* getRecordButton() const { return m_recordButton.get(); }

 private:
  void showChecked();
  void showRecord();

  engine::RetainPtr<CCLabelTTF> m_messageLabel;
  engine::RetainPtr<CCNode> m_checkMark;
  engine::RetainPtr<CCControlButton> m_checkBoxButton;
  engine::RetainPtr<CCLabelTTF> m_checkBoxText;
  engine::RetainPtr<CCNode> m_recordNode;
  engine::RetainPtr<CCNode> m_checkMarkRec;
  engine::RetainPtr<CCControlButton> m_recordButton;
  bool m_checked { false };
  std::string m_key;
  bool m_record { false };
};

class CCBPartsContainerConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerConfirmBuilderLoader, CCBPartsContainerConfirm,
                                                   CCNodeLoader> {};
