// @file The value that stands for JSON null in engine containers.
#pragma once

#include "engine/base/CCObject.h"

// Containers cannot hold a null pointer, so a JSON null is kept as one of these; every
// CCNull equals every other.
class CCNull : public CCObject {
 public:
  static CCNull* create();

  bool isEqual(const CCObject* other) const override;
  CCObject* copyWithZone(CCZone*) override { return new CCNull(); }
};

// Whether a container value is the JSON null.
inline bool isCCNull(const CCObject* object) {
  return dynamic_cast<const CCNull*>(object) != nullptr;
}
