// @file A named node of a loaded layout, as the colour parameters of a layout name it.
#pragma once

#include <string>

class CCNode;

namespace PvpCommon {

struct TCCBArchive {
  std::string name;
  CCNode* node { nullptr };  // not owned
};

}  // namespace PvpCommon
