// @file The guild battle's grade and area entry (scene 16009).
#include "Classes/ccb/scene/gvg/CCBSceneGvgSelectGrade.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectGrade.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs the grade selection screen, whose header, hint and grade part come from the layout. The
// loaders are registered first, then each named node is bound to its member, and entering shifts
// the parts on tall screens, sets the texts and makes this scene the delegate of header and hint.
// From then on the header's back button changes to the event top and the hint's button opens the
// help page. A part that was not bound is skipped throughout.
const char* const kSource = "Classes/ccb/scene/gvg/CCBSceneGvgSelectGrade";
}

CCBSceneGvgSelectGrade::~CCBSceneGvgSelectGrade() {
  // The header is released only if it still reports to this scene; the hint is detached in any
  // case.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_hint) m_hint->setDelegate(nullptr);
}

CCBSceneGvgSelectGrade* CCBSceneGvgSelectGrade::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgSelectGrade>(parent, reader);
}

void CCBSceneGvgSelectGrade::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsHintMessage", CCBPartsHintMessageBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsGvgSelectGrade::kLayout, CCBPartsGvgSelectGradeBuilderLoader::loader());
}

bool CCBSceneGvgSelectGrade::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only for this scene as target; false tells the caller that nothing was bound
  // here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsHintMessage_")) return bindMember(m_hint, node, kSource);
  if (isMemberName(name, "ccbPartsGvgSelectGrade_")) return bindMember(m_grades, node, kSource);
  return false;
}

void CCBSceneGvgSelectGrade::onEnter() {
  // The shift is added to the current position, so a second entry would move the parts again; the
  // flag limits it to the first one.
  if (!m_laidOut && ScreenConst::isTallScreen()) {
    // Before the grade part lays out its table: the header and hint move up, the grades down.
    if (m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
    if (m_hint) m_hint->setPositionY(m_hint->getPositionY() + ScreenConst::kTallScreenShift);
    if (m_grades) m_grades->setPositionY(m_grades->getPositionY() - ScreenConst::kTallScreenShift);
  }
  m_laidOut = true;
  // Entering the node enters its children too, so the shift above has to come before it.
  CCNode::onEnter();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  if (m_hint) {
    m_hint->setDelegate(this);
    const char* hint = Data::CommonDataWork::getMMessageValue(kHintKey);
    if (!hint) CCLog("Assert failed: getMMessageValue fail key = %s", kHintKey);
    // A missing message is logged and shown as an empty hint rather than passing null on.
    m_hint->setHintMessage(hint ? hint : "");
  }
}

void CCBSceneGvgSelectGrade::onHintButtonClicked() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kWebKindHelp, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(kHelpTitle, url ? url : "", nullptr, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  // The popup is added to the running scene instead of this node; without a running scene it is
  // not shown.
  if (popup && running) running->addChild(popup);
}

void CCBSceneGvgSelectGrade::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdEventTop, false);
}
