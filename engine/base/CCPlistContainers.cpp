// @file Engine containers read from and written to XML property lists (libplist).
//
// Reading keeps every leaf as text, as the engine's property-list reader does: <string>,
// <integer> and <real> become CCString with their value written out, <true/> and <false/>
// become "1" and "0"; <dict> and <array> become containers, keys in the file's order. Dates
// and data are left out with a log line; binary property lists are refused. Writing takes
// CCString, CCDictionary and CCArray, and number and boolean boxes as <integer>, <real>,
// <true/> and <false/>.
#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/base/NumberText.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/PlistDocument.h"

namespace {

using engine::PlistDocument;

struct PlistDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPointer = std::unique_ptr<void, PlistDeleter>;

std::string integerText(plist_t node) {
  uint64_t value = 0;
  plist_get_uint_val(node, &value);
  // Integers are kept in 64 bits; negative ones come back in two's complement.
  return std::to_string(static_cast<long long>(value));
}

CCObject* objectFromPlist(plist_t node, const std::string& where);

CCDictionary* dictionaryFromPlist(plist_t node, const std::string& where) {
  CCDictionary* dictionary = CCDictionary::create();
  for (const auto& [key, value] : PlistDocument::entries(node)) {
    CCObject* object = objectFromPlist(value, where);
    if (object) dictionary->setObject(object, key);
  }
  return dictionary;
}

CCArray* arrayFromPlist(plist_t node, const std::string& where) {
  CCArray* array = CCArray::create();
  for (plist_t value : PlistDocument::elements(node)) {
    CCObject* object = objectFromPlist(value, where);
    if (object) array->addObject(object);
  }
  return array;
}

CCObject* objectFromPlist(plist_t node, const std::string& where) {
  switch (plist_get_node_type(node)) {
    case PLIST_DICT:
      return dictionaryFromPlist(node, where);
    case PLIST_ARRAY:
      return arrayFromPlist(node, where);
    case PLIST_STRING:
      return CCString::create(PlistDocument::text(node));
    case PLIST_UINT:
      return CCString::create(integerText(node));
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return CCString::create(engine::shortestText(value));
    }
    case PLIST_BOOLEAN:
      return CCString::create(PlistDocument::boolean(node) ? "1" : "0");
    default:
      CCLog("property list \"%s\": a date, data or other value is left out", where.c_str());
      return nullptr;
  }
}

// The parsed file, or null with a log line.
std::unique_ptr<PlistDocument> readDocument(const char* fileName) {
  const std::string name = fileName ? fileName : "";
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
  std::string bytes;
  if (name.empty() || !CCFileUtils::readFile(path, bytes)) {
    CCLog("property list \"%s\" cannot be read", name.c_str());
    return nullptr;
  }
  // Only XML is read. A NUL byte is never valid XML, and libplist aborts the process on a
  // text holding one, so such a file is refused before it is parsed.
  if (plist_is_binary(bytes.data(), static_cast<uint32_t>(std::min<size_t>(bytes.size(), 0xFFFFFFFFu)))) {
    CCLog("property list \"%s\" is not an XML property list", path.c_str());
    return nullptr;
  }
  if (bytes.find('\0') != std::string::npos) {
    CCLog("property list \"%s\" holds a NUL byte", path.c_str());
    return nullptr;
  }
  auto document = std::make_unique<PlistDocument>();
  std::string error;
  if (!document->parse(bytes, error)) {
    CCLog("property list \"%s\": %s", path.c_str(), error.c_str());
    return nullptr;
  }
  return document;
}

plist_t plistFromObject(CCObject* object);

plist_t plistFromDictionary(CCDictionary* dictionary) {
  plist_t node = plist_new_dict();
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(dictionary, element) {
    plist_t value = plistFromObject(element->getObject());
    if (!value) continue;
    const std::string key = dictionary->keyType() == CCDictionary::KeyType::Int
                                ? std::to_string(static_cast<long long>(element->getIntKey()))
                                : std::string(element->getStrKey());
    plist_dict_set_item(node, key.c_str(), value);
  }
  return node;
}

plist_t plistFromArray(CCArray* array) {
  plist_t node = plist_new_array();
  for (CCObject* element : *array) {
    plist_t value = plistFromObject(element);
    if (value) plist_array_append_item(node, value);
  }
  return node;
}

plist_t plistFromObject(CCObject* object) {
  if (!object) return nullptr;
  if (auto* dictionary = dynamic_cast<CCDictionary*>(object)) return plistFromDictionary(dictionary);
  if (auto* array = dynamic_cast<CCArray*>(object)) return plistFromArray(array);
  if (auto* text = dynamic_cast<CCString*>(object)) return plist_new_string(text->getCString());
  if (auto* number = dynamic_cast<CCInteger*>(object)) {
    return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(number->getValue())));
  }
  if (auto* number = dynamic_cast<CCDouble*>(object)) return plist_new_real(number->getValue());
  if (auto* number = dynamic_cast<CCFloat*>(object)) {
    return plist_new_real(std::strtod(engine::shortestText(number->getValue()).c_str(), nullptr));
  }
  if (auto* flag = dynamic_cast<CCBool*>(object)) return plist_new_bool(flag->getValue() ? 1 : 0);
  CCLog("property list: a value of type %s cannot be written; left out", typeid(*object).name());
  return nullptr;
}

bool writePlist(plist_t root, const char* fullPath) {
  PlistPointer owner(root);
  const std::string path = fullPath ? fullPath : "";
  if (path.empty()) {
    CCLog("property list: no path to write to");
    return false;
  }
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  if (!xml) {
    CCLog("property list \"%s\" cannot be made", path.c_str());
    return false;
  }
  const std::string bytes(xml, length);
  plist_to_xml_free(xml);
  if (!CCFileUtils::sharedFileUtils()->writeToFile(path, bytes)) {
    CCLog("property list \"%s\" cannot be written", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

CCDictionary* CCDictionary::createWithContentsOfFile(const char* fileName) {
  std::unique_ptr<PlistDocument> document = readDocument(fileName);
  if (!document) return nullptr;
  if (!PlistDocument::isDict(document->root())) {
    CCLog("property list \"%s\" is not a dictionary", fileName);
    return nullptr;
  }
  return dictionaryFromPlist(document->root(), fileName);
}

bool CCDictionary::writeToFile(const char* fullPath) {
  return writePlist(plistFromDictionary(this), fullPath);
}

CCArray* CCArray::createWithContentsOfFile(const char* fileName) {
  std::unique_ptr<PlistDocument> document = readDocument(fileName);
  if (!document) return nullptr;
  if (!PlistDocument::isArray(document->root())) {
    CCLog("property list \"%s\" is not an array", fileName);
    return nullptr;
  }
  return arrayFromPlist(document->root(), fileName);
}

bool CCArray::writeToFile(const char* fullPath) {
  return writePlist(plistFromArray(this), fullPath);
}
