// @file The two kinds of the clamped counter.
#include "Classes/core/RoundedNumber.h"

template class RoundedNumber<int>;
template class RoundedNumber<unsigned int>;
