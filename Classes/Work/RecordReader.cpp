// @file The one reader of server reply records: fills any described record from a reply dictionary.
#include "Classes/Work/RecordReader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/RowFiller.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/base/CCNull.h"

namespace Work {

namespace {

template <class Value>
void store(char* target, Value value) {
  std::memcpy(target, &value, sizeof value);
}

int intValue(const ReplyField& field, CCObject* value) {
  int number = WorkParameter::getIntFromCCObject(value, field.key.c_str());
  if (number == -1) number = field.absent;
  return std::clamp(number, field.minimum, field.maximum);
}

void fillList(const RecordLayout& owner, const ReplyField& field, CCObject* value, char* target) {
  auto* elements = dynamic_cast<CCArray*>(value);
  if (!elements) return;
  field.clearList(target);
  const RecordLayout& elementLayout = field.nested();
  for (unsigned int index = 0; index < elements->count(); ++index) {
    CCObject* item = elements->objectAtIndex(index);
    if (field.endsAtNull && (!item || dynamic_cast<CCNull*>(item))) break;
    auto* element = dynamic_cast<CCDictionary*>(item);
    if (!element) {
      engine::errorLine(engine::formatLine("%s.%s: element %u is not a record, skipped", owner.record().c_str(), field.key.c_str(), index));
      continue;
    }
    RecordReader::fill(elementLayout, element, field.appendElement(target));
  }
}

void fillField(const RecordLayout& owner, const ReplyField& field, CCObject* value, char* target) {
  const char* key = field.key.c_str();
  switch (field.kind) {
    case ReplyFieldKind::Int: store(target, intValue(field, value)); break;
    case ReplyFieldKind::Unsigned:
      store(target, Data::RowFiller::parseUnsigned(WorkParameter::getStringFromCCObject(value, key)));
      break;
    case ReplyFieldKind::Float: store(target, WorkParameter::getFloatFromCCObject(value, key)); break;
    case ReplyFieldKind::Bool: store(target, WorkParameter::getBoolFromCCObject(value, key)); break;
    case ReplyFieldKind::Text:
      Data::RowFiller::copyText(target, field.width, WorkParameter::getStringFromCCObject(value, key));
      break;
    case ReplyFieldKind::String:
      *reinterpret_cast<std::string*>(target) = WorkParameter::getStringFromCCObject(value, key);
      break;
    case ReplyFieldKind::GameTime: {
      const std::string text = WorkParameter::getStringFromCCObject(value, key);
      store(target, static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(text.c_str())));
      break;
    }
    case ReplyFieldKind::Record:
      RecordReader::fill(field.nested(), dynamic_cast<CCDictionary*>(value), target);
      break;
    case ReplyFieldKind::RecordList: fillList(owner, field, value, target); break;
  }
}

}  // namespace

void RecordReader::fill(const RecordLayout& layout, CCDictionary* source, void* record) {
  if (!source || !record) return;
  char* base = static_cast<char*>(record);
  for (const ReplyField& field : layout.fields()) {
    fillField(layout, field, source->objectForKey(field.key), base + field.offset);
  }
}

}  // namespace Work
