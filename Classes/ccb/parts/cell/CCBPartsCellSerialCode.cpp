// @file One serial-code campaign of the list.
#include "Classes/ccb/parts/cell/CCBPartsCellSerialCode.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/CCBPartsCellSerialCodeDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a campaign's name and reports a tap on it by campaign id. setData stores the id and writes
// the label, and pressedCampaign later hands that id to the delegate, so setData has to run before
// a tap can report the right campaign. The label and button are bound while the layout loads.
const char* const kSource = "Classes/ccb/parts/cell/CCBPartsCellSerialCode";
}  // namespace

CCBPartsCellSerialCode* CCBPartsCellSerialCode::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSerialCode>(parent, reader);
}

CCBPartsCellSerialCode* CCBPartsCellSerialCode::createFromCCB() {
  return dynamic_cast<CCBPartsCellSerialCode*>(
      Util::loadCustomParts(kLayoutName, CCBPartsCellSerialCodeBuilderLoader::loader()));
}

bool CCBPartsCellSerialCode::init() { return CCNode::init(); }

void CCBPartsCellSerialCode::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // Registers the button class under the name used in layouts; with no reader or no library there
  // is nothing to register with.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCellSerialCode::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsCellSerialCode::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Just controls that target this cell are connected to pressedCampaign.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCampaign:")) return cccontrol_selector(&CCBPartsCellSerialCode::pressedCampaign);
  return nullptr;
}

bool CCBPartsCellSerialCode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName")) return bindMember(ccbLabelName, node, kSource);
  if (isMemberName(name, "ccbControlButton")) return bindMember(ccbControlButton, node, kSource);
  return false;
}

void CCBPartsCellSerialCode::setData(int couponCampaignId, const char* name) {
  // The id is stored whether or not the label is bound, so a tap reports the right campaign even
  // without a visible name.
  m_campaignId = couponCampaignId;
  // A null name clears the label, so a name set earlier does not stay beside the new id.
  if (ccbLabelName) ccbLabelName->setString(name ? name : "");
}

void CCBPartsCellSerialCode::pressedCampaign(CCObject*, CCControlEvent) {
  // The sender is not checked, and without a delegate the tap has no effect.
  if (m_delegate) m_delegate->pressedCellSerialCode(m_campaignId);
}
