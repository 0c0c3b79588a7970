// @file One button of a filter row.
#include "Classes/ccb/parts/common/CCBPartsCommonFilterBtn.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilterBtnDelegate.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
const char* const kSource = "Classes/ccb/parts/common/CCBPartsCommonFilterBtn";
}  // namespace

CCBPartsCommonFilterBtn::~CCBPartsCommonFilterBtn() { m_delegate = nullptr; }

CCBPartsCommonFilterBtn* CCBPartsCommonFilterBtn::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonFilterBtn>(parent, reader);
}

bool CCBPartsCommonFilterBtn::init() { return CCNode::init(); }

void CCBPartsCommonFilterBtn::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCommonFilterBtn::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsCommonFilterBtn::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsCommonFilterBtn::pressedButton);
}

bool CCBPartsCommonFilterBtn::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButton")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbLabelTitle")) return bindMember(m_label, node, kSource);
  return true;
}

void CCBPartsCommonFilterBtn::setTitle(const char* title) {
  m_title = title ? title : "";
  if (m_label) m_label->setString(m_title.c_str());
}

void CCBPartsCommonFilterBtn::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->filterButtonPressed(this);
}
