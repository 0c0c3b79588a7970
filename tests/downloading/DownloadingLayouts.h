// @file Layouts of the download parts and the drama, written by the tests.
#pragma once

#include "tests/support/LayoutBuilder.h"

namespace downloadingtest {

testsupport::LayoutBuilder dlPopupLayout();

}  // namespace downloadingtest
