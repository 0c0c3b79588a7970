// @file The node loader: makes plain nodes and applies the properties every kind shares.
#include "engine/layout/CCNodeLoader.h"

#include <cstring>

#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBCoordinates.h"
#include "engine/layout/CCBFile.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBKeyframeValue.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CachedCast.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/scene/CCNode.h"

namespace {

// Turns a decoded node record into a live node. A loader creates the node, then walks the record's
// properties, filters them by platform and by the custom property rules, and passes each value,
// converted by its type, to a virtual handler. The handler compares the name with those its node
// kind knows; a derived loader's override runs first and can fall back to the handlers here. For
// animated properties the raw value is also stored with the animation manager, before the value is
// applied. The loader keeps no state between calls: node, parent and reader are passed along as
// arguments.
std::string lastPathComponent(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Maps the layout's target type to the object that receives the callback. Any type other than
// document root or owner gives null, and resolveBlock and resolveControl then return null without
// asking a resolver or logging.
CCObject* targetObject(CCBReader* reader, int targetType) {
  if (targetType == kCCBTargetTypeDocumentRoot) return reader->getAnimationManager()->getRootNode();
  if (targetType == kCCBTargetTypeOwner) return reader->getOwner();
  return nullptr;
}

// The target's own resolver first, then the reader-wide one; a name no one knows is logged.
template <class Handler>
Handler resolveSelector(CCBReader* reader, CCObject* target, const std::string& selector,
                        Handler (CCBSelectorResolver::*ask)(CCObject*, const char*), const char* what) {
  // The pointer to member selects which question a resolver is asked, so menu items and controls
  // share one search order, and Handler follows from its return type.
  Handler handler = nullptr;
  if (auto* resolver = dynamic_cast<CCBSelectorResolver*>(target)) handler = (resolver->*ask)(target, selector.c_str());
  // The reader-wide resolver is asked only when the target is no resolver or returned null. It is
  // given the same target, which is a different object from itself.
  if (!handler && reader->getCCBSelectorResolver()) {
    handler = (reader->getCCBSelectorResolver()->*ask)(target, selector.c_str());
  }
  if (!handler) CCLog("CCBReader: no %s handler for \"%s\"; skipped", what, selector.c_str());
  return handler;
}

// Scripting documents collect callbacks for the script instead of resolving them.
void collectScriptCallback(CCBReader* reader, CCNode* node, const std::string& selector, int64_t targetType,
                           unsigned int events) {
  // An empty selector means that no callback was set. A target type other than the two below is
  // dropped without a log line.
  if (selector.empty()) return;
  if (targetType == kCCBTargetTypeDocumentRoot) {
    // These three calls belong together: each callback adds one node, one name and one event mask.
    // Skipping one of them would put the collected entries out of step.
    reader->getAnimationManager()->addDocumentCallbackNode(node);
    reader->getAnimationManager()->addDocumentCallbackName(selector);
    reader->getAnimationManager()->addDocumentCallbackControlEvents(events);
  } else if (targetType == kCCBTargetTypeOwner) {
    reader->addOwnerCallback(selector, node, events);
  }
}

}  // namespace

// The reference from new goes to the autorelease pool, so whoever keeps the loader beyond the
// pool's next drain must retain it.
CCNodeLoader* CCNodeLoader::loader() {
  auto* loader = new CCNodeLoader();
  loader->autorelease();
  return loader;
}

// Creation goes through the virtual createCCNode, so a derived loader changes the node's class
// without overriding this entry point.
CCNode* CCNodeLoader::loadCCNode(CCNode* parent, CCBReader* reader) {
  return createCCNode(parent, reader);
}

CCNode* CCNodeLoader::createCCNode(CCNode* /*parent*/, CCBReader* /*reader*/) {
  return CCNode::create();
}

// The animation manager's root node must be set before this runs for the document root. Otherwise
// the comparison below fails and the root's custom properties are not declared.
void CCNodeLoader::parseProperties(CCNode* node, CCNode* parent, CCBReader* reader,
                                   const engine::CCBNodeRecord& record) {
  CCNode* documentRoot = reader->getAnimationManager()->getRootNode();
  auto* placeholder = engine::cachedCast<CCBFile>(node);
  // Base values are kept only for animated properties, and a node with no animation entry has
  // none: asked once for the node rather than once for each property.
  const bool animated = reader->getAnimationManager()->hasNodeAnimations(node);
  for (const auto& property : record.properties) {
    const std::string& name = reader->stringAt(property.name);
    // Desktop-only values (platform 2) are decoded but not applied.
    bool apply = property.platform == kCCBPlatformAll || property.platform == kCCBPlatformIOS;
    // This comes before the platform result is used, so a desktop-only extra property on the root
    // is still declared although its value is not applied.
    if (property.extra && node == documentRoot) reader->declareCustomProperty(node, name);
    // A placeholder overrides only the custom properties its sub-file declares.
    if (property.extra && placeholder && placeholder->getCCBFileNode() &&
        !reader->isCustomPropertyDeclared(placeholder->getCCBFileNode(), name)) {
      // If the sub-file declares "speed", an override of "speed" is applied and one of "sped" is
      // skipped. While the placeholder holds no file node this branch is not taken, so the outcome
      // depends on what earlier properties have set.
      apply = false;
    }
    if (!apply) continue;
    if (animated) recordBaseValue(node, reader, property);
    applyProperty(node, parent, reader, property);
  }
}

// Stores one animated property's value with the animation manager. It reads the record and not the
// node, so positions and scales keep the layout's own numbers, while applyProperty passes on
// converted ones.
void CCNodeLoader::recordBaseValue(CCNode* node, CCBReader* reader, const engine::CCBPropertyRecord& property) {
  CCBAnimationManager* manager = reader->getAnimationManager();
  const char* name = reader->stringAt(property.name).c_str();
  // The caller knows only that something on this node is animated; this asks about the one
  // property.
  if (!manager->isAnimated(node, name)) return;
  const engine::CCBPropertyValue& v = property.value;
  CCObject* value = nullptr;
  switch (property.type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeScaleLock:
      // The type goes along with the two numbers because they have no fixed unit without it.
      value = engine::CCBKeyframeValue::makeTypedPoint(v.floats[0], v.floats[1], static_cast<int>(v.ints[0]));
      break;
    case kCCBPropTypeDegrees: value = CCBValue::create(v.floats[0]); break;
    case kCCBPropTypeCheck: value = CCBValue::create(v.bytes[0] != 0); break;
    case kCCBPropTypeByte: value = CCBValue::create(v.bytes[0]); break;
    case kCCBPropTypeColor3:
      value = engine::CCBKeyframeValue::makeColor(ccc3(v.bytes[0], v.bytes[1], v.bytes[2]));
      break;
    case kCCBPropTypeSpriteFrame:
      // applyProperty asks the reader for the same frame again. When the layout names no frame,
      // null is recorded as the base value.
      value = reader->loadSpriteFrame(reader->stringAt(v.strings[0]), reader->stringAt(v.strings[1]));
      break;
    // Types not listed return here, before setBaseValue, so no null base value is recorded for
    // them.
    default: return;
  }
  manager->setBaseValue(value, node, name);
}

// Converts one value and calls the handler for its type. The value's floats, ints, bytes and
// strings are separate arrays, and each case relies on the decoder having filled the slots it
// reads. A new property type therefore needs a case here that agrees with its decoding, and a
// handler.
void CCNodeLoader::applyProperty(CCNode* node, CCNode* parent, CCBReader* reader,
                                 const engine::CCBPropertyRecord& property) {
  const char* name = reader->stringAt(property.name).c_str();
  const engine::CCBPropertyValue& v = property.value;
  // The auto return type drops any reference, so this yields a copy. A c_str() taken from it lives
  // until the handler call ends; a handler that keeps the text must copy it.
  auto text = [&](int i) { return reader->stringAt(v.strings[i]); };
  const float resolution = CCBReader::getResolutionScale();
  // Only positions and sizes need the container: asked for those alone.
  auto container = [&]() { return reader->getContainerSize(parent); };
  const std::string& root = reader->getCCBRootPath();

  switch (property.type) {
    // The two floats are the raw pair and ints[0] is their type. Only the converted result reaches
    // the handler, so a parent resized later does not make this value follow.
    case kCCBPropTypePosition:
      return onHandlePropTypePosition(
          node, parent, name,
          engine::CCBCoordinates::absolutePosition(CCPoint(v.floats[0], v.floats[1]), static_cast<int>(v.ints[0]),
                                                   container(), resolution),
          reader);
    case kCCBPropTypeSize:
      return onHandlePropTypeSize(
          node, parent, name,
          engine::CCBCoordinates::absoluteSize(CCSize(v.floats[0], v.floats[1]), static_cast<int>(v.ints[0]),
                                               container(), resolution),
          reader);
    case kCCBPropTypePoint: return onHandlePropTypePoint(node, parent, name, CCPoint(v.floats[0], v.floats[1]), reader);
    case kCCBPropTypePointLock:
      return onHandlePropTypePointLock(node, parent, name, CCPoint(v.floats[0], v.floats[1]), reader);
    case kCCBPropTypeScaleLock: {
      // One type serves both axes, so x and y are converted by the same rule.
      int type = static_cast<int>(v.ints[0]);
      CCPoint scale(engine::CCBCoordinates::absoluteScale(v.floats[0], type, resolution),
                    engine::CCBCoordinates::absoluteScale(v.floats[1], type, resolution));
      return onHandlePropTypeScaleLock(node, parent, name, scale, reader);
    }
    case kCCBPropTypeDegrees: return onHandlePropTypeDegrees(node, parent, name, v.floats[0], reader);
    case kCCBPropTypeInteger: return onHandlePropTypeInteger(node, parent, name, static_cast<int>(v.ints[0]), reader);
    case kCCBPropTypeFloat: return onHandlePropTypeFloat(node, parent, name, v.floats[0], reader);
    case kCCBPropTypeFloatVar: return onHandlePropTypeFloatVar(node, parent, name, v.floats[0], v.floats[1], reader);
    // Any byte other than zero counts as true, so 2 gives true as well as 1.
    case kCCBPropTypeCheck: return onHandlePropTypeCheck(node, parent, name, v.bytes[0] != 0, reader);
    case kCCBPropTypeSpriteFrame:
      return onHandlePropTypeSpriteFrame(node, parent, name, reader->loadSpriteFrame(text(0), text(1)), reader);
    case kCCBPropTypeTexture: return onHandlePropTypeTexture(node, parent, name, reader->loadTexture(text(0)), reader);
    case kCCBPropTypeByte: return onHandlePropTypeByte(node, parent, name, v.bytes[0], reader);
    case kCCBPropTypeColor3: return onHandlePropTypeColor3(node, parent, name, ccc3(v.bytes[0], v.bytes[1], v.bytes[2]), reader);
    case kCCBPropTypeColor4FVar:
      // The first four floats are the color and the next four its variance.
      return onHandlePropTypeColor4FVar(node, parent, name, ccc4f(v.floats[0], v.floats[1], v.floats[2], v.floats[3]),
                                        ccc4f(v.floats[4], v.floats[5], v.floats[6], v.floats[7]), reader);
    case kCCBPropTypeFlip: return onHandlePropTypeFlip(node, parent, name, v.bytes[0] != 0, v.bytes[1] != 0, reader);
    case kCCBPropTypeBlendmode: {
      ccBlendFunc blend;
      // The stored integers are used directly as OpenGL blend factors, with no translation or
      // range check.
      blend.src = static_cast<GLenum>(v.ints[0]);
      blend.dst = static_cast<GLenum>(v.ints[1]);
      return onHandlePropTypeBlendFunc(node, parent, name, blend, reader);
    }
    case kCCBPropTypeFntFile: {
      // An empty name stays empty instead of turning into the bare root path. Otherwise the
      // strings are simply joined: "ui/" and "a.fnt" give "ui/a.fnt", so a root path that is not
      // empty needs its own trailing slash.
      std::string file = text(0).empty() ? std::string() : root + text(0);
      return onHandlePropTypeFntFile(node, parent, name, file.c_str(), reader);
    }
    case kCCBPropTypeText: return onHandlePropTypeText(node, parent, name, text(0).c_str(), reader);
    // Unlike the bitmap font file above, this name is passed on without the root path.
    case kCCBPropTypeFontTTF: return onHandlePropTypeFontTTF(node, parent, name, text(0).c_str(), reader);
    case kCCBPropTypeIntegerLabeled:
      return onHandlePropTypeIntegerLabeled(node, parent, name, static_cast<int>(v.ints[0]), reader);
    case kCCBPropTypeBlock: {
      // The block lives on this stack frame, and resolved either points to it or stays null. A
      // handler must copy the fields it needs and not keep the pointer.
      BlockData block;
      BlockData* resolved = nullptr;
      if (!reader->isJSControlled()) {
        resolved = resolveBlock(reader, text(0), static_cast<int>(v.ints[1]), block);
      } else {
        // Menu items count as touch-down for the script.
        collectScriptCallback(reader, node, text(0), v.ints[1], CCControlEventTouchDown);
      }
      // For script-controlled documents resolved is still null here, so the handler sees the same
      // thing as for a selector that was not found.
      return onHandlePropTypeBlock(node, parent, name, resolved, reader);
    }
    case kCCBPropTypeAnimation:
      // A path such as "anim/hero.plist" becomes "hero.plist". A name without a slash is kept
      // whole, and one that ends in a slash becomes empty.
      return onHandlePropTypeAnimation(node, parent, name, lastPathComponent(text(0)).c_str(),
                                       lastPathComponent(text(1)).c_str(), reader);
    case kCCBPropTypeCCBFile: {
      // The sub-file is read in the middle of this node's properties, and it is given the
      // placeholder's parent, not the placeholder. An empty name reads nothing and passes null.
      CCNode* fileNode = text(0).empty() ? nullptr : reader->readSubFile(text(0), parent);
      return onHandlePropTypeCCBFile(node, parent, name, fileNode, reader);
    }
    case kCCBPropTypeString: return onHandlePropTypeString(node, parent, name, text(0).c_str(), reader);
    case kCCBPropTypeBlockCCControl: {
      BlockCCControlData block;
      BlockCCControlData* resolved = nullptr;
      // Both branches need the events: the resolved block carries them as an int, the script's
      // list as an unsigned mask.
      int events = static_cast<int>(v.ints[2]);
      if (!reader->isJSControlled()) {
        resolved = resolveControl(reader, text(0), static_cast<int>(v.ints[1]), events, block);
      } else {
        collectScriptCallback(reader, node, text(0), v.ints[1], static_cast<unsigned int>(events));
      }
      return onHandlePropTypeBlockCCControl(node, parent, name, resolved, reader);
    }
    case kCCBPropTypeFloatScale: {
      float value = engine::CCBCoordinates::absoluteScale(v.floats[0], static_cast<int>(v.ints[0]), resolution);
      return onHandlePropTypeFloatScale(node, parent, name, value, reader);
    }
    case kCCBPropTypeFloatXY: return onHandlePropTypeFloatXY(node, parent, name, CCPoint(v.floats[0], v.floats[1]), reader);
    // A type without a case is dropped silently: no handler runs and nothing is logged.
    default: return;
  }
}

// Fills the caller's block and returns its address only when a handler was found. After a failed
// search the target may already be set while the handler is null, so callers must go by the
// returned pointer and not by the block's contents.
BlockData* CCNodeLoader::resolveBlock(CCBReader* reader, const std::string& selector, int targetType, BlockData& out) {
  CCObject* target = targetObject(reader, targetType);
  if (!target || selector.empty()) return nullptr;
  out.mSELMenuHandler =
      resolveSelector(reader, target, selector, &CCBSelectorResolver::onResolveCCBCCMenuItemSelector, "menu item");
  out.mTarget = target;
  return out.mSELMenuHandler ? &out : nullptr;
}

// Follows the same contract as resolveBlock and also stores the events unchanged. Nothing is
// registered with a control here; that is left to the handler that receives the block.
BlockCCControlData* CCNodeLoader::resolveControl(CCBReader* reader, const std::string& selector, int targetType,
                                                 int events, BlockCCControlData& out) {
  CCObject* target = targetObject(reader, targetType);
  if (!target || selector.empty()) return nullptr;
  out.mSELCCControlHandler =
      resolveSelector(reader, target, selector, &CCBSelectorResolver::onResolveCCBCCControlSelector, "control");
  out.mTarget = target;
  out.mControlEvents = events;
  return out.mSELCCControlHandler ? &out : nullptr;
}

// Only writes a log line. The node stays as it was and loading goes on with the next property.
void CCNodeLoader::ignoreProperty(CCNode* /*node*/, const char* propertyName, const char* typeName) {
  CCLog("CCBReader: unknown property \"%s\" (%s) ignored", propertyName, typeName);
}

// ---- the properties of every node ----

void CCNodeLoader::onHandlePropTypePosition(CCNode* node, CCNode*, const char* name, CCPoint position, CCBReader*) {
  // Names are compared in full and by case, so "Position" would be logged as unknown. Returning
  // the void call ends the handler before the log line.
  if (std::strcmp(name, "position") == 0) return node->setPosition(position);
  ignoreProperty(node, name, "Position");
}

void CCNodeLoader::onHandlePropTypeSize(CCNode* node, CCNode*, const char* name, CCSize size, CCBReader*) {
  if (std::strcmp(name, "contentSize") == 0) return node->setContentSize(size);
  ignoreProperty(node, name, "Size");
}

void CCNodeLoader::onHandlePropTypePoint(CCNode* node, CCNode*, const char* name, CCPoint point, CCBReader*) {
  if (std::strcmp(name, "anchorPoint") == 0) return node->setAnchorPoint(point);
  ignoreProperty(node, name, "Point");
}

// A plain node has no property of this type, so whatever name arrives is logged. Derived loaders
// that pass on a name they do not know end up here.
void CCNodeLoader::onHandlePropTypePointLock(CCNode* node, CCNode*, const char* name, CCPoint, CCBReader*) {
  ignoreProperty(node, name, "PointLock");
}

void CCNodeLoader::onHandlePropTypeScaleLock(CCNode* node, CCNode*, const char* name, CCPoint scale, CCBReader*) {
  if (std::strcmp(name, "scale") == 0) {
    // The layout may give the axes different factors, so each is set on its own.
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    return;
  }
  ignoreProperty(node, name, "ScaleLock");
}

void CCNodeLoader::onHandlePropTypeFloatXY(CCNode* node, CCNode*, const char* name, CCPoint value, CCBReader*) {
  if (std::strcmp(name, "skew") == 0) {
    // The point only carries two numbers here; no unit or resolution conversion was applied to
    // them.
    node->setSkewX(value.x);
    node->setSkewY(value.y);
    return;
  }
  ignoreProperty(node, name, "FloatXY");
}

void CCNodeLoader::onHandlePropTypeDegrees(CCNode* node, CCNode*, const char* name, float degrees, CCBReader*) {
  // Angles arrive exactly as the layout stores them, without resolution scaling.
  if (std::strcmp(name, "rotation") == 0) return node->setRotation(degrees);
  if (std::strcmp(name, "rotationX") == 0) return node->setRotationX(degrees);
  if (std::strcmp(name, "rotationY") == 0) return node->setRotationY(degrees);
  ignoreProperty(node, name, "Degrees");
}

void CCNodeLoader::onHandlePropTypeFloat(CCNode*, CCNode*, const char* name, float value, CCBReader* reader) {
  // No float name is known here, so each one becomes a custom property held through the reader,
  // not set on the node. A misspelt name is therefore not logged but ends up among the custom
  // properties.
  reader->addCustomProperty(name, CCBValue::create(value));
}

void CCNodeLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode*, const char* name, float, CCBReader*) {
  // Unlike a Float, an unknown FloatScale is logged and does not become a custom property.
  ignoreProperty(node, name, "FloatScale");
}

