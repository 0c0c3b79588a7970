// @file Loader of sub-file placeholders: `ccbFile` reads the sub-file while the placeholder is read.
#pragma once

#include "engine/layout/CCNodeLoader.h"

class CCBFileLoader : public CCNodeLoader {
 public:
  static CCBFileLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propertyName, CCNode* fileNode,
                               CCBReader* reader) override;
};
