// @file The colour, opacity and blend-function properties, added over the loader of a kind that has them.
#pragma once

#include <cstring>

#include "engine/scene/CCBlendProtocol.h"
#include "engine/scene/CCNode.h"

class CCBReader;

namespace engine {

// `color` (Color3), `opacity` (Byte) and `blendFunc` (Blendmode) of sprites, labels and
// colour layers; other names go on to the base loader.
template <class Base>
class RGBAPropertiesLoader : public Base {
 protected:
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, ccColor3B color,
                              CCBReader* reader) override {
    if (std::strcmp(name, "color") == 0) return node->setColor(color);
    Base::onHandlePropTypeColor3(node, parent, name, color, reader);
  }
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                            CCBReader* reader) override {
    if (std::strcmp(name, "opacity") == 0) return node->setOpacity(value);
    Base::onHandlePropTypeByte(node, parent, name, value, reader);
  }
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name, ccBlendFunc blendFunc,
                                 CCBReader* reader) override {
    auto* blending = dynamic_cast<CCBlendProtocol*>(node);
    if (blending && std::strcmp(name, "blendFunc") == 0) return blending->setBlendFunc(blendFunc);
    Base::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
  }
};

}  // namespace engine
