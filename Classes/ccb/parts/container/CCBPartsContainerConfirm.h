// @file Popup content: a confirmation message with a check box remembered in the user defaults.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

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
  CCLabelTTF* getMessageLabel() const { return m_messageLabel; }
  CCNode* getCheckMark() const { return m_checkMark; }
  CCControlButton* getCheckBoxButton() const { return m_checkBoxButton; }
  CCLabelTTF* getCheckBoxText() const { return m_checkBoxText; }
  CCNode* getRecordNode() const { return m_recordNode; }
  CCNode* getCheckMarkRec() const { return m_checkMarkRec; }
  CCControlButton* getRecordButton() const { return m_recordButton; }

 private:
  void showChecked();
  void showRecord();

  CCLabelTTF* m_messageLabel { nullptr };
  CCNode* m_checkMark { nullptr };
  CCControlButton* m_checkBoxButton { nullptr };
  CCLabelTTF* m_checkBoxText { nullptr };
  CCNode* m_recordNode { nullptr };
  CCNode* m_checkMarkRec { nullptr };
  CCControlButton* m_recordButton { nullptr };
  bool m_checked { false };
  std::string m_key;
  bool m_record { false };
};

class CCBPartsContainerConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerConfirmBuilderLoader, CCBPartsContainerConfirm,
                                                   CCNodeLoader> {};