void CCNodeLoader::onHandlePropTypeFloatVar(CCNode* node, CCNode*, const char* name, float, float, CCBReader*) {
  ignoreProperty(node, name, "FloatVar");
}

void CCNodeLoader::onHandlePropTypeInteger(CCNode* node, CCNode*, const char* name, int value, CCBReader* reader) {
  // The built-in name is tested first, so a custom property called "tag" would set the node's tag
  // and never reach the reader.
  if (std::strcmp(name, "tag") == 0) return node->setTag(value);
  reader->addCustomProperty(name, CCBValue::create(value));
}

void CCNodeLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode*, const char* name, int, CCBReader*) {
  ignoreProperty(node, name, "IntegerLabeled");
}

void CCNodeLoader::onHandlePropTypeCheck(CCNode* node, CCNode*, const char* name, bool value, CCBReader* reader) {
  // For a menu item, CCMenuItemLoader takes "isEnabled" itself and passes names such as "visible"
  // on to this handler.
  if (std::strcmp(name, "visible") == 0) return node->setVisible(value);
  if (std::strcmp(name, "ignoreAnchorPointForPosition") == 0) return node->ignoreAnchorPointForPosition(value);
  reader->addCustomProperty(name, CCBValue::create(value));
}

void CCNodeLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode*, const char* name, CCSpriteFrame*, CCBReader*) {
  // The reader was asked for the frame before this call, so an unknown name costs the lookup all
  // the same.
  ignoreProperty(node, name, "SpriteFrame");
}

