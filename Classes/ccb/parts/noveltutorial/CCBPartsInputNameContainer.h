// @file The content of the tutorial's name-entry popup: the name box and, behind a button, the invitation-code box.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCEditBox.h"

class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

// The name box (tag 200, at most 8 characters) starts with a suggested name; the code box (tag
// 300, at most 16) opens from the invitation button. Leading spaces are dropped from what is
// typed; an empty name keeps the previous one, an empty code closes the code box again.
class CCBPartsInputNameContainer : public CCLayer,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCEditBoxDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsInputNameContainer";
  static constexpr int kTagNameBox = 200;
  static constexpr int kTagCodeBox = 300;
  static constexpr int kNameMaxLength = 8;
  static constexpr int kCodeMaxLength = 16;
  static constexpr float kNameBoxWidth = 175;
  static constexpr float kNameBoxHeight = 25;
  static constexpr const char* kBoxImage = "ui_common_textform_004.png";
  static constexpr int kSuggestedNameCount = 52;

  static CCBPartsInputNameContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsInputNameContainer* createFromCCB();

  bool init() override { return CCLayer::init(); }
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // CCEditBoxDelegate
  void editBoxEditingDidBegin(CCEditBox* editBox) override;
  void editBoxEditingDidEnd(CCEditBox* editBox) override;
  void editBoxReturn(CCEditBox* /*editBox*/) override {}

  // One of the suggested names, each with equal chance (Util::createRand).
  static std::string getRandomName();
  static const char* suggestedName(int index);
  // The text without its leading ASCII spaces.
  static std::string eraseHeadSpace(std::string text);

  // Fills the entry again; a non-empty code opens the code box at once.
  void setInitValue(std::string name, std::string code);
  const std::string& getName() const { return m_name; }
  const std::string& getIntroId() const { return m_introId; }
  // The invitation button shows exactly when `visible` is false; the code box, its label and its
  // frame exactly when it is true (and the box then opens for typing).
  void setIntroEditBoxVisible(bool visible);
  // "pressed:" (the invitation button).
  void pressed(CCObject* sender, CCControlEvent event);

  CCEditBox* getNameBox() const { return m_nameBox.get(); }
  CCEditBox* getCodeBox() const { return m_codeBox.get(); }
  CCControlButton* getIntroButton() const { return m_introButton.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getIntroIdLabel() const { return m_introIdLabel.get(); }
  CCScale9Sprite* getIntroIdFrame() const { return m_introIdFrame.get(); }

 private:
  CCEditBox* makeBox(const CCSize& size, CCScale9Sprite* place, int tag, int maxLength);
  void showName();

  engine::RetainPtr<CCControlButton> m_introButton;
  engine::RetainPtr<CCLabelTTF> m_introIdLabel;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCScale9Sprite> m_nameFrame;
  engine::RetainPtr<CCScale9Sprite> m_introIdFrame;
  engine::RetainPtr<CCEditBox> m_nameBox;
  engine::RetainPtr<CCEditBox> m_codeBox;
  std::string m_name;
  std::string m_introId;
  bool m_made { false };
};

class CCBPartsInputNameContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsInputNameContainerBuilderLoader, CCBPartsInputNameContainer,
                                                   CCLayerLoader> {};
