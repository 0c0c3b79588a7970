// @file Test doubles for layout reads: a recording part layer and its loader, and reading helpers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/CCNodeLoaderListener.h"
#include "engine/scene/CCLayer.h"
#include "tests/support/LayoutBuilder.h"

class CCBReader;
class CCNodeLoaderLibrary;

namespace layouttest {

// One thing that happened to a recorder, in order: "member root:mName", "custom mInt=3",
// "loaded CCSprite", "menu onItem:", "control onButton: 32", "callback onCallback1", ...
using Events = std::vector<std::string>;

// A layer that answers as a game part does: it takes the members, custom properties,
// selectors and timeline ends offered to it and records them. Members are retained.
class RecordingLayer : public CCLayer,
                       public CCBSelectorResolver,
                       public CCBMemberVariableAssigner,
                       public CCBAnimationManagerDelegate {
 public:
  ~RecordingLayer() override;
  static RecordingLayer* create();

  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void onMenuItem(CCObject* sender);
  void onControl(CCObject* sender, CCControlEvent event);
  void onCallback1(CCNode* node);
  void onCallback2(CCNode* node);
  void onCallbackOther(CCNode* node);

  // Names this recorder refuses (so the reader asks the reader-wide assigner).
  std::vector<std::string> refusedMembers;
  Events events;
  std::map<std::string, CCNode*> members;
  // Frames (director totals) at which callbacks and completions came.
  std::vector<std::pair<std::string, unsigned>> timeline;
  CCNode* lastCallbackArgument { nullptr };
  std::vector<std::pair<CCObject*, CCControlEvent>> controlEvents;
  std::vector<CCObject*> menuSenders;
};

// A loader of RecordingLayer that derives from the layer loader, as game loaders do.
class RecordingLayerLoader : public CCLayerLoader {
 public:
  static RecordingLayerLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
  // Called from createCCNode with the reader (a part's onLoadCCB runs here).
  std::function<void(CCNode*, CCBReader*)> onLoadCCB;
};

// A reader-wide assigner, resolver and listener that records what reaches it.
class RecordingListener : public CCBMemberVariableAssigner, public CCBSelectorResolver, public CCNodeLoaderListener {
 public:
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void onNodeLoaded(CCNode* node, CCNodeLoader* loader) override;

  Events events;
  // Nodes notified, with whether they had a parent then.
  std::vector<std::pair<CCNode*, bool>> loaded;
};

// Reads builder bytes with a library of the standard loaders plus "TestRootLayer" (and
// any other names given) as RecordingLayer. Null on failure.
CCNode* readLayout(const testsupport::LayoutBuilder& builder, CCObject* owner = nullptr,
                   CCBMemberVariableAssigner* assigner = nullptr, CCBSelectorResolver* resolver = nullptr,
                   CCNodeLoaderListener* listener = nullptr, CCSize parentSize = CCSize(320, 480));
// A default library with RecordingLayerLoader under each name.
CCNodeLoaderLibrary* libraryWith(const std::vector<std::string>& recordingClasses);

// The class name of a node as a layout names its standard kind ("CCSprite", "CCLayer" ...).
std::string kindOf(CCNode* node);
// The node's children in order.
std::vector<CCNode*> childrenOf(CCNode* node);

}  // namespace layouttest