void CCNodeLoader::onHandlePropTypeTexture(CCNode* node, CCNode*, const char* name, CCTexture2D*, CCBReader*) {
  ignoreProperty(node, name, "Texture");
}

void CCNodeLoader::onHandlePropTypeByte(CCNode* node, CCNode*, const char* name, unsigned char, CCBReader*) {
  ignoreProperty(node, name, "Byte");
}

void CCNodeLoader::onHandlePropTypeColor3(CCNode* node, CCNode*, const char* name, ccColor3B, CCBReader*) {
  ignoreProperty(node, name, "Color3");
}

void CCNodeLoader::onHandlePropTypeColor4FVar(CCNode* node, CCNode*, const char* name, const ccColor4F&,
                                              const ccColor4F&, CCBReader*) {
  ignoreProperty(node, name, "Color4FVar");
}

void CCNodeLoader::onHandlePropTypeFlip(CCNode* node, CCNode*, const char* name, bool, bool, CCBReader*) {
  ignoreProperty(node, name, "Flip");
}

void CCNodeLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode*, const char* name, ccBlendFunc, CCBReader*) {
  ignoreProperty(node, name, "Blendmode");
}

void CCNodeLoader::onHandlePropTypeFntFile(CCNode* node, CCNode*, const char* name, const char*, CCBReader*) {
  ignoreProperty(node, name, "FntFile");
}

