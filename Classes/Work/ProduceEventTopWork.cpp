// @file The produce event top page's request and how its page or its error answer is handled.
#include "Classes/Work/ProduceEventTopWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiRequestKeepData.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

bool ProduceEventTopWork::ApiRequestProduceEventTop(WorkResponseDelegate* delegate) {
  if (delegate) setResponseDelegate(delegate);
  const char* body = Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForProduceEventTop();
  // Kept before the send, so the body is already in place however the request ends. A null body is
  // kept as an empty string, while the send below still receives the null itself.
  Network::ApiRequestKeepData::sharedApiRequestKeepData()->initWithRequestData(CCString::create(body ? body : ""));
  return sendForTextAnswer(kApiProduceEventTop, body);
}

void ProduceEventTopWork::onTextAnswer(const std::string& text) {
  // The page text is stored before the delegate hears of it, so a delegate that reads the page
  // inside its callback finds the new one.
  Data::GameDataManager::sharedManager()->setHtmlString(text);
  if (responseDelegate()) responseDelegate()->ApiConnectResponse();
}

void ProduceEventTopWork::leaveEmpty() {
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  platform.hideLoadingIndicator();
  platform.hideLoadingIndicator();
  platform.setTouchEnable(true);
}

void ProduceEventTopWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  // An answer the common handling has taken over gets no second popup here; it falls through to
  // leaveEmpty, as does any code other than 10005.
  if (!lastAnswerTakenOver() && common.status == kResultEventOver) {
    ApiResponseError(answer, common);
    return;
  }
  leaveEmpty();
}

void ProduceEventTopWork::ApiResponseError(CCDictionary* answer, const ApiCommonResponse& common) {
  leaveEmpty();
  const auto& factory = FeatureServices::get().singleButtonPopup;
  // Without a registered factory there is no popup, and without a running scene nothing to hang it
  // on; the delegate is told in both cases.
  CCNode* popup = factory ? factory(kCloseButton, common.errorMessage, kErrorTitle) : nullptr;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup);
  if (responseDelegate()) responseDelegate()->ApiConnectResponseWithError(answer);
}

}  // namespace Work
