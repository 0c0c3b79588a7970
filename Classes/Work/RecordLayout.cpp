// @file The modifiers of a reply record's field description.
#include "Classes/Work/RecordLayout.h"

namespace Work {

ReplyField ReplyField::absentAs(int value) const {
  ReplyField result = *this;
  result.absent = value;
  return result;
}

ReplyField ReplyField::clampedTo(int low, int high) const {
  ReplyField result = *this;
  result.minimum = low;
  result.maximum = high;
  return result;
}

ReplyField ReplyField::named(const char* memberName) const {
  ReplyField result = *this;
  result.name = memberName ? memberName : key;
  return result;
}

ReplyField ReplyField::notCopied() const {
  ReplyField result = *this;
  result.copied = false;
  return result;
}

ReplyField ReplyField::untilNull() const {
  ReplyField result = *this;
  result.endsAtNull = true;
  return result;
}

}  // namespace Work
