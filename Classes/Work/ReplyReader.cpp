// @file Reads the scalar fields of one reply dictionary into a response record.
#include "Classes/Work/ReplyReader.h"

#include "Classes/Work/WorkParameter.h"
#include "data/master/RowFiller.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"

namespace Work {

// Looks a key up in the wrapped dictionary and passes what it finds, or null, to the typed
// conversions, so the reads need no check of their own for a missing key or dictionary. The reader
// keeps a bare pointer, so the dictionary must outlive it.
CCObject* ReplyReader::value(const char* key) const {
  if (!m_source || !key) return nullptr;
  return m_source->objectForKey(std::string(key));
}

CCDictionary* ReplyReader::dictionary(const char* key) const { return dynamic_cast<CCDictionary*>(value(key)); }

CCArray* ReplyReader::array(const char* key) const { return dynamic_cast<CCArray*>(value(key)); }

void ReplyReader::read(const char* key, int& field) const {
  // Stores the primitive's number directly, without the range and absent value that RecordReader
  // applies to its int fields.
  field = WorkParameter::getIntFromCCObject(value(key), key);
}

void ReplyReader::read(const char* key, bool& field) const {
  field = WorkParameter::getBoolFromCCObject(value(key), key);
}

void ReplyReader::read(const char* key, float& field) const {
  field = WorkParameter::getFloatFromCCObject(value(key), key);
}

void ReplyReader::read(const char* key, std::string& field) const {
  field = WorkParameter::getStringFromCCObject(value(key), key);
}

void ReplyReader::readText(const char* key, char* field, size_t width) const {
  const std::string text = WorkParameter::getStringFromCCObject(value(key), key);
  copyTextField(field, width, text.c_str());
}

void copyTextField(char* field, size_t width, const char* text) {
  if (!field) return;
  // A null text becomes an empty one, since building a std::string from a null pointer is
  // undefined.
  Data::RowFiller::copyText(field, width, text ? std::string(text) : std::string());
}

}  // namespace Work
