// @file The raid result's button back to the raid top (the rescue raid's top with the reverse flag).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;

class CCBPartsRaidCellEventTopButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellEventTopButton";

  static CCBPartsRaidCellEventTopButton* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellEventTopButton* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // Registers the tap-sound button's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The button takes touches before the scroll list that holds the part.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // To 14500 with the reverse flag, else to 14000.
  void buttonClicked(CCObject* sender, CCControlEvent event);
  // The same text on the label and, when the layout has it, the bitmap-font label.
  void setButtonTitle(const char* title);
  // Stretchable sprites of the database image for the normal, highlighted and selected states.
  void setImage(const char* path);
  void setButtonEnable(bool enabled);
  void setReverse(bool reverse) { m_reverse = reverse; }

  bool isReverse() const { return m_reverse; }
  CCControlButton* getButton() const { return ccbButton_.get(); }
  CCLabelTTF* getLabel() const { return ccbLabel_.get(); }
  CCLabelBMFont* getBMLabel() const { return ccbLabelBM_.get(); }

 private:
  bool m_reverse { false };
  engine::RetainPtr<CCControlButton> ccbButton_;
  engine::RetainPtr<CCLabelBMFont> ccbLabelBM_;
  engine::RetainPtr<CCLabelTTF> ccbLabel_;
};

class CCBPartsRaidCellEventTopButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellEventTopButtonBuilderLoader,
                                                   CCBPartsRaidCellEventTopButton, CCNodeLoader> {};
