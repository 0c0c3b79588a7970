// @file Runs the timelines of one layout document: sequences, keyframes, callbacks, sounds, chaining.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/layout/RetainPtr.h"

class CCAction;
class CCActionInterval;
class CCCallFunc;
class CCFiniteTimeAction;
class CCNode;
class CCBAnimationManagerDelegate;
class CCBKeyframe;
class CCBSequence;
class CCBSequenceProperty;

// One per document (each sub-file has its own); the reader makes it the document root's user
// object, so it lives as long as the root. It does not retain the root, the owner or the
// delegate; it retains the other nodes it animates.
//
// Running a sequence stops every action of the root and of the animated nodes, sets each
// animated property to its first keyframe (tweened over the tween duration if it is above 0),
// chains the keyframe segments with their easings, puts properties that the sequence does not
// animate back to their base values, and runs the callback and sound channels on the root.
// When the sequence ends the delegate hears its name, then the completion callback runs, then
// the chained sequence starts (unless one of them started another sequence).
class CCBAnimationManager : public CCObject {
 public:
  CCBAnimationManager();
  ~CCBAnimationManager() override;
  static CCBAnimationManager* create();

  // Sequences (CCBSequence objects).
  CCArray* getSequences() const { return m_pSequences; }
  void setSequences(CCArray* sequences);
  // Null when there is no sequence with that id.
  CCBSequence* getSequence(int sequenceId) const;
  // -1 when no sequence has that name.
  int getSequenceId(const char* sequenceName) const;
  // Whether the document has a timeline of this name.
  bool hasSequenceNamed(const char* sequenceName) const { return getSequenceId(sequenceName) >= 0; }
  int getAutoPlaySequenceId() const { return m_nAutoPlaySequenceId; }
  void setAutoPlaySequenceId(int sequenceId) { m_nAutoPlaySequenceId = sequenceId; }

  CCNode* getRootNode() const { return m_pRootNode; }
  void setRootNode(CCNode* rootNode) { m_pRootNode = rootNode; }
  // The object that timeline callbacks with target "owner" go to.
  CCObject* getOwner() const { return m_pOwner; }
  void setOwner(CCObject* owner) { m_pOwner = owner; }
  // What the document root's position and size are relative to.
  const CCSize& getRootContainerSize() const { return m_rootContainerSize; }
  void setRootContainerSize(const CCSize& size) { m_rootContainerSize = size; }
  // The size that positions inside `node` are relative to: its content size, or the root
  // container size for null.
  CCSize getContainerSize(CCNode* node) const;

