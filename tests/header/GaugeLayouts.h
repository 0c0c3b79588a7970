// @file Layouts of the gauge parts as their screens' layout files hold them, written by the tests.
#pragma once

#include "tests/support/LayoutBuilder.h"

namespace headertest {

// Background, bar (drawn at twice its width by the layout), point label and, when asked, the
// MAX sprite.
testsupport::LayoutBuilder gaugeLayout(bool withMaxSprite);
// Five pips and the MAX sprite.
testsupport::LayoutBuilder pvpGaugeLayout();
// Fifteen pips.
testsupport::LayoutBuilder wishPvpGaugeLayout();
// Background, point label, both nine-slice bars and the MAX image.
testsupport::LayoutBuilder belovedGaugeLayout();

}  // namespace headertest
