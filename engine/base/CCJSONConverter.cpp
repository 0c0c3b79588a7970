// @file JSON text to engine containers and back.
#include "engine/base/CCJSONConverter.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNull.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/base/NumberText.h"

namespace {

// Converts between cJSON trees and engine containers by walking them depth first. For reading, the
// text is parsed into a tree owned by a JsonPointer, its top level is checked, and the containers
// are built while that tree is alive. For writing, a new cJSON tree is built from the containers,
// printed and then freed. A value without a counterpart becomes a null pointer in either
// direction, and the container being filled leaves it out.
struct JsonDeleter {
  void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonPointer = std::unique_ptr<cJSON, JsonDeleter>;

CCObject* objectFromJson(const cJSON* item);

CCDictionary* dictionaryFromJson(const cJSON* object) {
  CCDictionary* dictionary = CCDictionary::create();
  for (const cJSON* child = object->child; child; child = child->next) {
    CCObject* value = objectFromJson(child);
    // A key that comes twice keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
    // gives a = 3, then b = 2.
    if (value) dictionary->setObject(value, std::string(child->string ? child->string : ""));
  }
  return dictionary;
}

CCArray* arrayFromJson(const cJSON* array) {
  CCArray* result = CCArray::create();
  for (const cJSON* child = array->child; child; child = child->next) {
    CCObject* value = objectFromJson(child);
    if (value) result->addObject(value);
  }
  return result;
}

CCObject* objectFromJson(const cJSON* item) {
  if (cJSON_IsObject(item)) return dictionaryFromJson(item);
  if (cJSON_IsArray(item)) return arrayFromJson(item);
  if (cJSON_IsString(item)) return CCString::create(item->valuestring ? item->valuestring : "");
  if (cJSON_IsNumber(item)) return CCNumber::create(item->valuedouble);
  if (cJSON_IsBool(item)) return CCBool::create(cJSON_IsTrue(item));
  // A JSON null becomes an object, so its key or array place is kept; the nullptr below is what
  // makes the callers drop an entry.
  if (cJSON_IsNull(item)) return CCNull::create();
  return nullptr;
}

cJSON* jsonFromObject(CCObject* object);

cJSON* jsonFromDictionary(CCDictionary* dictionary) {
  cJSON* json = cJSON_CreateObject();
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(dictionary, element) {
    cJSON* value = jsonFromObject(element->getObject());
    if (!value) continue;
    // JSON keys are texts, so the integer key 7 is written as "7"; reading that text back gives a
    // dictionary keyed by text.
    const std::string key = dictionary->keyType() == CCDictionary::KeyType::Int
                                ? std::to_string(static_cast<long long>(element->getIntKey()))
                                : std::string(element->getStrKey());
    cJSON_AddItemToObject(json, key.c_str(), value);
  }
  return json;
}

cJSON* jsonFromArray(CCArray* array) {
  cJSON* json = cJSON_CreateArray();
  for (CCObject* element : *array) {
    cJSON* value = jsonFromObject(element);
    // A skipped value leaves no gap: if the second of three elements cannot be written, the third
    // moves to index 1.
    if (value) cJSON_AddItemToArray(json, value);
  }
  return json;
}

cJSON* jsonFromObject(CCObject* object) {
  if (!object) return nullptr;
  if (auto* dictionary = dynamic_cast<CCDictionary*>(object)) return jsonFromDictionary(dictionary);
  if (auto* array = dynamic_cast<CCArray*>(object)) return jsonFromArray(array);
  if (auto* text = dynamic_cast<CCString*>(object)) return cJSON_CreateString(text->getCString());
  // A CCNumber is a CCDouble, so it is written here from its double value and its int reading is
  // not used.
  if (auto* number = dynamic_cast<CCDouble*>(object)) return cJSON_CreateNumber(number->getValue());
  if (auto* number = dynamic_cast<CCInteger*>(object)) return cJSON_CreateNumber(number->getValue());
  if (auto* number = dynamic_cast<CCFloat*>(object)) {
    // Written as the float's own shortest digits, so that 0.1f is written "0.1".
    return cJSON_CreateNumber(std::strtod(engine::shortestText(number->getValue()).c_str(), nullptr));
  }
  if (auto* flag = dynamic_cast<CCBool*>(object)) return cJSON_CreateBool(flag->getValue());
  if (dynamic_cast<CCNull*>(object)) return cJSON_CreateNull();
  CCLog("CCJSONConverter: a value of type %s cannot be written as JSON; left out", typeid(*object).name());
  return nullptr;
}

JsonPointer parse(const char* json) {
  if (!json) return nullptr;
  return JsonPointer(cJSON_Parse(json));
}

char* print(cJSON* json) {
  // Takes over the tree, which is freed once the text is made; the returned text is a separate
  // allocation that passes to the caller.
  JsonPointer owner(json);
  return cJSON_Print(json);
}

}  // namespace

CCJSONConverter* CCJSONConverter::sharedConverter() {
  static CCJSONConverter converter;
  return &converter;
}

CCDictionary* CCJSONConverter::dictionaryFrom(const char* json) {
  JsonPointer root = parse(json);
  // An empty root covers both null input and text that fails to parse; the message tells these
  // from valid JSON with the wrong top level.
  if (!root || !cJSON_IsObject(root.get())) {
    CCLog("CCJSONConverter: %s", root ? "the top level is not an object" : "the text is not JSON");
    return nullptr;
  }
  return dictionaryFromJson(root.get());
}

CCArray* CCJSONConverter::arrayFrom(const char* json) {
  JsonPointer root = parse(json);
  if (!root || !cJSON_IsArray(root.get())) {
    CCLog("CCJSONConverter: %s", root ? "the top level is not an array" : "the text is not JSON");
    return nullptr;
  }
  return arrayFromJson(root.get());
}

char* CCJSONConverter::strFrom(CCDictionary* dictionary) {
  if (!dictionary) return nullptr;
  return print(jsonFromDictionary(dictionary));
}

char* CCJSONConverter::strFrom(CCArray* array) {
  if (!array) return nullptr;
  return print(jsonFromArray(array));
}
