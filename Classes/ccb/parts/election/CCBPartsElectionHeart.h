// @file The election's heart button: one image for all of its states.
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;

class CCBPartsElectionHeart : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsElectionHeart* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionHeart".
  static CCBPartsElectionHeart* createFromCCB();
  ~CCBPartsElectionHeart() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The image of the normal, highlighted and disabled states; an image that is not found leaves
  // the button as it is.
  void setButtonImage(const std::string& image);
  const std::string& getButtonImage() const { return m_image; }
  void setEnabled(bool enabled);
  void pressed(CCObject* sender, CCControlEvent event);
  CCControlButton* getButton() const { return m_button.get(); }

  // Told when the button is pressed.
  std::function<void()> onPressed;

 private:
  std::string m_image;
  engine::RetainPtr<CCControlButton> m_button;
};

class CCBPartsElectionHeartBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionHeartBuilderLoader, CCBPartsElectionHeart,
                                                   CCNodeLoader> {};
