// @file Loader of sub-file placeholders.
#include "engine/layout/CCBFileLoader.h"

#include <cstring>

#include "engine/layout/CCBFile.h"

// Makes the placeholder node for a sub-file and stores the loaded root in it when the `ccbFile`
// property arrives.
CCBFileLoader* CCBFileLoader::loader() {
  auto* loader = new CCBFileLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCBFileLoader::createCCNode(CCNode*, CCBReader*) { return CCBFile::create(); }

void CCBFileLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* name, CCNode* fileNode,
                                            CCBReader* reader) {
  auto* placeholder = dynamic_cast<CCBFile*>(node);
  // Other names, and nodes that are not placeholders, go on to the base loader.
  if (placeholder && std::strcmp(name, "ccbFile") == 0) return placeholder->setCCBFileNode(fileNode);
  CCNodeLoader::onHandlePropTypeCCBFile(node, parent, name, fileNode, reader);
}
