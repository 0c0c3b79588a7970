// @file The shapes of keyframe and base values.
#include "engine/layout/CCBKeyframeValue.h"

#include "engine/layout/CCBValue.h"

namespace engine {

namespace {

// Packs points, coordinate types and colours into arrays of CCBValues and unpacks them by
// position. The array readers go through element(), which answers null for an object of another
// class, a box without an array or an index past the end. Each reader then falls back to a
// default: readType() on a plain two-value point asks for index 2, gets null and returns its
// fallback.
CCBValue* element(CCObject* value, unsigned index) {
  auto* box = dynamic_cast<CCBValue*>(value);
  if (!box || !box->getArrayValue() || index >= box->getArrayValue()->count()) return nullptr;
  return dynamic_cast<CCBValue*>(box->getArrayValue()->objectAtIndex(index));
}

}  // namespace

CCBValue* CCBKeyframeValue::makePoint(float x, float y) {
  // Room for a typed point's third value too: the array is allocated once.
  CCArray* array = CCArray::createWithCapacity(3);
  array->addObject(CCBValue::create(x));
  array->addObject(CCBValue::create(y));
  return CCBValue::create(array);
}

CCBValue* CCBKeyframeValue::makeTypedPoint(float x, float y, int type) {
  CCBValue* value = makePoint(x, y);
  // The type goes last, so (10, 20, 4) is stored as [10.0, 20.0, 4] and readPoint() reads it like
  // an untyped point.
  value->getArrayValue()->addObject(CCBValue::create(type));
  return value;
}

CCBValue* CCBKeyframeValue::makeColor(const ccColor3B& color) {
  CCArray* array = CCArray::createWithCapacity(3);
  array->addObject(CCBValue::create(static_cast<unsigned char>(color.r)));
  array->addObject(CCBValue::create(static_cast<unsigned char>(color.g)));
  array->addObject(CCBValue::create(static_cast<unsigned char>(color.b)));
  return CCBValue::create(array);
}

CCPoint CCBKeyframeValue::readPoint(CCObject* value) {
  CCBValue* x = element(value, 0);
  CCBValue* y = element(value, 1);
  return x && y ? CCPoint(x->getFloatValue(), y->getFloatValue()) : CCPoint();
}

int CCBKeyframeValue::readType(CCObject* value, int fallback) {
  CCBValue* type = element(value, 2);
  return type ? type->getIntValue() : fallback;
}

ccColor3B CCBKeyframeValue::readColor(CCObject* value) {
  CCBValue* r = element(value, 0);
  CCBValue* g = element(value, 1);
  CCBValue* b = element(value, 2);
  // Channels are not defaulted one by one: a single missing one turns the whole colour white.
  if (!r || !g || !b) return ccWHITE;
  return ccc3(r->getByteValue(), g->getByteValue(), b->getByteValue());
}

float CCBKeyframeValue::readFloat(CCObject* value) {
  auto* box = dynamic_cast<CCBValue*>(value);
  return box ? box->getFloatValue() : 0.0f;
}

bool CCBKeyframeValue::readBool(CCObject* value) {
  auto* box = dynamic_cast<CCBValue*>(value);
  return box && box->getBoolValue();
}

unsigned char CCBKeyframeValue::readByte(CCObject* value) {
  auto* box = dynamic_cast<CCBValue*>(value);
  return box ? box->getByteValue() : 0;
}

}  // namespace engine
