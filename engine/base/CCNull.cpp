// @file The value that stands for JSON null.
#include "engine/base/CCNull.h"

CCNull* CCNull::create() {
  auto* value = new CCNull();
  value->autorelease();
  return value;
}

bool CCNull::isEqual(const CCObject* other) const {
  return dynamic_cast<const CCNull*>(other) != nullptr;
}
