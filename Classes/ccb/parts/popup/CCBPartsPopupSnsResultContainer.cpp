// @file The panel that tells whether the social-network post went through.
#include "Classes/ccb/parts/popup/CCBPartsPopupSnsResultContainer.h"

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one of two fixed pairs of texts, a title and a detail, chosen by the success flag when the
// panel enters. The layout must have bound the two labels by then, as the texts are written only
// once per entry. The panel supplies no button handlers.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupSnsResultContainer";

}  // namespace

CCBPartsPopupSnsResultContainer::~CCBPartsPopupSnsResultContainer() = default;

CCBPartsPopupSnsResultContainer* CCBPartsPopupSnsResultContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupSnsResultContainer>(parent, reader);
}

bool CCBPartsPopupSnsResultContainer::init() { return CCLayer::init(); }

bool CCBPartsPopupSnsResultContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbResultTitle")) return bindMember(m_resultTitle, node, kSource);
  if (isMemberName(name, "ccbResultDetail")) return bindMember(m_resultDetail, node, kSource);
  return false;
}

// Null for whatever name is asked, so the layout's menu items get no handler from here.
SEL_MenuHandler CCBPartsPopupSnsResultContainer::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupSnsResultContainer::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

void CCBPartsPopupSnsResultContainer::onEnter() {
  CCLayer::onEnter();
  // Both texts follow the same flag, so title and detail cannot contradict each other.
  const char* title = m_succeeded ? "投稿が完了しました。" : "投稿に失敗しました。";
  const char* detail = m_succeeded ? "友達があなたの招待IDを使って\n登録するのを待ちましょう！"
                                   : "お手数ですが、再度投稿を行ってください。";
  // Each label is tested on its own, so a layout with just one of them still shows that text.
  if (m_resultTitle) m_resultTitle->setString(title);
  if (m_resultDetail) m_resultDetail->setString(detail);
}
