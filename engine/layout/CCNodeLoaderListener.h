// @file The interface told when a node of a layout has its properties and children.
#pragma once

class CCNode;
class CCNodeLoader;

class CCNodeLoaderListener {
 public:
  virtual ~CCNodeLoaderListener() = default;

  // Called children first, document root last; the node has no parent yet.
  virtual void onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader) = 0;
};
