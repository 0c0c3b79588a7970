// @file Makes the tutorial's guide parts by the layout file name a story's layout-effect command gives.
#pragma once

class CCNode;

class TutorialCCBFactory {
 public:
  // A new part (autoreleased, read from its layout) for one of the guide layouts, such as
  // "CCBPartsTutorialSchoolMap.ccbi"; null for any other name, which is read as a plain layout.
  static CCNode* getCCBClass(const char* layoutName);
};
