// @file The placeholder node of a sub-file: holds the loaded root until it takes the placeholder's place.
#pragma once

#include "engine/scene/CCNode.h"

class CCBFile : public CCNode {
 public:
  ~CCBFile() override;
  static CCBFile* create();

  // The sub-file's root (retained), or null when it could not be read.
  CCNode* getCCBFileNode() const { return m_pCCBFileNode; }
  void setCCBFileNode(CCNode* node);

 private:
  CCNode* m_pCCBFileNode { nullptr };
};
