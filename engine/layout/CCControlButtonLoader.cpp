// @file Loader of control buttons.
#include "engine/layout/CCControlButtonLoader.h"

#include <cstring>
#include <string>

#include "engine/base/CCString.h"
#include "engine/ui/CCControlButton.h"

namespace {

// "title|2" with base "title" gives the highlighted state; 0 when the name is not of that base.
CCControlState stateOf(const char* name, const char* base) {
  size_t length = std::strlen(base);
  // The bar must follow the base at once, which keeps bases that start alike apart: "titleTTF|1"
  // tested against "title" has 'T' in that place and gives 0. The end check turns away longer
  // suffixes such as "title|12".
  if (std::strncmp(name, base, length) != 0 || name[length] != '|' || name[length + 2] != '\0') return 0;
  // Zero means "no match" to the callers, so a state handled here must have a nonzero value.
  switch (name[length + 1]) {
    case '1': return CCControlStateNormal;
    case '2': return CCControlStateHighlighted;
    case '3': return CCControlStateDisabled;
    default: return 0;
  }
}

}  // namespace

CCControlButtonLoader* CCControlButtonLoader::loader() {
  auto* loader = new CCControlButtonLoader();
  loader->autorelease();
  return loader;
}

// The handlers below cast the node to CCControlButton, so a subclass that overrides this must
// still create one for them to take effect.
CCNode* CCControlButtonLoader::createCCNode(CCNode*, CCBReader*) { return CCControlButton::create(); }

void CCControlButtonLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                                  CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // Returning the void call ends the handler, so the base loader does not see a property already
  // applied.
  if (button && std::strcmp(name, "zoomOnTouchDown") == 0) return button->setZoomOnTouchDown(value);
  CCControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCControlButtonLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* value,
                                                   CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // The state is 0 for a node that is not a button as well as for a name of another base; both
  // cases go on to the base loader. "title|2" sets the highlighted title and stops here.
  if (CCControlState state = button ? stateOf(name, "title") : 0) {
    return button->setTitleForState(CCString::create(value), state);
  }
  CCControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void CCControlButtonLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name,
                                                    const char* fontTTF, CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // The font name and the font size share a prefix, but "titleTTFSize|1" does not match
  // "titleTTF", since 'S' stands where the bar should be.
  if (CCControlState state = button ? stateOf(name, "titleTTF") : 0) return button->setTitleTTFForState(fontTTF, state);
  CCControlLoader::onHandlePropTypeFontTTF(node, parent, name, fontTTF, reader);
}

void CCControlButtonLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                       CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // The title's font size comes in as a float-scale property and is passed on unchanged:
  // "titleTTFSize|3" with 24 sets size 24 for the disabled state.
  if (CCControlState state = button ? stateOf(name, "titleTTFSize") : 0) {
    return button->setTitleTTFSizeForState(value, state);
  }
  CCControlLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void CCControlButtonLoader::onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* name, CCPoint point,
                                                  CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // Applies to the button as a whole, so the name carries no state suffix and is compared in full.
  if (button && std::strcmp(name, "labelAnchorPoint") == 0) return button->setLabelAnchorPoint(point);
  CCControlLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

void CCControlButtonLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, CCSize size,
                                                 CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // The name is matched with a single "r", unlike the setter. Changing the literal would send the
  // layout's property to the base loader instead.
  if (button && std::strcmp(name, "preferedSize") == 0) return button->setPreferredSize(size);
  CCControlLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCControlButtonLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                        CCSpriteFrame* frame, CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  if (CCControlState state = button ? stateOf(name, "backgroundSpriteFrame") : 0) {
    // A null frame leaves the background of that state as it was. The return stays outside the
    // test, so the name still counts as handled and is not offered to the base loader.
    if (frame) button->setBackgroundSpriteFrameForState(frame, state);
    return;
  }
  CCControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void CCControlButtonLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, ccColor3B color,
                                                   CCBReader* reader) {
  auto* button = dynamic_cast<CCControlButton*>(node);
  // Uses the same suffix rule as the titles: "titleColor|1" colours the normal state only, and a
  // plain "titleColor" falls through to the base loader.
  if (CCControlState state = button ? stateOf(name, "titleColor") : 0) {
    return button->setTitleColorForState(color, state);
  }
  CCControlLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}