  CCBAnimationManagerDelegate* getDelegate() const { return m_pDelegate; }
  void setDelegate(CCBAnimationManagerDelegate* delegate) { m_pDelegate = delegate; }
  // Called after the delegate at every end of a sequence; the target is not retained.
  void setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback);

  // Running.
  void runAnimationsForSequenceNamed(const char* sequenceName);
  void runAnimationsForSequenceNamedTweenDuration(const char* sequenceName, float tweenDuration);
  void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
  // The sequence running now, or null.
  const char* getRunningSequenceName() const;
  // The name of the sequence that ended last; empty before any has ended.
  const char* getLastCompletedSequenceName() const { return m_lastCompletedSequenceName.c_str(); }

  // What the reader records while it loads the document.
  void addNodeAnimation(CCNode* node, int sequenceId, CCBSequenceProperty* property);
  // The value a property returns to when a sequence does not animate it.
  void setBaseValue(CCObject* value, CCNode* node, const char* propertyName);
  CCObject* getBaseValue(CCNode* node, const char* propertyName) const;
  // A sub-file's root takes the place of its placeholder, with its animations.
  void moveAnimationsFromNode(CCNode* fromNode, CCNode* toNode);
  // True when `node` has keyframes for the property in any sequence.
  bool isAnimated(CCNode* node, const char* propertyName) const;
  // Whether the node has an entry (animations or base values) at all; false means isAnimated
  // is false for every property of it.
  bool hasNodeAnimations(CCNode* node) const { return !m_nodes.empty() && findNode(node) != nullptr; }
  // Every node with keyframes or base values, in the order they were added.
  std::vector<CCNode*> getAnimatedNodes() const;

  // Sets a property as a timeline would (position and scale by their base value's types),
  // tweened linearly when `tweenDuration` is above 0.
  void setAnimatedProperty(const char* propertyName, CCNode* node, CCObject* value, float tweenDuration);

  // Scripting documents: names and nodes collected for the script, and the script's
  // callables for timeline callbacks, keyed "target:name".
  void setDocumentControllerName(const std::string& name) { m_documentControllerName = name; }
  const std::string& getDocumentControllerName() const { return m_documentControllerName; }
  void addDocumentOutletName(const std::string& name);
  void addDocumentOutletNode(CCNode* node);
  void addDocumentCallbackName(const std::string& name);
  void addDocumentCallbackNode(CCNode* node);
  void addDocumentCallbackControlEvents(unsigned int events);
  CCArray* getDocumentOutletNames() const { return m_pDocumentOutletNames; }
  // The outlet and callback nodes in the order added, as a new autoreleased array each call.
  CCArray* getDocumentOutletNodes() const { return documentNodes(m_documentOutletNodes); }
  CCArray* getDocumentCallbackNames() const { return m_pDocumentCallbackNames; }
  CCArray* getDocumentCallbackNodes() const { return documentNodes(m_documentCallbackNodes); }
  const std::vector<unsigned int>& getDocumentCallbackControlEvents() const { return m_documentCallbackControlEvents; }
  // The timeline callbacks of the document as "target:name" (for example "1:onCallback1").
  void addKeyframeCallback(const std::string& key) { m_keyframeCallbacks.push_back(key); }
  const std::vector<std::string>& getKeyframeCallbacks() const { return m_keyframeCallbacks; }
  void setCallFunc(CCCallFunc* callFunc, const std::string& key);
  bool isJSControlled() const { return m_bJSControlled; }
  void setJSControlled(bool jsControlled) { m_bJSControlled = jsControlled; }

 private:
  // A node this manager refers to: held unless it is the root, which owns the manager.
  struct HeldNode {
    CCNode* node { nullptr };
    bool retained { false };
  };
  HeldNode holdNode(CCNode* node) const;
  static void releaseHeldNode(HeldNode& held);
  static CCArray* documentNodes(const std::vector<HeldNode>& nodes);

  struct NodeAnimations : HeldNode {
    // Sequence id to the properties it animates, in file order.
    std::map<int, std::vector<engine::RetainPtr<CCBSequenceProperty>>> sequences;
    std::vector<std::pair<std::string, engine::RetainPtr<CCObject>>> baseValues;
  };

  NodeAnimations* findNode(CCNode* node);
  const NodeAnimations* findNode(CCNode* node) const;
  NodeAnimations& nodeEntry(CCNode* node);

  void runNodeAnimations(NodeAnimations& entry, int sequenceId, float tweenDuration);
  void runProperty(CCNode* node, CCBSequenceProperty* property, float tweenDuration);
  // The tween from `start` (null: the property's current value) to `end` over the time between.
  CCActionInterval* makeAction(CCBKeyframe* start, CCBKeyframe* end, const char* propertyName, CCNode* node);
  CCActionInterval* applyEasing(CCActionInterval* action, int easing, float option);
  CCAction* makeChannel(CCBSequenceProperty* channel, const std::function<CCFiniteTimeAction*(CCArray*)>& actionFor);
  CCAction* makeCallbackChannel(CCBSequence* sequence);
  CCAction* makeSoundChannel(CCBSequence* sequence);
  void sequenceCompleted();

  CCArray* m_pSequences { nullptr };
  std::vector<NodeAnimations> m_nodes;
  // Node to its index in m_nodes: the reader asks for every property of every node.
  std::unordered_map<const CCNode*, size_t> m_nodeIndex;
  int m_nAutoPlaySequenceId { -1 };
  CCNode* m_pRootNode { nullptr };
  CCObject* m_pOwner { nullptr };
  CCSize m_rootContainerSize;
  CCBAnimationManagerDelegate* m_pDelegate { nullptr };
  CCBSequence* m_pRunningSequence { nullptr };
  // Counts sequence starts, so that completion can tell whether someone started another.
  unsigned m_startCount { 0 };
  std::string m_lastCompletedSequenceName;
  CCObject* m_pCompletedTarget { nullptr };
  SEL_CallFunc m_pCompletedCallback { nullptr };

  bool m_bJSControlled { false };
  std::string m_documentControllerName;
  CCArray* m_pDocumentOutletNames { nullptr };
  std::vector<HeldNode> m_documentOutletNodes;
  CCArray* m_pDocumentCallbackNames { nullptr };
  std::vector<HeldNode> m_documentCallbackNodes;
  std::vector<unsigned int> m_documentCallbackControlEvents;
  std::vector<std::string> m_keyframeCallbacks;
  std::map<std::string, engine::RetainPtr<CCCallFunc>> m_keyframeCallFuncs;
};
