// @file One tab of the create-challenge selector.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTab.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTabDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs one tab of a selector: it shows a group's picture, switches between an on and an off icon,
// and reports presses to a delegate. While the layout loads, the resolver and assigner methods
// connect the button and the nodes. After that setData brings in the group and ends in setSelect,
// which can also be called alone to move the selection. A press does not change the tab's own
// state; the delegate has to answer it by calling setSelect.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTab";

}  // namespace

CCBPartsWishChallengeMaterialTab* CCBPartsWishChallengeMaterialTab::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeMaterialTab>(parent, reader);
}

CCBPartsWishChallengeMaterialTab* CCBPartsWishChallengeMaterialTab::createFromCCB() {
  return dynamic_cast<CCBPartsWishChallengeMaterialTab*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeMaterialTabBuilderLoader::loader()));
}

CCBPartsWishChallengeMaterialTab::~CCBPartsWishChallengeMaterialTab() = default;

void CCBPartsWishChallengeMaterialTab::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader finds loaders by class name in this library, so the name has to be registered
  // before it reaches a node of that class in the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsWishChallengeMaterialTab::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  // No menu item is served here; the button's press is resolved as a control selector below.
  return nullptr;
}

SEL_CCControlHandler CCBPartsWishChallengeMaterialTab::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  // The macro casts the member pointer to the handler type, so pressedButton has to keep its
  // (CCObject*, CCControlEvent) signature.
  return cccontrol_selector(&CCBPartsWishChallengeMaterialTab::pressedButton);
}

bool CCBPartsWishChallengeMaterialTab::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeImage_")) return bindMember(m_image, node, kSource);
  if (isMemberName(name, "ccbSpriteOnIcon_")) return bindMember(m_on, node, kSource);
  if (isMemberName(name, "ccbSpriteOffIcon_")) return bindMember(m_off, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsWishChallengeMaterialTab::setData(int /*eventId*/, int challengeGroupId, const char* imagePath,
                                               bool selected) {
  // The picture is rebuilt only when the group id changes. With group 3 held, a call for group 3
  // just updates the selection, even if it brings another path; a call for group 4 replaces the
  // picture.
  if (challengeGroupId != m_groupId) {
    m_groupId = challengeGroupId;
    if (m_image) {
      m_image->removeAllChildren();
      // A null path is replaced before the call, so the helper gets no null pointer.
      Util::createSpriteAddNode(m_image.get(), imagePath ? imagePath : "");
    }
  }
  setSelect(selected);
}

void CCBPartsWishChallengeMaterialTab::setSelect(bool selected) {
  m_selected = selected;
  if (m_on) m_on->setVisible(selected);
  if (m_off) m_off->setVisible(!selected);
  // The chosen tab's button is disabled, so tapping it again sends no second press for the same
  // group.
  if (m_button) m_button->setEnabled(!selected);
}

void CCBPartsWishChallengeMaterialTab::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The tab passes itself, so one delegate can serve several tabs and tell them apart by
  // getGroupId.
  if (m_delegate) m_delegate->pressMaterialTab(this);
}
