// @file Loader of menu items.
#include "engine/layout/CCMenuItemLoader.h"

#include <cstring>

#include "engine/scene/CCMenuItem.h"

// Makes menu items and applies the two properties they add to plain nodes, the callback block and
// the enabled switch. Names it does not know go on to the node loader's handlers.
CCMenuItemLoader* CCMenuItemLoader::loader() {
  auto* loader = new CCMenuItemLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCMenuItemLoader::createCCNode(CCNode*, CCBReader*) { return CCMenuItem::create(); }

void CCMenuItemLoader::onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* name, BlockData* block,
                                             CCBReader* reader) {
  auto* item = dynamic_cast<CCMenuItem*>(node);
  if (item && std::strcmp(name, "block") == 0) {
    // A null block leaves the item's target untouched, yet the name still counts as handled, so
    // the base does not log it as unknown.
    if (block) item->setTarget(block->mTarget, block->mSELMenuHandler);
    return;
  }
  CCNodeLoader::onHandlePropTypeBlock(node, parent, name, block, reader);
}

void CCMenuItemLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                             CCBReader* reader) {
  auto* item = dynamic_cast<CCMenuItem*>(node);
  if (item && std::strcmp(name, "isEnabled") == 0) return item->setEnabled(value);
  CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}
