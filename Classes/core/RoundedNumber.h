// @file A counter kept inside its range: value, minimum and maximum, whose setters clamp.
#pragma once

#include <limits>
#include <type_traits>

#include "engine/base/LogGuard.h"

// For int and unsigned int. A zero-filled number has the range [0, 0].
template <class T>
class RoundedNumber {
 public:
  // The value raised to the minimum, then lowered to the maximum; answers the new value.
  T set(T value) {
    if (value < m_min) value = m_min;
    if (value > m_max) value = m_max;
    m_value = value;
    return m_value;
  }
  // A maximum below the minimum is logged and kept: set then answers the maximum.
  T setMinMaxValue(T min, T max, T value) {
    if (max < min) engine::assertFailed("最小値 ＞ 最大値");
    m_min = min;
    m_max = max;
    return set(value);
  }
  T get() const { return m_value; }
  // The value moved by delta, clamped as set does; answers the new value. A sum beyond the
  // type's own range lies beyond the maximum (or below the minimum) too, so it is never formed.
  T add(T delta) {
    if (delta > 0 && m_value > std::numeric_limits<T>::max() - delta) return set(m_max);
    if constexpr (std::is_signed_v<T>) {
      if (delta < 0 && m_value < std::numeric_limits<T>::min() - delta) return set(m_min);
    }
    return set(static_cast<T>(m_value + delta));
  }
  T getMin() const { return m_min; }
  T getMax() const { return m_max; }

 private:
  T m_value {};
  T m_min {};
  T m_max {};
};

extern template class RoundedNumber<int>;
extern template class RoundedNumber<unsigned int>;
