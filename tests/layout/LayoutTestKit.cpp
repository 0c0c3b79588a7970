// @file Test doubles for layout reads.
#include "tests/layout/LayoutTestKit.h"

#include <typeinfo>

#include "engine/layout/CCBFile.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCLayerGradient.h"
#include "engine/scene/CCMenu.h"
#include "engine/scene/CCMenuItemImage.h"
#include "engine/scene/CCParticleSystemQuad.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCScrollView.h"

namespace layouttest {

namespace {

// Turns what a layout read does into strings and lists that tests can compare. While a reader
// builds nodes, RecordingLayer, made by its loader, notes the members, custom properties, and menu
// and control selectors offered to it, and later the callbacks and completions with their frame
// numbers; RecordingListener notes what reaches the reader-wide assigner, resolver and listener.
// readLayout runs a whole read from builder bytes, and kindOf and childrenOf describe the
// resulting tree. A recorder notes such an offer before answering it, so refused ones appear in
// its events too.
std::string targetName(CCObject* target, CCObject* self) {
  return target == self ? "self" : "other";
}

// std::to_string prints a float with six decimals, so a stored 123.44f comes out as
// "float:123.440002"; expected strings must carry that rounding. Value kinds without a case give
// "other".
std::string valueText(CCBValue* value) {
  switch (value->getType()) {
    case kIntValue: return "int:" + std::to_string(value->getIntValue());
    case kFloatValue: return "float:" + std::to_string(value->getFloatValue());
    case kBoolValue: return std::string("bool:") + (value->getBoolValue() ? "true" : "false");
    case kStringValue: return std::string("string:") + value->getStringValue();
    default: return "other";
  }
}

// Frame counts come from the shared director, so tests compare differences between entries, not
// absolute numbers.
unsigned frameNow() { return CCDirector::sharedDirector()->getTotalFrames(); }

}  // namespace

// ---- RecordingLayer ----

RecordingLayer::~RecordingLayer() {
  // Gives back the reference taken in onAssignCCBMemberVariable. Entries may be null, since
  // reading members[...] for an unknown name inserts one, hence the null-tolerant macro.
  for (auto& member : members) CC_SAFE_RELEASE(member.second);
}

RecordingLayer* RecordingLayer::create() {
  auto* layer = new RecordingLayer();
  layer->init();
  // The caller gets no reference of its own: retain the layer or give it a parent to keep it past
  // the autorelease pool.
  layer->autorelease();
  return layer;
}

SEL_MenuHandler RecordingLayer::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
  events.push_back("menu " + std::string(name) + " " + targetName(target, this));
  return menu_selector(&RecordingLayer::onMenuItem);
}

SEL_CCControlHandler RecordingLayer::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  events.push_back("control " + std::string(name) + " " + targetName(target, this));
  return cccontrol_selector(&RecordingLayer::onControl);
}

SEL_CallFuncN RecordingLayer::onResolveCCBCCCallFuncSelector(CCObject*, const char* name) {
  std::string selector = name;
  if (selector == "onCallback1" || selector == "onCallback1:") return callfuncN_selector(&RecordingLayer::onCallback1);
  if (selector == "onCallback2" || selector == "onCallback2:") return callfuncN_selector(&RecordingLayer::onCallback2);
  // "missing:" is the one name left unresolved, for the case of a callback without a handler;
  // names not matched here fall to onCallbackOther.
  if (selector == "missing:") return nullptr;
  return callfuncN_selector(&RecordingLayer::onCallbackOther);
}

bool RecordingLayer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  events.push_back("member " + targetName(target, this) + ":" + name);
  // The offer is already in events at this point; returning false leaves members untouched.
  for (const auto& refused : refusedMembers) {
    if (refused == name) return false;
  }
  // Retaining first matters when the same node is assigned twice: releasing first could destroy
  // it. For a new name, members[name] starts null and the release does nothing.
  CC_SAFE_RETAIN(node);
  CC_SAFE_RELEASE(members[name]);
  members[name] = node;
  return true;
}

bool RecordingLayer::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  events.push_back("custom " + targetName(target, this) + ":" + name + "=" + valueText(value));
  for (const auto& refused : refusedMembers) {
    if (refused == name) return false;
  }
  return true;
}

void RecordingLayer::completedAnimationSequenceNamed(const char* name) {
  events.push_back(std::string("completed ") + name);
  timeline.emplace_back(std::string("completed ") + name, frameNow());
}

void RecordingLayer::onMenuItem(CCObject* sender) { menuSenders.push_back(sender); }

void RecordingLayer::onControl(CCObject* sender, CCControlEvent event) { controlEvents.emplace_back(sender, event); }

void RecordingLayer::onCallback1(CCNode* node) {
  lastCallbackArgument = node;
  timeline.emplace_back("onCallback1", frameNow());
}

