// @file The data-transfer navigator: its pages and the answers of the transfer service.
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AccountShiftWork.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftGetCode.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftSendCode.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftTop.h"
#include "Classes/core/Util.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopup.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// Runs the data-transfer flow inside its host popup by switching between three child pages and
// turning service answers into pages or messages. Pages call requestGetCode or requestSendCode,
// the lazily made service reports back through the callbacks, and an issued code is stored before
// its page is shown. A finished transfer records a completion kind, which endRemovePopupAnimation
// acts on once the message has closed. That last step needs the popup tag, so setPopupTag must
// come before it.
constexpr const char* kLayoutName = "CCBPartsAccountShiftNaviController";

// Ties a navigation status to the child tag under which its page is kept, so the navigator's
// children themselves record which pages have been made.
struct PageKind {
  int status;
  int tag;
  const char* layout;
};

// A new page needs an entry here and a case in loadPage. Without the entry its status is ignored;
// without the case nothing is loaded for it.
constexpr PageKind kPages[] = {
  { CCBPartsAccountShiftNaviController::kStatusTop, CCBPartsAccountShiftNaviController::kTagTop,
    "CCBPartsAccountShiftTop" },
  { CCBPartsAccountShiftNaviController::kStatusGetCode, CCBPartsAccountShiftNaviController::kTagGetCode,
    "CCBPartsAccountShiftGetCode" },
  { CCBPartsAccountShiftNaviController::kStatusSendCode, CCBPartsAccountShiftNaviController::kTagSendCode,
    "CCBPartsAccountShiftSendCode" },
};

const PageKind* pageKind(int status) {
  for (const PageKind& kind : kPages) {
    if (kind.status == status) return &kind;
  }
  return nullptr;
}

// Builds a fresh page from its layout, or returns null. showContentView calls it only when no
// child has the page's tag, which prevents duplicates.
CCNode* loadPage(int status) {
  switch (status) {
    case CCBPartsAccountShiftNaviController::kStatusTop:
      return Util::loadCustomParts("CCBPartsAccountShiftTop", CCBPartsAccountShiftTopBuilderLoader::loader());
    case CCBPartsAccountShiftNaviController::kStatusGetCode:
      return Util::loadCustomParts("CCBPartsAccountShiftGetCode", CCBPartsAccountShiftGetCodeBuilderLoader::loader());
    case CCBPartsAccountShiftNaviController::kStatusSendCode:
      return Util::loadCustomParts("CCBPartsAccountShiftSendCode",
                                   CCBPartsAccountShiftSendCodeBuilderLoader::loader());
    default:
      return nullptr;
  }
}

}  // namespace

CCBPartsAccountShiftNaviController::CCBPartsAccountShiftNaviController() = default;

CCBPartsAccountShiftNaviController::~CCBPartsAccountShiftNaviController() {
  // An answer that comes after the navigator has gone is dropped with the service.
  if (m_work) m_work->delegate = nullptr;
}

CCBPartsAccountShiftNaviController* CCBPartsAccountShiftNaviController::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAccountShiftNaviController>(parent, reader);
}

