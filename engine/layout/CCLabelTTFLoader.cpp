// @file Loader of TrueType labels.
#include "engine/layout/CCLabelTTFLoader.h"

#include <cstring>

#include "engine/scene/CCLabelTTF.h"

// Creates TrueType labels and applies text, font, size, dimensions and alignments to them. Each
// handler casts the node and compares the name; whatever it does not recognise goes to
// CCSpriteLoader, which handles the label as a sprite. Since the cast can fail, a node of another
// class also ends up there.
CCLabelTTFLoader* CCLabelTTFLoader::loader() {
  auto* loader = new CCLabelTTFLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCLabelTTFLoader::createCCNode(CCNode*, CCBReader*) { return CCLabelTTF::create(); }

void CCLabelTTFLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                            CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelTTF*>(node);
  if (label && std::strcmp(name, "string") == 0) return label->setString(text);
  CCSpriteLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void CCLabelTTFLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* fontTTF,
                                               CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelTTF*>(node);
  if (label && std::strcmp(name, "fontName") == 0) return label->setFontName(fontTTF);
  CCSpriteLoader::onHandlePropTypeFontTTF(node, parent, name, fontTTF, reader);
}

void CCLabelTTFLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                  CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelTTF*>(node);
  // The font size arrives as a float-scale property and is used as it stands, with no scaling
  // applied here.
  if (label && std::strcmp(name, "fontSize") == 0) return label->setFontSize(value);
  CCSpriteLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, CCSize size,
                                            CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelTTF*>(node);
  if (label && std::strcmp(name, "dimensions") == 0) return label->setDimensions(size);
  CCSpriteLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCLabelTTFLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* name, int value,
                                                      CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelTTF*>(node);
  // The layout stores alignments as plain integers, and only 0, 1 and 2 are cast to the enums. A 3
  // or a -1 is dropped, and the label keeps the alignment it had.
  bool known = value >= 0 && value <= 2;
  if (label && std::strcmp(name, "horizontalAlignment") == 0) {
    if (known) label->setHorizontalAlignment(static_cast<CCTextAlignment>(value));
    // Returns even for a dropped value, because the name was recognised; otherwise CCSpriteLoader
    // would be handed a property that belongs to the label.
    return;
  }
  if (label && std::strcmp(name, "verticalAlignment") == 0) {
    // Shares the range test above, so both alignment enums must keep their valid values within 0
    // to 2.
    if (known) label->setVerticalAlignment(static_cast<CCVerticalTextAlignment>(value));
    return;
  }
  CCSpriteLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}
