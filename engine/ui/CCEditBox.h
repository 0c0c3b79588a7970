// @file A one-field text entry: a button that opens the platform's text dialog and shows the text.
#pragma once

#include <string>

#include "engine/ui/CCControlButton.h"

class CCEditBox;
class CCLabelTTF;

enum KeyboardReturnType {
  kKeyboardReturnTypeDefault = 0,
  kKeyboardReturnTypeDone,
  kKeyboardReturnTypeSend,
  kKeyboardReturnTypeSearch,
  kKeyboardReturnTypeGo,
};

enum EditBoxInputMode {
  // Any text, line breaks included.
  kEditBoxInputModeAny = 0,
  kEditBoxInputModeEmailAddr,
  kEditBoxInputModeNumeric,
  kEditBoxInputModePhoneNumber,
  kEditBoxInputModeUrl,
  kEditBoxInputModeDecimal,
  // One line: line breaks are dropped.
  kEditBoxInputModeSingleLine,
};

enum EditBoxInputFlag {
  kEditBoxInputFlagPassword = 0,
  kEditBoxInputFlagSensitive,
  kEditBoxInputFlagInitialCapsWord,
  kEditBoxInputFlagInitialCapsSentence,
  kEditBoxInputFlagInitialCapsAllCharacters,
};

class CCEditBoxDelegate {
 public:
  virtual ~CCEditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(CCEditBox* /*editBox*/) {}
  virtual void editBoxEditingDidEnd(CCEditBox* /*editBox*/) {}
  virtual void editBoxTextChanged(CCEditBox* /*editBox*/, const std::string& /*text*/) {}
  virtual void editBoxReturn(CCEditBox* editBox) = 0;
};

// Touching it up inside (or openKeyboard from code) starts editing: the delegate hears
// editBoxEditingDidBegin and the box waits for the text of the platform's dialog, which
// arrives through the engine's edit-dialog entry point (nativeSetEditTextDialogResult). The
// text, cut to the maximum length in characters (and to one line in single-line mode),
// becomes the box's text; the delegate then hears editBoxTextChanged, editBoxEditingDidEnd
// and editBoxReturn. The box shows its text (dots for a password), or the placeholder when
// the text is empty.
class CCEditBox : public CCControlButton {
 public:
  CCEditBox();
  ~CCEditBox() override;

  static CCEditBox* create(const CCSize& size, CCScale9Sprite* normalBackground,
                           CCScale9Sprite* pressedBackground = nullptr, CCScale9Sprite* disabledBackground = nullptr);
  bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground);

  void setDelegate(CCEditBoxDelegate* delegate) { m_pDelegate = delegate; }
  CCEditBoxDelegate* getDelegate() const { return m_pDelegate; }

  void setText(const char* text);
  const char* getText() const { return m_text.c_str(); }
  void setFont(const char* fontName, int fontSize);
  void setFontName(const char* fontName);
  void setFontSize(int fontSize);
  void setFontColor(const ccColor3B& color);
  void setPlaceHolder(const char* text);
  const char* getPlaceHolder() const { return m_placeHolder.c_str(); }
  void setPlaceholderFont(const char* fontName, int fontSize);
  void setPlaceholderFontColor(const ccColor3B& color);
  void setInputMode(EditBoxInputMode mode) { m_eInputMode = mode; }
  EditBoxInputMode getInputMode() const { return m_eInputMode; }
  void setInputFlag(EditBoxInputFlag flag);
  EditBoxInputFlag getInputFlag() const { return m_eInputFlag; }
  // In characters; 0 or below means no limit.
  void setMaxLength(int maxLength) { m_nMaxLength = maxLength; }
  int getMaxLength() const { return m_nMaxLength; }
  void setReturnType(KeyboardReturnType type) { m_eReturnType = type; }
  KeyboardReturnType getReturnType() const { return m_eReturnType; }

  // Starts editing as a touch would; the dialog's text ends it.
  void openKeyboard();
  // Ends an open edit from code: the box keeps its text and stops waiting, so a dialog answer
  // that comes later changes nothing.
  void closeKeyboard();
  bool isEditing() const { return m_bEditing; }
  // The label showing the text, and the one showing the placeholder.
  CCLabelTTF* getTextLabel() const { return m_pLabel; }
  CCLabelTTF* getPlaceholderLabel() const { return m_pLabelPlaceHolder; }

  void setContentSize(const CCSize& size) override;
  void onExit() override;

  void touchDownAction(CCObject* sender, CCControlEvent controlEvent);

 private:
  void dialogClosed(const std::string& text);
  void stopWaiting();
  void refreshLabels();
  void placeLabels();

  CCEditBoxDelegate* m_pDelegate { nullptr };
  std::string m_text;
  std::string m_placeHolder;
  CCLabelTTF* m_pLabel { nullptr };
  CCLabelTTF* m_pLabelPlaceHolder { nullptr };
  EditBoxInputMode m_eInputMode { kEditBoxInputModeAny };
  EditBoxInputFlag m_eInputFlag { kEditBoxInputFlagInitialCapsAllCharacters };
  KeyboardReturnType m_eReturnType { kKeyboardReturnTypeDefault };
  int m_nMaxLength { -1 };
  bool m_bEditing { false };
};
