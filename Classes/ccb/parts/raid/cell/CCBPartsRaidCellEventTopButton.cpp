// @file The raid result's button back to the raid top.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Leads from the raid result to one of two top scenes. Loading the layout binds the button and
// labels and resolves "buttonClicked:" to the handler, while the owner sets title, image, enabled
// state and reverse flag from outside. The flag is read only at the tap, so it may be set at any
// time before that. Title and enabled state go straight to the bound nodes and are not stored, so
// they have to be set after loading.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton";
// Scene numbers understood by SceneManager; the reverse flag chooses between them.
constexpr int kRaidTopScene = 14000;
constexpr int kReverseTopScene = 14500;

}  // namespace

CCBPartsRaidCellEventTopButton* CCBPartsRaidCellEventTopButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellEventTopButton>(parent, reader);
}

CCBPartsRaidCellEventTopButton* CCBPartsRaidCellEventTopButton::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellEventTopButton*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellEventTopButtonBuilderLoader::loader()));
}

void CCBPartsRaidCellEventTopButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

// The base call enters the child nodes first; the button's priority is then set again on each
// entry, so it does not depend on what the layout gave it.
void CCBPartsRaidCellEventTopButton::onEnter() {
  CCNode::onEnter();
  if (ccbButton_) ccbButton_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
}

// Matches the selector name written in the layout, colon included. Null for other names or targets
// leaves them without a handler from this part.
SEL_CCControlHandler CCBPartsRaidCellEventTopButton::onResolveCCBCCControlSelector(CCObject* target,
                                                                                  const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsRaidCellEventTopButton::buttonClicked);
  return nullptr;
}

bool CCBPartsRaidCellEventTopButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButton_")) return bindMember(ccbButton_, node, kSource);
  if (isMemberName(name, "ccbLabelBM_")) return bindMember(ccbLabelBM_, node, kSource);
  if (isMemberName(name, "ccbLabel_")) return bindMember(ccbLabel_, node, kSource);
  return false;
}

void CCBPartsRaidCellEventTopButton::buttonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(m_reverse ? kReverseTopScene : kRaidTopScene, true);
}

// A null title clears the text, since setString gets an empty string instead. Each label is
// checked on its own because a layout may bind just one of them.
void CCBPartsRaidCellEventTopButton::setButtonTitle(const char* title) {
  const char* text = title ? title : "";
  if (ccbLabel_) ccbLabel_->setString(text);
  if (ccbLabelBM_) ccbLabelBM_->setString(text);
}

void CCBPartsRaidCellEventTopButton::setImage(const char* path) {
  RaidCellSupport::setButtonImage(ccbButton_.get(), path, CCControlStateSelected);
}

// Does nothing while no button is bound, and the wish is not remembered for later.
void CCBPartsRaidCellEventTopButton::setButtonEnable(bool enabled) {
  if (ccbButton_) ccbButton_->setEnabled(enabled);
}