void CCNodeLoader::onHandlePropTypeString(CCNode*, CCNode*, const char* name, const char* value, CCBReader* reader) {
  // String values become custom properties, while Text values with an unknown name are only
  // logged, although both arrive as plain character pointers.
  reader->addCustomProperty(name, CCBValue::create(value));
}

void CCNodeLoader::onHandlePropTypeText(CCNode* node, CCNode*, const char* name, const char*, CCBReader*) {
  ignoreProperty(node, name, "Text");
}

void CCNodeLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode*, const char* name, const char*, CCBReader*) {
  ignoreProperty(node, name, "FontTTF");
}

void CCNodeLoader::onHandlePropTypeBlock(CCNode* node, CCNode*, const char* name, BlockData*, CCBReader*) {
  // The name is logged whether or not the selector was resolved. CCMenuItemLoader avoids this for
  // "block" by returning before it calls the base.
  ignoreProperty(node, name, "Block");
}

void CCNodeLoader::onHandlePropTypeBlockCCControl(CCNode* node, CCNode*, const char* name, BlockCCControlData*,
                                                  CCBReader*) {
  ignoreProperty(node, name, "BlockCCControl");
}

void CCNodeLoader::onHandlePropTypeAnimation(CCNode* node, CCNode*, const char* name, const char*, const char*,
                                             CCBReader*) {
  ignoreProperty(node, name, "Animation");
}

void CCNodeLoader::onHandlePropTypeCCBFile(CCNode* node, CCNode*, const char* name, CCNode*, CCBReader*) {
  // The sub-file has already been read by now, but its root is not attached to anything here.
  ignoreProperty(node, name, "CCBFile");
}
