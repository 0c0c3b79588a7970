// @file What the guild creation and settings forms share: the name and comment boxes with their
// text rule, the policy picker and the auto-approval switch.
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCEditBox.h"

class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

// Binds the forms' shared members, makes the edit boxes and keeps the chosen policy row and the
// auto-approval flag. `onChanged` runs after every edit, picker choice and switch press.
class GuildProfileForm : public CCEditBoxDelegate, public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  static constexpr unsigned char kFontR = 0, kFontG = 122, kFontB = 208;

  GuildProfileForm();
  ~GuildProfileForm() override;

  // True when the member is one of the form's (and binds it).
  bool bind(const char* name, CCNode* node, const char* source);
  // Clears each bar and adds an edit box of its size over its sprite, in the label's font.
  void makeEditBoxes(const char* fontFallback = "Helvetica");
  // The comment box starts empty while the label shows this text (the creation form's default).
  void setPlaceholderComment(const std::string& text) { m_placeholderComment = text; }

  void editBoxEditingDidBegin(CCEditBox* box) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  void editBoxReturn(CCEditBox* /*box*/) override {}

  // The policy picker over the five names, scrolled to the current row.
  void openPicker();
  void pickerClose(CCString* value, int index) override;

  // 1 on, 0 off; the button of the current state is the disabled one.
  void setAutoApprove(int flag);
  int getAutoApprove() const { return m_autoApprove; }
  // Row 0 to 4 (policy type - 1); the policy label shows its name.
  void setPolicyRow(int row);
  int getPolicyRow() const { return m_policyRow; }

  std::string getName() const;
  std::string getComment() const;
  void setName(const std::string& text);
  void setComment(const std::string& text);

  std::function<void()> onChanged;

  CCEditBox* getNameBox() const { return m_nameBox.get(); }
  CCEditBox* getCommentBox() const { return m_commentBox.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getCommentLabel() const { return m_commentLabel.get(); }
  CCLabelTTF* getPolicyLabel() const { return m_policyLabel.get(); }
  CCControlButton* getPolicyButton() const { return m_policyButton.get(); }
  CCControlButton* getAutoApproveOffButton() const { return m_offButton.get(); }
  CCControlButton* getAutoApproveOnButton() const { return m_onButton.get(); }
  CCNode* getPickerNode() const { return m_pickerNode.get(); }

  // Drops the boxes' and picker's delegate (when the screen goes).
  void detach();

 private:
  CCEditBox* makeBox(CCNode* bar, CCScale9Sprite* sprite, CCLabelTTF* label, const char* fontFallback);
  CCNode* barOf(CCEditBox* box) const;
  CCLabelTTF* labelOf(CCEditBox* box) const;
  void changed();

  engine::RetainPtr<CCNode> m_pickerNode, m_nameBar, m_commentBar;
  engine::RetainPtr<CCControlButton> m_policyButton, m_offButton, m_onButton;
  engine::RetainPtr<CCLabelTTF> m_policyLabel, m_nameLabel, m_commentLabel;
  engine::RetainPtr<CCScale9Sprite> m_nameSprite, m_commentSprite;
  engine::RetainPtr<CCEditBox> m_nameBox, m_commentBox;
  std::string m_placeholderComment;
  int m_policyRow { 0 };
  int m_autoApprove { 1 };
};
