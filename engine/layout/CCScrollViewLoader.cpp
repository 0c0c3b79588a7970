// @file Loader of scroll views.
#include "engine/layout/CCScrollViewLoader.h"

#include <cstring>

#include "engine/ui/CCScrollView.h"

// Builds scroll views and applies their view size, content, direction and behaviour. A handler
// acts only if the node is a CCScrollView and the name is one it knows; everything else goes on to
// CCNodeLoader.
CCScrollViewLoader* CCScrollViewLoader::loader() {
  auto* loader = new CCScrollViewLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCScrollViewLoader::createCCNode(CCNode*, CCBReader*) { return CCScrollView::create(); }

void CCScrollViewLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, CCSize size,
                                              CCBReader* reader) {
  auto* view = dynamic_cast<CCScrollView*>(node);
  // Sets the visible area instead of letting the base loader handle the size as it does for other
  // nodes.
  if (view && std::strcmp(name, "contentSize") == 0) return view->setViewSize(size);
  CCNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCScrollViewLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* name, CCNode* fileNode,
                                                 CCBReader* reader) {
  auto* view = dynamic_cast<CCScrollView*>(node);
  if (view && std::strcmp(name, "container") == 0) {
    if (fileNode) {
      // The container goes in first, so that updateInset runs with the new content in place.
      // Without a sub-file node both calls are skipped, and the property is still treated as
      // handled.
      view->setContainer(fileNode);
      view->updateInset();
    }
    return;
  }
  CCNodeLoader::onHandlePropTypeCCBFile(node, parent, name, fileNode, reader);
}

void CCScrollViewLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                               CCBReader* reader) {
  auto* view = dynamic_cast<CCScrollView*>(node);
  if (view && std::strcmp(name, "clipsToBounds") == 0) return view->setClippingToBounds(value);
  if (view && std::strcmp(name, "bounces") == 0) return view->setBounceable(value);
  CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCScrollViewLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                               CCBReader* reader) {
  // The cast serves only as a type test, since setScale is called through CCNode.
  if (dynamic_cast<CCScrollView*>(node) && std::strcmp(name, "scale") == 0) return node->setScale(value);
  CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCScrollViewLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value,
                                                        CCBReader* reader) {
  auto* view = dynamic_cast<CCScrollView*>(node);
  if (view && std::strcmp(name, "direction") == 0) {
    // The range check comes before the cast, so a number outside the enum never reaches the view.
    // It relies on Horizontal being the lowest direction and Both the highest. A value out of
    // range is dropped and the view keeps its direction.
    if (value >= kCCScrollViewDirectionHorizontal && value <= kCCScrollViewDirectionBoth) {
      view->setDirection(static_cast<CCScrollViewDirection>(value));
    }
    return;
  }
  CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}
