// @file The light popup with a check box that must be ticked before the close button works.
#pragma once

#include "Classes/ccb/parts/popup2/CCBPartsPopupBase.h"

class CCBPartsTextView;

class CCBPartsPopupCheck : public CCBPartsPopupBase {
 public:
  static constexpr float kWarningFontSize = 12.0f;

  ~CCBPartsPopupCheck() override;
  static CCBPartsPopupCheck* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // The base's entry, then the mark and the close button follow the tick, and the box takes the
  // popup button priority.
  void onEnter() override;

  // Flips the tick: the mark shows and the close button works exactly while ticked.
  void checkBoxClicked(CCObject* sender, CCControlEvent event);
  void closeBtnClicked(CCObject* sender) override;
  void setWarningText(const char* text);

  bool isTicked() const { return m_ticked; }
  CCControlButton* getCheckBoxButton() const { return m_checkBoxButton.get(); }
  CCSprite* getCheckMark() const { return m_checkMark.get(); }
  CCBPartsTextView* getTextView() const { return m_textView.get(); }

 protected:
  const char* source() const override;

 private:
  void showTick();

  engine::RetainPtr<CCControlButton> m_checkBoxButton;
  engine::RetainPtr<CCSprite> m_checkMark;
  engine::RetainPtr<CCBPartsTextView> m_textView;
  bool m_ticked { false };
};

class CCBPartsPopupCheckBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupCheckBuilderLoader, CCBPartsPopupCheck, CCNodeLoader> {};
