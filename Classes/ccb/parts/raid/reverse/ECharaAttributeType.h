// @file A card character's attribute; 0 stands for the plain raid party, which has none.
#pragma once

namespace ZelvothCommon {

enum eCHARA_ATTRIBUTE_TYPE : int {
  eCHARA_ATTRIBUTE_TYPE_NONE = 0,
  eCHARA_ATTRIBUTE_TYPE_ROSE = 1,
  eCHARA_ATTRIBUTE_TYPE_LILY = 2,
  eCHARA_ATTRIBUTE_TYPE_SUN = 3,
};

}  // namespace ZelvothCommon
