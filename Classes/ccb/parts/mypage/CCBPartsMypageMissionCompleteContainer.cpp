// @file The popup panel shown when no mission is left.
#include "Classes/ccb/parts/mypage/CCBPartsMypageMissionCompleteContainer.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a small layout-built panel with a banner picture and a line of text. createFromCCB loads
// the layout, the reader binds the two nodes by name, and the setters then write straight into
// them. The panel handles no taps and keeps no copy of what it is given, so it has to be loaded
// before it is filled.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageMissionCompleteContainer";

}  // namespace

// Placed here because the sprite and label types are complete in this file and only
// forward-declared in the header.
CCBPartsMypageMissionCompleteContainer::~CCBPartsMypageMissionCompleteContainer() = default;

CCBPartsMypageMissionCompleteContainer* CCBPartsMypageMissionCompleteContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageMissionCompleteContainer>(parent, reader);
}

CCBPartsMypageMissionCompleteContainer* CCBPartsMypageMissionCompleteContainer::createFromCCB() {
  // Gives null when the loaded root is of another type.
  return dynamic_cast<CCBPartsMypageMissionCompleteContainer*>(Util::loadCustomParts(
      "CCBPartsMypageMissionCompleteContainer", CCBPartsMypageMissionCompleteContainerBuilderLoader::loader()));
}

bool CCBPartsMypageMissionCompleteContainer::init() { return CCNode::init(); }
// This layout registers no loaders for nested parts, so there is nothing to prepare.
void CCBPartsMypageMissionCompleteContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsMypageMissionCompleteContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                                      const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageMissionCompleteContainer::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                          const char* /*name*/) {
  return nullptr;
}

bool CCBPartsMypageMissionCompleteContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBanner_")) return bindMember(m_spriteBanner, node, kSource);
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_labelText, node, kSource);
  return false;
}

void CCBPartsMypageMissionCompleteContainer::setBannerImage(const char* name) {
  // With no bound sprite the name is dropped and not remembered for later.
  if (m_spriteBanner) Zorvik::CCB::Parts::showLookedUpImage(m_spriteBanner.get(), name);
}

void CCBPartsMypageMissionCompleteContainer::setText(const char* text) {
  // Null is turned into an empty string, so passing it clears the label.
  if (m_labelText) m_labelText->setString(text ? text : "");
}
