// @file Buying one shop article: question, request and outcome.
#include "Classes/ccb/parts/container/ShopPurchaseFlow.h"

#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

// Carries one purchase from question to outcome as a small state machine: idle, asking, sending,
// idle again. `ask` opens the question, the popup's closing callback sends the request, and the
// four `Api...` callbacks all end in `finish`. The shop type and article id are kept from the
// question until the request goes out.
ShopPurchaseFlow::ShopPurchaseFlow(Work::ShopWork& work) : m_work(work) {}

ShopPurchaseFlow::~ShopPurchaseFlow() {
  // The scene may hold the popup longer than the flow lives, so the popup must not call back into
  // a destroyed delegate.
  if (m_confirm) m_confirm->setDelegate(nullptr);
}

std::string ShopPurchaseFlow::confirmText(const char* title) { return engine::formatLine(kConfirmFormat, title ? title : ""); }

std::string ShopPurchaseFlow::refusedText(CCDictionary* answer) {
  const auto* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  // A missing entry, one that is not a string and an empty string all lead to the standard refusal
  // text.
  if (!message || message->getCString()[0] == '\0') return kRefusedText;
  return message->getCString();
}

bool ShopPurchaseFlow::ask(int shopType, const MShopArticle& article) {
  if (isBusy()) return false;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return engine::assertFailedReturn(false, "no running scene for the purchase question");
  const std::string text = confirmText(article.title);
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup(kYesButton, kNoButton, text.c_str(), PopupUtil::kSmallPopup, this);
  if (!popup) return false;
  popup->setTag(kConfirmTag);
  scene->addChild(popup);
  // The state changes only once the popup exists and is on the scene, so each earlier return
  // leaves the flow idle and ready for another `ask`.
  m_confirm.reset(popup);
  m_shopType = shopType;
  m_articleId = article.shopArticleId;
  m_state = State::kAsking;
  return true;
}

void ShopPurchaseFlow::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  // Only the question now open counts; a callback from another popup, or a second one from the
  // same popup, changes nothing.
  if (!popup || popup != m_confirm.get()) return;
  m_confirm.reset();
  if (type != PopupMasterTypes::kPositive) {
    m_state = State::kIdle;
    return;
  }
  // Set before the request goes out, because `finish` drops any answer that arrives in another
  // state.
  m_state = State::kSending;
  m_work.ApiRequest(static_cast<unsigned int>(m_shopType), static_cast<unsigned int>(m_articleId), 1, this);
}

void ShopPurchaseFlow::ApiConnectResponse() {
  finish(Outcome::kBought, m_work.isPresentBox() ? kBoughtToPresentBoxText : kBoughtText);
}

void ShopPurchaseFlow::ApiConnectResponseWithError(CCDictionary* answer) { finish(Outcome::kRefused, refusedText(answer)); }

void ShopPurchaseFlow::ApiConnectFailed() { finish(Outcome::kFailed, kFailedText); }

void ShopPurchaseFlow::ApiConnectRetryError() { finish(Outcome::kFailed, kFailedText); }

void ShopPurchaseFlow::finish(Outcome outcome, const std::string& text) {
  // An answer for a request the flow did not send (the work is the owner's) is not its to tell.
  if (m_state != State::kSending) return;
  // Idle again before `onFinished` runs, so the listener can start the next purchase from inside
  // its callback.
  m_state = State::kIdle;
  if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) {
    // The outcome popup gets no delegate, so closing it does not come back to this flow.
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, text.c_str(), PopupUtil::kSmallPopup,
                                                              static_cast<CCBPartsPopupMasterDelegate*>(nullptr));
    if (popup) scene->addChild(popup);
  }
  // Reported even when no scene is running or the popup could not be made, so the listener still
  // learns the outcome.
  if (onFinished) onFinished(outcome);
}
