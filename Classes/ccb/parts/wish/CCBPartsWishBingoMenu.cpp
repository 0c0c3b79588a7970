// @file The circle's bingo panel.
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenuDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the bingo panel: button presses and server answers come in, and two nested sheets, the
// button groups and the panel's delegate are brought into line with them. A bingo record is drawn
// through showSheets when the owner supplies it, or through redraw when it answers a request.
// Changing sheets is a two-step action: pressedChangeSheet only enters the preview, and
// pressedChange sends the request whose answer leaves it again. onEnter has to run before answers
// or the end of the completion timeline can reach the panel, since it registers the panel with the
// request object and the current sheet.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishBingoMenu";
constexpr const char* kRankingPointsTitle = "サークルビンゴpt一覧";
constexpr const char* kHelpTitle = "ヘルプ";
constexpr const char* kCloseText = "閉じる";
constexpr int kPopupTag = -1;

// The URL comes from the shared ApiInformation by page kind, so the kinds passed here must be ones
// it knows.
const char* webPage(int kind) { return Network::ApiInformation::sharedApiInformation()->getApiUrl(kind); }

}  // namespace

CCBPartsWishBingoMenu* CCBPartsWishBingoMenu::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishBingoMenu>(parent, reader);
}

CCBPartsWishBingoMenu::~CCBPartsWishBingoMenu() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  // The sheet is reference counted and may outlive the panel, so its raw pointer back to the panel
  // is cleared here.
  if (m_currentSheet) m_currentSheet->setDelegate(nullptr);
  m_work->setDelegate(nullptr);
}

void CCBPartsWishBingoMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Registers loaders for the two custom classes nested in this layout, so that the reader can
  // build them as those classes instead of plain nodes.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsWishBingo::kLayout, CCBPartsWishBingoBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsWishBingoMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The selector names come from the layout and need not match the methods: "pressedClose:" leads
  // to pressedCloseBingo. Renaming one in the layout without changing it here leaves its button
  // without a handler.
  if (isMemberName(name, "pressedClose:")) return cccontrol_selector(&CCBPartsWishBingoMenu::pressedCloseBingo);
  if (isMemberName(name, "pressedChangeSheet:")) return cccontrol_selector(&CCBPartsWishBingoMenu::pressedChangeSheet);
  if (isMemberName(name, "pressedBBS:")) return cccontrol_selector(&CCBPartsWishBingoMenu::pressedBBS);
  if (isMemberName(name, "pressedRankingPt:")) return cccontrol_selector(&CCBPartsWishBingoMenu::pressedRankingPt);
  if (isMemberName(name, "pressedChangeCancel:")) return cccontrol_selector(&CCBPartsWishBingoMenu::pressedChangeCancel);
  if (isMemberName(name, "pressedChange:")) return cccontrol_selector(&CCBPartsWishBingoMenu::pressedChange);
  if (isMemberName(name, "helpClicked:")) return cccontrol_selector(&CCBPartsWishBingoMenu::helpClicked);
  return nullptr;
}

bool CCBPartsWishBingoMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCurrentButtons_")) return bindMember(m_currentButtons, node, kSource);
  if (isMemberName(name, "ccbNodeNextButtons_")) return bindMember(m_nextButtons, node, kSource);
  if (isMemberName(name, "ccbCloseButton_")) return bindMember(m_closeButton, node, kSource);
  if (isMemberName(name, "ccbButtonLabelClose_")) return bindMember(m_closeLabel, node, kSource);
  if (isMemberName(name, "ccbChangeSheetButton_")) return bindMember(m_changeSheetButton, node, kSource);
  if (isMemberName(name, "ccbButtonLabelChangeSheet_")) return bindMember(m_changeSheetLabel, node, kSource);
  if (isMemberName(name, "ccbBBSButton_")) return bindMember(m_bbsButton, node, kSource);
  if (isMemberName(name, "ccbButtonLabelBBS_")) return bindMember(m_bbsLabel, node, kSource);
  if (isMemberName(name, "ccbChangeButton_")) return bindMember(m_changeButton, node, kSource);
  if (isMemberName(name, "ccbButtonLabelChange_")) return bindMember(m_changeLabel, node, kSource);
  if (isMemberName(name, "ccbCancelButton_")) return bindMember(m_cancelButton, node, kSource);
  if (isMemberName(name, "ccbButtonLabelCancel_")) return bindMember(m_cancelLabel, node, kSource);
  if (isMemberName(name, "ccbRankingPointButton_")) return bindMember(m_rankingPointButton, node, kSource);
  if (isMemberName(name, "ccbPartsCurrentWishBingo_")) return bindMember(m_currentSheet, node, kSource);
  if (isMemberName(name, "ccbPartsNextWishBingo_")) return bindMember(m_nextSheet, node, kSource);
  return false;
}