void RecordingLayer::onCallback2(CCNode* node) {
  lastCallbackArgument = node;
  timeline.emplace_back("onCallback2", frameNow());
}

void RecordingLayer::onCallbackOther(CCNode* node) {
  lastCallbackArgument = node;
  timeline.emplace_back("callback", frameNow());
}

// ---- RecordingLayerLoader ----

RecordingLayerLoader* RecordingLayerLoader::loader() {
  auto* loader = new RecordingLayerLoader();
  loader->autorelease();
  return loader;
}

CCNode* RecordingLayerLoader::createCCNode(CCNode* parent, CCBReader* reader) {
  RecordingLayer* layer = RecordingLayer::create();
  // The hook runs after the layer exists but before it is returned, and it receives the parent,
  // not the new layer.
  if (onLoadCCB) onLoadCCB(parent, reader);
  return layer;
}

// ---- RecordingListener ----

bool RecordingListener::onAssignCCBMemberVariable(CCObject*, const char* name, CCNode*) {
  events.push_back(std::string("member ") + name);
  return true;
}

bool RecordingListener::onAssignCCBCustomProperty(CCObject*, const char* name, CCBValue* value) {
  events.push_back(std::string("custom ") + name + "=" + valueText(value));
  return true;
}

// Records the name but supplies no handler, so a menu item gets none from this resolver.
SEL_MenuHandler RecordingListener::onResolveCCBCCMenuItemSelector(CCObject*, const char* name) {
  events.push_back(std::string("menu ") + name);
  return nullptr;
}

SEL_CCControlHandler RecordingListener::onResolveCCBCCControlSelector(CCObject*, const char* name) {
  events.push_back(std::string("control ") + name);
  return nullptr;
}

void RecordingListener::onNodeLoaded(CCNode* node, CCNodeLoader*) {
  // The parent is looked up now because the node may be attached later; the node pointer is not
  // retained.
  loaded.emplace_back(node, node->getParent() != nullptr);
  events.push_back("loaded " + kindOf(node));
}

// ---- helpers ----

CCNodeLoaderLibrary* libraryWith(const std::vector<std::string>& recordingClasses) {
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  for (const auto& name : recordingClasses) library->registerCCNodeLoader(name.c_str(), RecordingLayerLoader::loader());
  return library;
}

CCNode* readLayout(const testsupport::LayoutBuilder& builder, CCObject* owner, CCBMemberVariableAssigner* assigner,
                   CCBSelectorResolver* resolver, CCNodeLoaderListener* listener, CCSize parentSize) {
  std::vector<unsigned char> bytes = builder.bytes();
  auto* reader = new CCBReader(libraryWith({ "TestRootLayer" }), assigner, resolver, listener);
  CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), owner, parentSize);
  reader->release();
  return root;
}

// dynamic_cast also matches base classes, so a derived kind must be tested before its base: a
// RecordingLayer tested after CCLayer would be named "CCLayer". A node of a type not listed gets
// the first listed base that matches, or "CCNode" in the end.
std::string kindOf(CCNode* node) {
  if (!node) return "null";
  if (dynamic_cast<RecordingLayer*>(node)) return "RecordingLayer";
  if (dynamic_cast<CCControlButton*>(node)) return "CCControlButton";
  if (dynamic_cast<CCScrollView*>(node)) return "CCScrollView";
  if (dynamic_cast<CCScale9Sprite*>(node)) return "CCScale9Sprite";
  if (dynamic_cast<CCParticleSystemQuad*>(node)) return "CCParticleSystemQuad";
  if (dynamic_cast<CCLabelTTF*>(node)) return "CCLabelTTF";
  if (dynamic_cast<CCLabelBMFont*>(node)) return "CCLabelBMFont";
  if (dynamic_cast<CCMenuItemImage*>(node)) return "CCMenuItemImage";
  if (dynamic_cast<CCMenu*>(node)) return "CCMenu";
  if (dynamic_cast<CCLayerGradient*>(node)) return "CCLayerGradient";
  if (dynamic_cast<CCLayerColor*>(node)) return "CCLayerColor";
  if (dynamic_cast<CCSprite*>(node)) return "CCSprite";
  if (dynamic_cast<CCBFile*>(node)) return "CCBFile";
  if (dynamic_cast<CCLayer*>(node)) return "CCLayer";
  return "CCNode";
}

std::vector<CCNode*> childrenOf(CCNode* node) {
  std::vector<CCNode*> children;
  // A null node and a null child array both give an empty list.
  if (CCArray* array = node ? node->getChildren() : nullptr) {
    for (CCObject* child : *array) children.push_back(static_cast<CCNode*>(child));
  }
  return children;
}

}  // namespace layouttest
