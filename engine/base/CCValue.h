// @file Boxed numbers and booleans kept in engine containers.
#pragma once

#include "engine/base/CCObject.h"

// One box type per value kind, as the engine names them.
template <class T>
class CCValueBox : public CCObject {
 public:
  explicit CCValueBox(T value) : m_value(value) {}
  T getValue() const { return m_value; }
  void setValue(T value) { m_value = value; }
  bool isEqual(const CCObject* other) const override {
    // The cast matches the value type as well, so a CCInteger of 1 and a CCFloat of 1 are unequal,
    // and so is a null.
    auto* box = dynamic_cast<const CCValueBox<T>*>(other);
    return box && box->m_value == m_value;
  }

 protected:
  // Protected, not private, because the derived boxes read it in copyWithZone.
  T m_value;
};

class CCInteger : public CCValueBox<int> {
 public:
  using CCValueBox::CCValueBox;
  // The box comes back autoreleased; retain it to keep it.
  static CCInteger* create(int value);
  // The copy is independent, so setValue on one leaves the other alone. It is not autoreleased:
  // the caller owns it.
  CCObject* copyWithZone(CCZone*) override { return new CCInteger(m_value); }
};

class CCFloat : public CCValueBox<float> {
 public:
  using CCValueBox::CCValueBox;
  static CCFloat* create(float value);
  CCObject* copyWithZone(CCZone*) override { return new CCFloat(m_value); }
};

class CCDouble : public CCValueBox<double> {
 public:
  using CCValueBox::CCValueBox;
  static CCDouble* create(double value);
  CCObject* copyWithZone(CCZone*) override { return new CCDouble(m_value); }
};

class CCBool : public CCValueBox<bool> {
 public:
  using CCValueBox::CCValueBox;
  static CCBool* create(bool value);
  CCObject* copyWithZone(CCZone*) override { return new CCBool(m_value); }
};