void CCBPartsWishBingoMenu::onEnter() {
  CCNode::onEnter();
  m_work->setDelegate(this);
  // Only the current sheet reports its timelines; the end of an animation on the next sheet is not
  // sent to this panel.
  if (m_currentSheet) m_currentSheet->setDelegate(this);
}

void CCBPartsWishBingoMenu::initBingo(const Work::BingoInfo& info) {
  showSheets(info);
}

void CCBPartsWishBingoMenu::updateBingo(const Work::BingoInfo& info) { showSheets(info); }

// Draws the record without touching timelines, button groups or the header, which is what
// separates it from redraw. The current sheet gets progress, the next one is drawn at zero
// progress as a preview.
void CCBPartsWishBingoMenu::showSheets(const Work::BingoInfo& info) {
  if (m_currentSheet) m_currentSheet->updateBingo(info, info.currentBingoSheetId);
  if (m_nextSheet) m_nextSheet->initBingo(info.nextBingoSheetId);
  setSheetChangeEnable(WishUtil::canChangeBingo(info));
}

void CCBPartsWishBingoMenu::clearBingo(const Work::BingoInfo& info) {
  if (m_currentSheet) {
    // The order matters: updateBingo redraws the cells from master data, so allClear has to come
    // after it or its cleared look would be drawn over.
    m_currentSheet->updateBingo(info, info.currentBingoSheetId);
    m_currentSheet->allClear(false);
    // The end of this timeline comes back through endWishBingoAnimation, which asks the delegate
    // to close the panel.
    m_currentSheet->playAnimation("bingo_complete");
  }
  if (m_nextSheet) m_nextSheet->initBingo(info.nextBingoSheetId);
  WishPartsSupport::playSe(kCompleteSound);
  // Both groups are hidden, whatever the mode, so no sheet change can be started from them while
  // the presentation runs.
  if (m_currentButtons) m_currentButtons->setVisible(false);
  if (m_nextButtons) m_nextButtons->setVisible(false);
}

void CCBPartsWishBingoMenu::setSheetChangeEnable(bool enabled) {
  if (m_changeSheetButton) m_changeSheetButton->setEnabled(enabled);
}

// The argument is ignored and m_changeMode decides, so callers must set the member before calling.
// With m_changeMode true the current-sheet buttons hide and the next-sheet buttons show.
void CCBPartsWishBingoMenu::internalChange(bool /*changeMode*/) {
  if (m_currentButtons) m_currentButtons->setVisible(!m_changeMode);
  if (m_nextButtons) m_nextButtons->setVisible(m_changeMode);
}

// Enters the preview only; nothing is sent to the server until pressedChange.
void CCBPartsWishBingoMenu::pressedChangeSheet(CCObject* /*sender*/, CCControlEvent /*event*/) {
  WishPartsSupport::playSe(kChangeSound);
  m_changeMode = true;
  internalChange(true);
  if (m_currentSheet) m_currentSheet->playAnimation("switch");
  if (m_nextSheet) m_nextSheet->playAnimation("selectEf");
}

// Also called by callbackWishError with a null sender, so it must keep working without either
// argument.
void CCBPartsWishBingoMenu::pressedChangeCancel(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_changeMode = false;
  internalChange(false);
  if (m_currentSheet) m_currentSheet->playAnimation("default");
  if (m_nextSheet) m_nextSheet->playAnimation("default");
}

