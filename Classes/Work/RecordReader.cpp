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

namespace Work {

namespace {

// Turns a reply dictionary into a plain struct by walking a layout: fill looks up each field's key
// and hands the value to fillField, which picks the conversion by the field's kind and writes at
// the record's base plus the field's offset. Nested records and record lists call back into fill
// with their own layout. Targets travel as raw char pointers, so the kind in the layout is all
// that tells which type lies at an address, and it must match the member's real type.
template <class Value>
void store(char* target, Value value) {
  std::memcpy(target, &value, sizeof value);
}

int intValue(const ReplyField& field, CCObject* value) {
  int number = WorkParameter::getIntFromCCObject(value, field.key.c_str());
  // A -1 sent by the server looks the same as a missing key and is replaced too. This comes before
  // the range check, so the absent value is checked as well.
  if (number == -1) number = field.absent;
  if (field.replacesOutside && (number < field.minimum || number > field.maximum)) return field.outside;
  // With a range of 0 to 9, a 12 becomes 9 here, or the outside value when replacesOutside is set.
  // The minimum must not exceed the maximum, or std::clamp is undefined.
  return std::clamp(number, field.minimum, field.maximum);
}

// True when the list goes on after an element that is no dictionary.
bool passGap(const RecordLayout& owner, const ReplyField& field, unsigned int index, char* target) {
  // For an array of record A, a text and record B, Skip gives A and B, Ends gives A alone, and
  // AddsDefault gives A, a default entry and B, so only the last keeps B at its index in the
  // reply.
  switch (field.gap) {
    case ListGap::Skip:
      engine::errorLine(engine::formatLine("%s.%s: element %u is not a record, skipped", owner.record().c_str(),
                                           field.key.c_str(), index));
      return true;
    case ListGap::Ends: return false;
    case ListGap::AddsDefault: field.appendElement(target); return true;
  }
  return true;
}

void fillList(const RecordLayout& owner, const ReplyField& field, CCObject* value, char* target) {
  auto* elements = dynamic_cast<CCArray*>(value);
  // A missing key and a value of another type both end here; an empty array does not, and empties
  // the list below.
  if (!elements) {
    if (field.resetsWhenAbsent) field.clearList(target);
    return;
  }
  field.clearList(target);
  const RecordLayout& elementLayout = field.nested();
  for (unsigned int index = 0; index < elements->count(); ++index) {
    CCObject* item = elements->objectAtIndex(index);
    auto* element = dynamic_cast<CCDictionary*>(item);
    if (!element) {
      if (!passGap(owner, field, index, target)) return;
      continue;
    }
    // The address of the new element is used at once and not held across turns, since a growing
    // vector may move its elements.
    RecordReader::fill(elementLayout, element, field.appendElement(target));
  }
}

void fillIntList(const ReplyField& field, CCObject* value, char* target) {
  auto* elements = dynamic_cast<CCArray*>(value);
  auto& list = *reinterpret_cast<std::vector<int>*>(target);
  if (!elements) {
    if (field.resetsWhenAbsent) list.clear();
    return;
  }
  list.clear();
  for (unsigned int index = 0; index < elements->count(); ++index) {
    // Each element adds one entry, so indexes match the reply. The field's range and absent value
    // are not applied here as they are in intValue.
    list.push_back(WorkParameter::getIntFromCCObject(elements->objectAtIndex(index), field.key.c_str()));
  }
}

// Texts of an array's elements; an inner array adds its own non-empty texts, so a list of id
// groups reads as one list of ids.
void fillStringList(const ReplyField& field, CCObject* value, char* target) {
  auto* elements = dynamic_cast<CCArray*>(value);
  if (!elements) return;
  auto& list = *reinterpret_cast<std::vector<std::string>*>(target);
  list.clear();
  for (unsigned int index = 0; index < elements->count(); ++index) {
    CCObject* element = elements->objectAtIndex(index);
    auto* group = dynamic_cast<CCArray*>(element);
    if (!group) {
      // An empty text directly in the array is kept, while one inside a group is dropped: "a", "",
      // ["b", "", "c"] gives "a", "", "b", "c".
      list.push_back(WorkParameter::getStringFromCCObject(element, field.key.c_str()));
      continue;
    }
    for (unsigned int inner = 0; inner < group->count(); ++inner) {
      std::string text = WorkParameter::getStringFromCCObject(group->objectAtIndex(inner), field.key.c_str());
      if (!text.empty()) list.push_back(std::move(text));
    }
  }
}

void fillNested(const ReplyField& field, CCObject* value, char* target) {
  auto* nested = dynamic_cast<CCDictionary*>(value);
  if (!nested) {
    if (field.resetsWhenAbsent) field.resetRecord(target);
    return;
  }
  // The nested record is filled in place without a reset, so fields marked as kept hold their
  // earlier values.
  RecordReader::fill(field.nested(), nested, target);
}

// The value may be null; each kind settles for itself what a missing key means.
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
      // store writes as many bytes as its argument's type has, so the cast fixes the write at the
      // size of an int.
      store(target, static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(text.c_str())));
      break;
    }
    case ReplyFieldKind::Record: fillNested(field, value, target); break;
    case ReplyFieldKind::RecordList: fillList(owner, field, value, target); break;
    // A key that holds a text gives false here but true under KeyPresent, which accepts any value.
    case ReplyFieldKind::Presence: store(target, dynamic_cast<CCDictionary*>(value) != nullptr); break;
    case ReplyFieldKind::IntList: fillIntList(field, value, target); break;
    case ReplyFieldKind::StringList: fillStringList(field, value, target); break;
    case ReplyFieldKind::KeyPresent: store(target, value != nullptr); break;
    case ReplyFieldKind::NumberFlag: store(target, WorkParameter::getIntFromCCObject(value, key) != 0); break;
    case ReplyFieldKind::PokerHand: store(target, WorkParameter::getPokerHandTypeFormCCObject(value)); break;
  }
}

// The owner named in the diagnostics of a list read by itself.
const RecordLayout& looseList() {
  static const RecordLayout layout("reply list", {});
  return layout;
}

}  // namespace

void RecordReader::fillList(const ReplyField& field, CCArray* source, void* list) {
  // The target is the list itself, not a record that holds it, so the field's offset goes unused.
  fillField(looseList(), field, source, static_cast<char*>(list));
}

void readTextList(CCArray* source, std::vector<std::string>* out) {
  // Holder is never created; it only supplies the member pointer that the field description is
  // built from.
  struct Holder {
    std::vector<std::string> list;
  };
  static const ReplyField list = stringListField("list", &Holder::list);
  if (source && out) RecordReader::fillList(list, source, out);
}

void RecordReader::fill(const RecordLayout& layout, CCDictionary* source, void* record) {
  if (!source || !record) return;
  char* base = static_cast<char*>(record);
  for (const ReplyField& field : layout.fields()) {
    CCObject* value = source->objectForKey(field.key);
    // Checked before fillField, so no default is written. It also wins over resetsWhenAbsent,
    // which is looked at only further down.
    if (!value && field.keptWhenAbsent) continue;
    fillField(layout, field, value, base + field.offset);
  }
}

}  // namespace Work
