// @file Loader of the control base.
#include "engine/layout/CCControlLoader.h"

#include <cstring>

#include "engine/ui/CCControl.h"

// Creates plain controls and applies their two switches and their callback. Each handler casts the
// node, compares the property name and either applies the value or passes the call on to
// CCNodeLoader, so derived loaders can end their own handlers by calling these.
CCControlLoader* CCControlLoader::loader() {
  auto* loader = new CCControlLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCControlLoader::createCCNode(CCNode*, CCBReader*) { return CCControl::create(); }

void CCControlLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                            CCBReader* reader) {
  auto* control = dynamic_cast<CCControl*>(node);
  if (control && std::strcmp(name, "enabled") == 0) return control->setEnabled(value);
  if (control && std::strcmp(name, "selected") == 0) return control->setSelected(value);
  CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CCControlLoader::onHandlePropTypeBlockCCControl(CCNode* node, CCNode* parent, const char* name,
                                                     BlockCCControlData* block, CCBReader* reader) {
  auto* control = dynamic_cast<CCControl*>(node);
  if (control && std::strcmp(name, "ccControl") == 0) {
    // Without callback data nothing is registered, yet the name still counts as handled and does
    // not reach CCNodeLoader.
    if (block) {
      // Adds a target for the stored events; the event number is cast without a range check.
      control->addTargetWithActionForControlEvents(block->mTarget, block->mSELCCControlHandler,
                                                   static_cast<CCControlEvent>(block->mControlEvents));
    }
    return;
  }
  CCNodeLoader::onHandlePropTypeBlockCCControl(node, parent, name, block, reader);
}