// The panel stays in change mode until an answer arrives: success goes to
// callbackApiWishBingoSheetNext, a failure to callbackWishError.
void CCBPartsWishBingoMenu::pressedChange(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_work->ApiRequestWishBingoSheetNext(Work::WishWork::getWishEventId());
}

void CCBPartsWishBingoMenu::pressedCloseBingo(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedCloseBingo(this);
}

void CCBPartsWishBingoMenu::pressedBBS(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedBBS(this);
}

void CCBPartsWishBingoMenu::pressedRankingPt(CCObject* /*sender*/, CCControlEvent /*event*/) {
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopupWithSizeType(kRankingPointsTitle, webPage(kWebRankingPoints),
                                                                          kRankingPointsSizeType, nullptr, nullptr),
                                      kPopupTag);
}

void CCBPartsWishBingoMenu::helpClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kHelpTitle, webPage(kWebHelp), nullptr, nullptr),
                                      kPopupTag);
}

void CCBPartsWishBingoMenu::endWishBingoAnimation(const char* name) {
  // Other timelines such as "switch" and "default" end here too, so the name check keeps a mere
  // preview from closing the panel.
  if (WishPartsSupport::sameName(name, "bingo_complete") && m_delegate) m_delegate->pressedCloseBingo(this);
}

void CCBPartsWishBingoMenu::playAnimation(const char* name) { WishPartsSupport::runTimeline(m_animationManager, name); }

void CCBPartsWishBingoMenu::updateHeaderBingo(Work::BingoInfo info) {
  if (m_delegate) m_delegate->updateHeaderBingo(info);
}

void CCBPartsWishBingoMenu::callbackApiWishBingoSheetNext(Work::ApiWishBingoSheetNextParam param) {
  // Kept as a member so that getLastSheetNext can still return the answer after this callback.
  m_lastSheetNext = param;
  // Change mode ends before the redraw, so the new current sheet appears together with its own
  // buttons.
  m_changeMode = false;
  internalChange(false);
  redraw(m_lastSheetNext.bingoInfo);
  // Comes last: by now both sheets are drawn and the delegate has already received the same record
  // through updateHeaderBingo.
  if (m_delegate) m_delegate->bingoSheetChanged(m_lastSheetNext.bingoInfo);
}

// Leaves the mode and the stored sheet-change answer alone; only the drawing, the header and the
// change button are refreshed.
void CCBPartsWishBingoMenu::callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam param) { redraw(param.bingoInfo); }

// Both sheets from the answer, back to "default"; the header and the change button follow it.
void CCBPartsWishBingoMenu::redraw(const Work::BingoInfo& info) {
  if (m_currentSheet) {
    m_currentSheet->updateBingo(info, info.currentBingoSheetId);
    // Takes the sheet out of "switch" if the preview was open; the next sheet likewise leaves
    // "selectEf".
    m_currentSheet->playAnimation("default");
  }
  if (m_nextSheet) {
    m_nextSheet->initBingo(info.nextBingoSheetId);
    m_nextSheet->playAnimation("default");
  }
  updateHeaderBingo(info);
  setSheetChangeEnable(WishUtil::canChangeBingo(info));
}

void CCBPartsWishBingoMenu::callbackWishError(int code, std::string message) {
  // Any code other than kCodeSheetLocked leaves this screen with the server's message, for
  // failures of either request.
  if (code != kCodeSheetLocked) {
    SceneManager::getInstance()->changeSceneForError(message, Work::WishWork::kSceneMyPage);
    return;
  }
  WishPartsSupport::addToRunningScene(
      PopupUtil::singleButtonPopup(kCloseText, message.c_str(), PopupUtil::kSmallPopup, nullptr), kPopupTag);
  // Leaves the preview at once, then asks for a new record; its answer reaches
  // callbackApiWishBingoInfoGet, which redraws the sheets and sets the change button again.
  pressedChangeCancel(nullptr, CCControlEventTouchUpInside);
  m_work->ApiRequestWishBingoInfoGet(Work::WishWork::getWishEventId());
}
