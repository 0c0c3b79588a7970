// @file The event object handed to touch delegates alongside the touches; it carries nothing.
#pragma once

#include "engine/base/CCObject.h"

class CCEvent : public CCObject {};
