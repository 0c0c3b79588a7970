// @file The rescue top (14500).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseTop.h"

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/scene/raid/RaidTopSupport.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Requests the rescue top on entry and shows the returned page in the web view. onEnter creates
// the work object and sends the request, getRaidTopApiCallback passes the stored topHtml to the
// web-view base, and the end of loading or an error clears m_pageLoading, which holds back the
// history button until then.
const char* const kSource = "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseTop";

}  // namespace

CCBSceneRaidReverseTop::CCBSceneRaidReverseTop() = default;

CCBSceneRaidReverseTop::~CCBSceneRaidReverseTop() {
  if (m_work) m_work->setDelegate(nullptr);
  // Cleared only while it still points here, so a delegate that another object has set since is
  // left in place.
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
}

SEL_CCControlHandler CCBSceneRaidReverseTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "battleHistoryBtnClicked:")) {
    return cccontrol_selector(&CCBSceneRaidReverseTop::battleHistoryBtnClicked);
  }
  return nullptr;
}

bool CCBSceneRaidReverseTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbButtonBattleHistory_")) {
    return bindMember(ccbButtonBattleHistory_, node, kSource);
  }
  return BaseSceneWebView::onAssignCCBMemberVariable(target, name, node);
}

void CCBSceneRaidReverseTop::onEnter() {
  BaseSceneWebView::onEnter();
  m_pageLoading = true;
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) header->setHeaderTitle(kTitle);
  // m_fitted limits the shift to once per scene object; without it a second entry would move the
  // button by twice kTallScreenShift.
  if (!m_fitted && ScreenConst::isTallScreen() && ccbButtonBattleHistory_) {
    m_fitted = true;
    ccbButtonBattleHistory_->setPositionY(ccbButtonBattleHistory_->getPositionY() + ScreenConst::kTallScreenShift);
  }
  RaidTopSupport::storeQuestEvent();
  // Each entry gets a new work object. The delegate is set before the request goes out, so that
  // the answer finds this scene.
  m_work = std::make_unique<Work::RaidWork>();
  m_work->setDelegate(this);
  m_work->ApiRequestTop();
}

void CCBSceneRaidReverseTop::onExit() {
  if (m_work) m_work->setDelegate(nullptr);
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
  BaseSceneWebView::onExit();
}

void CCBSceneRaidReverseTop::getRaidTopApiCallback() {
  showPageOverContainer(Data::GameDataManager::sharedManager()->raidGameData().topHtml);
}

void CCBSceneRaidReverseTop::RaidWorkRequestErrorCallback(int status, std::string errorMessage) {
  // A failed request brings no page, so the flag is cleared here too; otherwise the history button
  // would stay without effect.
  m_pageLoading = false;
  Work::RaidWorkDelegate::RaidWorkRequestErrorCallback(status, errorMessage);
}

void CCBSceneRaidReverseTop::didFinishWebViewLoad() {
  m_pageLoading = false;
  BaseSceneWebView::didFinishWebViewLoad();
}

void CCBSceneRaidReverseTop::battleHistoryBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_pageLoading) return;
  RaidCellSupport::addToRunningScene(PopupUtil::raidSubjugationHistoryList(nullptr));
}
