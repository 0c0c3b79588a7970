// @file The placeholder node of a sub-file.
#include "engine/layout/CCBFile.h"

// Keeps one retained reference to a sub-file's root; the setter retains before it releases, so
// setting the same node again is harmless.
CCBFile::~CCBFile() {
  CC_SAFE_RELEASE(m_pCCBFileNode);
}

CCBFile* CCBFile::create() {
  auto* node = new CCBFile();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

void CCBFile::setCCBFileNode(CCNode* node) {
  CC_SAFE_RETAIN(node);
  CC_SAFE_RELEASE(m_pCCBFileNode);
  m_pCCBFileNode = node;
}
