// @file The node loader: makes a node of one kind and applies the layout's properties to it.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBDocument.h"
#include "engine/ui/CCControlTypes.h"

class CCBReader;
class CCNode;
class CCSpriteFrame;
class CCTexture2D;

// A resolved menu-item callback.
struct BlockData {
  SEL_MenuHandler mSELMenuHandler { nullptr };
  CCObject* mTarget { nullptr };
};

// A resolved control callback and the events it is registered for.
struct BlockCCControlData {
  SEL_CCControlHandler mSELCCControlHandler { nullptr };
  CCObject* mTarget { nullptr };
  int mControlEvents { 0 };
};

// The loader of plain nodes and the base of every other loader. Loaders derive from one
// another as their node kinds do; each handles the properties of its own kind and passes the
// rest to its base. A game loader derives from the loader of its node kind and overrides
// createCCNode (and has a static loader()).
//
// Values reach the handlers absolute: positions and sizes converted by their types against the
// parent's size, scales and font sizes multiplied by the resolution scale where the layout
// asks, paths prefixed with the root path, selectors resolved.
//
// A name the kind does not know becomes a custom property when its type is Integer, Float,
// Check or String; other unknown names are logged and ignored.
class CCNodeLoader : public CCObject {
 public:
  static CCNodeLoader* loader();

  // Makes the node (through createCCNode); the reader calls it.
  virtual CCNode* loadCCNode(CCNode* parent, CCBReader* reader);
  // Applies one node record's properties in file order; the reader calls it.
  virtual void parseProperties(CCNode* node, CCNode* parent, CCBReader* reader, const engine::CCBNodeRecord& record);
  // A new autoreleased node of the loader's kind.
  virtual CCNode* createCCNode(CCNode* parent, CCBReader* reader);

 protected:
  virtual void onHandlePropTypePosition(CCNode* node, CCNode* parent, const char* propertyName, CCPoint position,
                                        CCBReader* reader);
  virtual void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propertyName, CCSize size,
                                    CCBReader* reader);
  virtual void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propertyName, CCPoint point,
                                     CCBReader* reader);
  virtual void onHandlePropTypePointLock(CCNode* node, CCNode* parent, const char* propertyName, CCPoint point,
                                         CCBReader* reader);
  virtual void onHandlePropTypeScaleLock(CCNode* node, CCNode* parent, const char* propertyName, CCPoint scale,
                                         CCBReader* reader);
  virtual void onHandlePropTypeFloatXY(CCNode* node, CCNode* parent, const char* propertyName, CCPoint value,
                                       CCBReader* reader);
  virtual void onHandlePropTypeDegrees(CCNode* node, CCNode* parent, const char* propertyName, float degrees,
                                       CCBReader* reader);
  virtual void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propertyName, float value,
                                     CCBReader* reader);
  virtual void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propertyName, float value,
                                          CCBReader* reader);
  virtual void onHandlePropTypeFloatVar(CCNode* node, CCNode* parent, const char* propertyName, float value,
                                        float variance, CCBReader* reader);
  virtual void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* propertyName, int value,
                                       CCBReader* reader);
  virtual void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propertyName, int value,
                                              CCBReader* reader);
  virtual void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                                     CCBReader* reader);
  // The frame is null when the layout names none.
  virtual void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propertyName,
                                           CCSpriteFrame* frame, CCBReader* reader);
  virtual void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* propertyName, CCTexture2D* texture,
                                       CCBReader* reader);
  virtual void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                                    CCBReader* reader);
  virtual void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                                      CCBReader* reader);
  virtual void onHandlePropTypeColor4FVar(CCNode* node, CCNode* parent, const char* propertyName,
                                          const ccColor4F& color, const ccColor4F& variance, CCBReader* reader);
  virtual void onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* propertyName, bool flipX, bool flipY,
                                    CCBReader* reader);
  virtual void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName,
                                         ccBlendFunc blendFunc, CCBReader* reader);
  virtual void onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* propertyName, const char* fntFile,
                                       CCBReader* reader);
  virtual void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propertyName, const char* value,
                                      CCBReader* reader);
  virtual void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propertyName, const char* text,
                                    CCBReader* reader);
  virtual void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propertyName, const char* fontTTF,
                                       CCBReader* reader);
  // The block is null when no handler was found for the selector.
  virtual void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* propertyName, BlockData* block,
                                     CCBReader* reader);
  virtual void onHandlePropTypeBlockCCControl(CCNode* node, CCNode* parent, const char* propertyName,
                                              BlockCCControlData* block, CCBReader* reader);
  // File and animation names, each cut to its last path component.
  virtual void onHandlePropTypeAnimation(CCNode* node, CCNode* parent, const char* propertyName, const char* file,
                                         const char* animation, CCBReader* reader);
  // The sub-file's root, or null when it could not be read.
  virtual void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propertyName, CCNode* fileNode,
                                       CCBReader* reader);

  // Logs a property that the kind does not know and that cannot be a custom property.
  void ignoreProperty(CCNode* node, const char* propertyName, const char* typeName);

 private:
  void applyProperty(CCNode* node, CCNode* parent, CCBReader* reader, const engine::CCBPropertyRecord& property);
  void recordBaseValue(CCNode* node, CCBReader* reader, const engine::CCBPropertyRecord& property);
  BlockData* resolveBlock(CCBReader* reader, const std::string& selector, int target, BlockData& out);
  BlockCCControlData* resolveControl(CCBReader* reader, const std::string& selector, int target, int events,
                                     BlockCCControlData& out);
};
