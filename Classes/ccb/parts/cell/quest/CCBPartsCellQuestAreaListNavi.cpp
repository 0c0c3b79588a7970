// @file The navigator line at the top of the quest area list.
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestAreaListNavi.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControl.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a line of navigator text beside a button in a row read from a layout. The reader first has
// the button's loader registered, then binds the label and the button by name, and entering the
// stage checks that both arrived. The text can be set once the label is bound.
const char* const kSource = "Classes/ccb/parts/cell/quest/CCBPartsCellQuestAreaListNavi";
// Shared by both checks in onEnter, so the message alone does not tell which member is missing.
constexpr const char* kUnbound = "CCBメンバ変数がバインドされていない";

}  // namespace

CCBPartsCellQuestAreaListNavi::~CCBPartsCellQuestAreaListNavi() = default;

CCBPartsCellQuestAreaListNavi* CCBPartsCellQuestAreaListNavi::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellQuestAreaListNavi>(parent, reader);
}

CCBPartsCellQuestAreaListNavi* CCBPartsCellQuestAreaListNavi::createFromCCB() {
  // Gives null when the loaded root is not of this class, so callers must check before use.
  return dynamic_cast<CCBPartsCellQuestAreaListNavi*>(
      Util::loadCustomParts("CCBPartsCellQuestAreaListNavi", CCBPartsCellQuestAreaListNaviBuilderLoader::loader()));
}

void CCBPartsCellQuestAreaListNavi::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    // The button is a custom class, which the reader can build only when a loader is registered
    // under that name.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                           CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsCellQuestAreaListNavi::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only names addressed to this object are resolved; null leaves the others unhandled.
  if (target != this) return nullptr;
  if (isMemberName(name, "onPressedButton")) return cccontrol_selector(&CCBPartsCellQuestAreaListNavi::onPressedButton);
  return nullptr;
}

bool CCBPartsCellQuestAreaListNavi::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNaviText")) return bindMember(m_naviText, node, kSource);
  if (isMemberName(name, "ccbNaviButton")) return bindMember(m_naviButton, node, kSource);
  return false;
}

void CCBPartsCellQuestAreaListNavi::onEnter() {
  CCNode::onEnter();
  // Binding happens while the layout is read, so by this point a null member means that the layout
  // lacks the name.
  if (!m_naviText) engine::assertFailed(kUnbound);
  if (!m_naviButton) engine::assertFailed(kUnbound);
}

void CCBPartsCellQuestAreaListNavi::setNaviText(const char* text) {
  // A null text clears the label. Before binding the call does nothing, and the text is not kept
  // for later.
  if (m_naviText) m_naviText->setString(text ? text : "");
}

void CCBPartsCellQuestAreaListNavi::onPressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {}
