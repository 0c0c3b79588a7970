// @file Loader of bitmap-font labels.
#include "engine/layout/CCLabelBMFontLoader.h"

#include <cstring>

#include "engine/scene/CCLabelBMFont.h"

// Creates bitmap-font labels and applies their font file and text, passing other names of those
// property types to CCNodeLoader. Colour, opacity and blend function come from the
// RGBAPropertiesLoader base.
CCLabelBMFontLoader* CCLabelBMFontLoader::loader() {
  auto* loader = new CCLabelBMFontLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCLabelBMFontLoader::createCCNode(CCNode*, CCBReader*) { return CCLabelBMFont::create(); }

void CCLabelBMFontLoader::onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* name, const char* fntFile,
                                                  CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelBMFont*>(node);
  if (label && std::strcmp(name, "fntFile") == 0) return label->setFntFile(fntFile);
  // Names CCNodeLoader directly and so passes over RGBAPropertiesLoader; a handler for this
  // property type added there would not be reached from here.
  CCNodeLoader::onHandlePropTypeFntFile(node, parent, name, fntFile, reader);
}

void CCLabelBMFontLoader::onHandlePropTypeText(CCNode* node, CCNode* parent, const char* name, const char* text,
                                               CCBReader* reader) {
  auto* label = dynamic_cast<CCLabelBMFont*>(node);
  if (label && std::strcmp(name, "string") == 0) return label->setString(text);
  CCNodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}
