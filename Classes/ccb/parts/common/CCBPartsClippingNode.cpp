// @file A clipping node placed in a layout.
#include "Classes/ccb/parts/common/CCBPartsClippingNode.h"

#include <cstring>

#include "engine/base/Autoreleased.h"
#include "engine/base/CCArray.h"
#include "engine/layout/RetainPtr.h"

// Makes a layout's first child the stencil of its clipping node and feeds the node two custom
// properties. The loader creates the node and sets threshold and inversion as the layout is read;
// the stencil is chosen only in onEnter, which needs the children to be attached by then.
CCBPartsClippingNode* CCBPartsClippingNode::create(CCNode* /*parent*/, CCBReader* /*reader*/) {
  return engine::createAutoreleased<CCBPartsClippingNode>([](CCBPartsClippingNode* node) { return node->init(); });
}

void CCBPartsClippingNode::onEnter() {
  CCClippingNode::onEnter();
  // A stencil already set is kept, so entering again takes no further child. With children A, B
  // and C the first entry takes A, and B and C remain as the clipped content.
  if (getStencil() || getChildrenCount() == 0) return;
  CCNode* first = dynamic_cast<CCNode*>(getChildren()->objectAtIndex(0));
  if (!first) return;
  // Holds the child through the move: removeFromParent drops the parent's reference, and if that
  // were the last one, setStencil would get a dead pointer.
  engine::RetainPtr<CCNode> stencil(first);
  first->removeFromParent();
  setStencil(stencil.get());
}

CCBPartsClippingNodeBuilderLoader* CCBPartsClippingNodeBuilderLoader::loader() {
  return engine::createAutoreleased<CCBPartsClippingNodeBuilderLoader>([](CCBPartsClippingNodeBuilderLoader*) {
    return true;
  });
}

CCNode* CCBPartsClippingNodeBuilderLoader::createCCNode(CCNode* parent, CCBReader* reader) {
  return CCBPartsClippingNode::create(parent, reader);
}

void CCBPartsClippingNodeBuilderLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name,
                                                              float value, CCBReader* reader) {
  auto* clipping = dynamic_cast<CCClippingNode*>(node);
  // Only this name on a clipping node is consumed; the rest goes to the base loader, so ordinary
  // float properties keep working.
  if (clipping && std::strcmp(name, "alphaThreshold") == 0) return clipping->setAlphaThreshold(value);
  CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCBPartsClippingNodeBuilderLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name,
                                                              bool value, CCBReader* reader) {
  auto* clipping = dynamic_cast<CCClippingNode*>(node);
  if (clipping && std::strcmp(name, "inverted") == 0) return clipping->setInverted(value);
  CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}
