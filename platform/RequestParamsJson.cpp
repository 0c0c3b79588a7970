// @file The request parameters that the Java side and the web pages ask for, as JSON objects.
#include "platform/RequestParamsJson.h"

#include <cjson/cJSON.h>

#include <memory>

#include "Classes/core/GameDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/RetainPtr.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/FeatureServices.h"
#include "platform/RunningScene.h"

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Builds JSON texts from the common request parameters. Both builders start from a fresh
// dictionary filled by the feature services, adjust its entries, copy them into a cJSON object
// with addValues and turn that into a string here. billing writes numbers as text, while page
// keeps them as numbers and may add a flag that depends on the running scene. The cJSON object is
// freed by its smart pointer, and the printed text is freed here once it has been copied; if
// printing fails, the result is an empty JSON object.
std::string print(cJSON* object) {
  char* text = cJSON_PrintUnformatted(object);
  std::string json = text ? text : "{}";
  cJSON_free(text);
  return json;
}

// The integer of a number value; false for values that are not numbers.
bool numberValue(CCObject* value, int& number) {
  if (auto* n = dynamic_cast<CCNumber*>(value)) {
    number = n->getIntValue();
  } else if (auto* i = dynamic_cast<CCInteger*>(value)) {
    number = i->getValue();
  } else if (auto* d = dynamic_cast<CCDouble*>(value)) {
    // The cast drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2.
    number = static_cast<int>(d->getValue());
  } else if (auto* f = dynamic_cast<CCFloat*>(value)) {
    number = static_cast<int>(f->getValue());
  } else {
    return false;
  }
  return true;
}

// Adds the dictionary's text and number values to the object: numbers as JSON numbers, or as texts.
void addValues(cJSON* object, CCDictionary* params, bool numbersAsText) {
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(params, element) {
    int number = 0;
    if (auto* text = dynamic_cast<CCString*>(element->getObject())) {
      cJSON_AddStringToObject(object, element->getStrKey(), text->getCString());
    } else if (!numberValue(element->getObject(), number)) {
      // A value that is neither text nor number, such as a nested dictionary, is left out and its
      // key does not appear in the JSON.
      continue;
    } else if (numbersAsText) {
      // A value of 7 is written as "7" in this branch and as a bare 7 in the next.
      cJSON_AddStringToObject(object, element->getStrKey(), std::to_string(number).c_str());
    } else {
      cJSON_AddNumberToObject(object, element->getStrKey(), number);
    }
  }
}

engine::RetainPtr<CCDictionary> defaultParams() {
  // The pointer holds a reference of its own to the autoreleased dictionary. As each call makes a
  // new one, the entries that billing adds and page removes do not leak into later requests.
  engine::RetainPtr<CCDictionary> params(CCDictionary::create());
  FeatureServices::get().setDefaultParams(params.get());
  return params;
}

}  // namespace

std::string RequestParamsJson::billing(const char* signature, const char* signedData, const char* orderId,
                                       const char* productId) {
  engine::RetainPtr<CCDictionary> params = defaultParams();
  // A null argument becomes an empty text, so the four purchase keys are present in every billing
  // object.
  params->setObject(CCString::create(signature ? signature : ""), "signature");
  params->setObject(CCString::create(signedData ? signedData : ""), "signedData");
  params->setObject(CCString::create(orderId ? orderId : ""), "orderId");
  params->setObject(CCString::create(productId ? productId : ""), "productId");

  JsonPtr object(cJSON_CreateObject(), cJSON_Delete);
  addValues(object.get(), params.get(), true);
  return print(object.get());
}

std::string RequestParamsJson::page(std::initializer_list<int> randomFlagScenes) {
  engine::RetainPtr<CCDictionary> params = defaultParams();
  params->removeObjectForKey("requestId");
  JsonPtr object(cJSON_CreateObject(), cJSON_Delete);
  // Integer keys have no text to name a JSON member with, so addValues runs only for a dictionary
  // with text keys.
  if (params->keyType() == CCDictionary::KeyType::Int) {
    engine::assertFailed("Should not call this function for integer dictionary");
  } else {
    addValues(object.get(), params.get(), false);
  }
  const int sceneId = RunningScene::id();
  for (int scene : randomFlagScenes) {
    // The flag is added at the first match and the loop then stops, because cJSON would append a
    // second member of the same name if a scene were listed twice. In a listed scene the member
    // appears even when it is false.
    if (scene != sceneId) continue;
    cJSON_AddBoolToObject(object.get(), "randomFlg", randomFlag());
    break;
  }
  return print(object.get());
}

bool RequestParamsJson::randomFlag() {
  // Progress 3 at step 1000 gives true, and the same progress at any other step gives false. A key
  // that was never stored reads as 0 and gives false too.
  return Data::GameDataManager::sharedManager()->getTutorialStep() == 1000 &&
         CCUserDefault::sharedUserDefault()->getIntegerForKey("tutorialLossTimeProgress", 0) > 0;
}