// Gives null both when the layout fails to load and when its root is not this class.
CCBPartsAccountShiftNaviController* CCBPartsAccountShiftNaviController::createFromCCB() {
  return dynamic_cast<CCBPartsAccountShiftNaviController*>(
      Util::loadCustomParts(kLayoutName, CCBPartsAccountShiftNaviControllerBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsAccountShiftNaviController::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsAccountShiftNaviController::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsAccountShiftNaviController::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }

void CCBPartsAccountShiftNaviController::onEnter() {
  CCNode::onEnter();
  // Entering again returns to the top page even if another was open; pages made earlier stay as
  // hidden children.
  showContentView(kStatusTop);
}

// Finds a page whether it is visible or hidden. The result is null for an unknown status or a page
// not yet made, and the navigator keeps ownership.
CCNode* CCBPartsAccountShiftNaviController::page(int status) const {
  const PageKind* kind = pageKind(status);
  return kind ? getChildByTag(kind->tag) : nullptr;
}

// Hides the other pages, then reuses or builds the wanted one. On the first call with status 1,
// tags 7701 and 7703 are hidden if present, 7702 is not found, and the page is loaded, tagged
// 7702, centred and added; the next call finds it by that tag.
void CCBPartsAccountShiftNaviController::showContentView(int status) {
  const PageKind* wanted = pageKind(status);
  // Leaving before anything is hidden keeps the current page on screen when the status is unknown.
  if (!wanted) return;
  for (const PageKind& kind : kPages) {
    if (kind.status == status) continue;
    if (CCNode* other = getChildByTag(kind.tag)) other->setVisible(false);
  }
  CCNode* shown = getChildByTag(wanted->tag);
  if (!shown) {
    shown = loadPage(status);
    if (!shown) return;
    shown->setTag(wanted->tag);
    const CCSize size = getContentSize();
    const CCSize pageSize = shown->getContentSize();
    // Centres the page by its lower left corner: a 500 x 700 page in a 600 x 800 navigator goes to
    // (50, 50). A larger page gets negative offsets and overhangs equally on both sides.
    shown->setPosition(ccp((size.width - pageSize.width) / 2, (size.height - pageSize.height) / 2));
    addChild(shown);
  }
  shown->setVisible(true);
  if (status == kStatusGetCode) {
    // Runs on each showing, not just the first, so a reused page receives a newly issued code in
    // place of the old one.
    if (auto* issued = dynamic_cast<CCBPartsAccountShiftGetCode*>(shown)) issued->setData(m_code, m_expiry);
  }
}

// Creates the service at the first request and reuses it afterwards. The delegate is set before
// the reference is handed out, so no request can start without a receiver for its answer.
Work::AccountShiftWork& CCBPartsAccountShiftNaviController::work() {
  if (!m_work) {
    m_work = std::make_unique<Work::AccountShiftWork>();
    m_work->delegate = this;
  }
  return *m_work;
}

void CCBPartsAccountShiftNaviController::requestGetCode() { work().ApiRequestGetCode(); }

void CCBPartsAccountShiftNaviController::requestSendCode(const std::string& code) { work().ApiRequestSendCode(code); }

std::string CCBPartsAccountShiftNaviController::expiryText(const std::string& apiDateTime) {
  // The API text is first read as Japan time into a time value, and that value is then formatted
  // for display.
  return ZelvothTime::getExpireTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(apiDateTime.c_str()));
}

void CCBPartsAccountShiftNaviController::callbackGetCode(Work::ApiGetCode code) {
  // Both texts must be stored before showContentView, which copies them to the page; in the other
  // order the page would show the previous code.
  m_code = code.accountShiftCode;
  m_expiry = expiryText(code.expireDatetime);
  showContentView(kStatusGetCode);
}

void CCBPartsAccountShiftNaviController::callbackSendCode(Work::ApiSendCode /*account*/) {
  // The scene is checked when the answer arrives, and that choice sets both the message and what
  // follows it. On the title the player just closes the popup; elsewhere the message announces the
  // return to the title.
  const bool onTitle = SceneManager::getInstance()->getCurrentSceneId() == SceneConst::kSceneIdTitle;
  // Set before the message is shown, because endRemovePopupAnimation reads it when the message
  // closes.
  m_completionKind = onTitle ? kCompletionClosePopup : kCompletionToTitle;
  CCBPartsPopupMaster* popup =
      onTitle ? PopupUtil::singleButtonPopup("閉じる", "引き継ぎが完了しました。", PopupUtil::kSmallPopup, this)
              : PopupUtil::singleButtonPopup("確認", "引き継ぎが完了しました。\nタイトル画面に戻ります。",
                                             PopupUtil::kSmallPopup, this);
  addToRunningScene(popup);
}

void CCBPartsAccountShiftNaviController::callbackAccontShiftError(int /*status*/, std::string message) {
  // This message reports to the same delegate as the completion one. While no transfer has
  // completed, the kind is still kCompletionNone, so closing it leaves the host popup open for
  // another try.
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, this));
}

// Messages are added to the scene, beside the host popup and not inside the navigator. A null node
// or the lack of a running scene makes this do nothing.
void CCBPartsAccountShiftNaviController::addToRunningScene(CCNode* node) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (node && scene) scene->addChild(node);
}

void CCBPartsAccountShiftNaviController::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/,
                                                                  PopupMasterTypes::PopupButtonType /*type*/) {
  // Tells a plain error message from a completed transfer, since both end up here when they close.
  if (m_completionKind == kCompletionNone) return;
  if (m_completionKind != kCompletionClosePopup && m_completionKind != kCompletionToTitle) {
    engine::assertFailed(engine::formatLine("unexcepted switch %s", "endRemovePopupAnimation"));
    return;
  }
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // The tag is looked up among the scene's direct children only, so the host popup must have been
  // added straight to the running scene with the tag given to setPopupTag.
  CCNode* host = scene ? scene->getChildByTag(m_popupTag) : nullptr;
  if (!host) {
    engine::assertFailed("閉じるポップアップがありません。");
    return;
  }
  // Both outcomes require the host to be found first. Here it is not closed separately, because
  // the whole scene is being replaced.
  if (m_completionKind == kCompletionToTitle) {
    SceneManager::getInstance()->changeSceneDirect(SceneConst::kSceneIdTitle, false);
    return;
  }
  // Closing goes through the popup's own animation; a host of another type is left as it is.
  if (auto* popup = dynamic_cast<CCBPartsPopup*>(host)) popup->closeAnimation();
}
