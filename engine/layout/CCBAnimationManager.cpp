// @file Runs the timelines of one layout document.
#include "engine/layout/CCBAnimationManager.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBCoordinates.h"
#include "engine/layout/CCBEaseInstant.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBKeyframe.h"
#include "engine/layout/CCBKeyframeValue.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBRotateTo.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCBSequence.h"
#include "engine/layout/CCBSequenceProperty.h"
#include "engine/layout/CCBSetSpriteFrame.h"
#include "engine/layout/CCBSoundEffect.h"
#include "engine/layout/CCBValue.h"
#include "engine/scene/CCNode.h"

using engine::CCBKeyframeValue;

namespace {

// Turns recorded keyframes into actions and runs them on the nodes. Sequences, node properties and
// base values are recorded first; a start then stops the nodes' actions, sets or tweens the first
// values and runs one chain of actions for each property. The root also carries the completion
// timer and the callback and sound channels. When the timer fires, sequenceCompleted informs the
// delegate and the callback and may start the chained sequence. Base values serve twice: as the
// value of properties a sequence leaves alone, and as the source of the position and scale types.
CCArray* newArray() { return new CCArray(); }

// Keeps negative times out of the delays and durations. NaN also gives 0, since the comparison
// fails.
float nonNegative(float seconds) { return seconds > 0 ? seconds : 0.0f; }

// A sequence of no length ends on the next frame, not in the one it starts in: otherwise one
// chained to itself would start again and again within a single frame.
constexpr float kShortestSequence = 0.0001f;

}  // namespace

CCBAnimationManager::CCBAnimationManager()
    : m_pSequences(newArray()),
      m_pDocumentOutletNames(newArray()),
      m_pDocumentCallbackNames(newArray()) {}

// Each node is released according to its own flag, so one recorded as the root, and therefore not
// retained, is left alone.
CCBAnimationManager::~CCBAnimationManager() {
  for (auto& entry : m_nodes) releaseHeldNode(entry);
  m_nodes.clear();
  m_nodeIndex.clear();
  for (auto& held : m_documentOutletNodes) releaseHeldNode(held);
  for (auto& held : m_documentCallbackNodes) releaseHeldNode(held);
  CC_SAFE_RELEASE(m_pSequences);
  CC_SAFE_RELEASE(m_pDocumentOutletNames);
  CC_SAFE_RELEASE(m_pDocumentCallbackNames);
}

// The manager comes back autoreleased: a caller that wants to keep it must retain it.
CCBAnimationManager* CCBAnimationManager::create() {
  auto* manager = new CCBAnimationManager();
  manager->autorelease();
  return manager;
}

void CCBAnimationManager::setSequences(CCArray* sequences) {
  // Retaining before releasing keeps the array alive when the same one is set again. Null becomes
  // a new empty array, so the loops over the sequences need no null test.
  CC_SAFE_RETAIN(sequences);
  CC_SAFE_RELEASE(m_pSequences);
  m_pSequences = sequences ? sequences : newArray();
}

CCBSequence* CCBAnimationManager::getSequence(int sequenceId) const {
  for (CCObject* object : *m_pSequences) {
    auto* sequence = static_cast<CCBSequence*>(object);
    if (sequence->getSequenceId() == sequenceId) return sequence;
  }
  return nullptr;
}

// The first match wins. The -1 for a null or unknown name is also the value that means no chained
// sequence, so it cannot serve as a real id.
int CCBAnimationManager::getSequenceId(const char* sequenceName) const {
  if (!sequenceName) return -1;
  for (CCObject* object : *m_pSequences) {
    auto* sequence = static_cast<CCBSequence*>(object);
    if (std::strcmp(sequence->getName(), sequenceName) == 0) return sequence->getSequenceId();
  }
  return -1;
}

// Callers pass the parent of the node being placed, so a node without a parent is laid out against
// the root container size.
CCSize CCBAnimationManager::getContainerSize(CCNode* node) const {
  return node ? node->getContentSize() : m_rootContainerSize;
}

// The callback stays set for later completions too; a null target or a null callback turns it off.
void CCBAnimationManager::setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback) {
  m_pCompletedTarget = target;
  m_pCompletedCallback = callback;
}

const char* CCBAnimationManager::getRunningSequenceName() const {
  return m_pRunningSequence ? m_pRunningSequence->getName() : nullptr;
}

// ---- what the reader records ----

CCBAnimationManager::NodeAnimations* CCBAnimationManager::findNode(CCNode* node) {
  auto found = m_nodeIndex.find(node);
  return found == m_nodeIndex.end() ? nullptr : &m_nodes[found->second];
}

const CCBAnimationManager::NodeAnimations* CCBAnimationManager::findNode(CCNode* node) const {
  auto found = m_nodeIndex.find(node);
  return found == m_nodeIndex.end() ? nullptr : &m_nodes[found->second];
}

// Finds the node's entry or appends one. The reference points into a vector, so it must not be
// kept across a call that may add or remove another node.
CCBAnimationManager::NodeAnimations& CCBAnimationManager::nodeEntry(CCNode* node) {
  if (NodeAnimations* existing = findNode(node)) return *existing;
  // The size before the append is the index of the new entry: with three nodes recorded, the next
  // one gets 3.
  m_nodeIndex.emplace(node, m_nodes.size());
  m_nodes.emplace_back();
  NodeAnimations& entry = m_nodes.back();
  static_cast<HeldNode&>(entry) = holdNode(node);
  return entry;
}

// The flag is decided once and stored with the node, so a later change of root cannot unbalance
// retain and release. The root has to be set before it is recorded here, or it is retained like
// the others.
CCBAnimationManager::HeldNode CCBAnimationManager::holdNode(CCNode* node) const {
  HeldNode held;
  held.node = node;
  // The root owns this manager through its user object, so holding the root would be a cycle.
  held.retained = node != m_pRootNode;
  if (held.retained) node->retain();
  return held;
}

void CCBAnimationManager::releaseHeldNode(HeldNode& held) {
  if (held.retained && held.node) held.node->release();
  // Clearing the flag keeps a second call from releasing the node twice.
  held.retained = false;
}

// Builds a new array on each call, so a caller that changes it does not alter the recorded nodes.
CCArray* CCBAnimationManager::documentNodes(const std::vector<HeldNode>& nodes) {
  CCArray* array = CCArray::create();
  for (const auto& held : nodes) array->addObject(held.node);
  return array;
}

void CCBAnimationManager::addNodeAnimation(CCNode* node, int sequenceId, CCBSequenceProperty* property) {
  if (!node || !property) return;
  // Properties of one node and sequence are kept, and later run, in the order they were added.
  nodeEntry(node).sequences[sequenceId].emplace_back(property);
}

// Setting a name again replaces its value, so a node has at most one base value for each property.
// The node gets an entry even if no sequence animates it, and is then stopped and reset at each
// start like the others.
void CCBAnimationManager::setBaseValue(CCObject* value, CCNode* node, const char* propertyName) {
  if (!node || !propertyName) return;
  auto& values = nodeEntry(node).baseValues;
  for (auto& entry : values) {
    if (entry.first == propertyName) {
      entry.second.reset(value);
      return;
    }
  }
  values.emplace_back(propertyName, engine::RetainPtr<CCObject>(value));
}

CCObject* CCBAnimationManager::getBaseValue(CCNode* node, const char* propertyName) const {
  const NodeAnimations* entry = findNode(node);
  if (!entry || !propertyName) return nullptr;
  for (const auto& value : entry->baseValues) {
    if (value.first == propertyName) return value.second.get();
  }
  return nullptr;
}

// Looks through the node's properties in all sequences, not just in the running one.
bool CCBAnimationManager::isAnimated(CCNode* node, const char* propertyName) const {
  const NodeAnimations* entry = findNode(node);
  if (!entry || !propertyName) return false;
  for (const auto& sequence : entry->sequences) {
    for (const auto& property : sequence.second) {
      if (std::strcmp(property->getName(), propertyName) == 0) return true;
    }
  }
  return false;
}

std::vector<CCNode*> CCBAnimationManager::getAnimatedNodes() const {
  std::vector<CCNode*> nodes;
  for (const auto& entry : m_nodes) nodes.push_back(entry.node);
  return nodes;
}

void CCBAnimationManager::moveAnimationsFromNode(CCNode* fromNode, CCNode* toNode) {
  if (!fromNode || !toNode || fromNode == toNode) return;
  NodeAnimations* from = findNode(fromNode);
  if (!from) return;
  // The entry is moved out before the erase below and before nodeEntry can grow the vector, since
  // either would leave the pointer invalid. The hold on the old node is then given back through
  // the moved entry, once.
  NodeAnimations moved = std::move(*from);
  releaseHeldNode(moved);
  m_nodes.erase(m_nodes.begin() + (from - m_nodes.data()));
  // The entries behind the removed one moved up.
  m_nodeIndex.clear();
  for (size_t i = 0; i < m_nodes.size(); ++i) m_nodeIndex.emplace(m_nodes[i].node, i);
  NodeAnimations& to = nodeEntry(toNode);
  for (auto& sequence : moved.sequences) {
    auto& list = to.sequences[sequence.first];
    // Moved properties go behind those the target node already has for the same sequence.
    for (auto& property : sequence.second) list.push_back(std::move(property));
  }
  // Where both nodes have a base value of the same name, the moved one replaces the target's.
  for (auto& value : moved.baseValues) setBaseValue(value.second.get(), toNode, value.first.c_str());
}

// ---- scripting documents ----

void CCBAnimationManager::addDocumentOutletName(const std::string& name) {
  m_pDocumentOutletNames->addObject(CCString::create(name));
}

void CCBAnimationManager::addDocumentOutletNode(CCNode* node) {
  if (node) m_documentOutletNodes.push_back(holdNode(node));
}

void CCBAnimationManager::addDocumentCallbackName(const std::string& name) {
  m_pDocumentCallbackNames->addObject(CCString::create(name));
}

void CCBAnimationManager::addDocumentCallbackNode(CCNode* node) {
  if (node) m_documentCallbackNodes.push_back(holdNode(node));
}

void CCBAnimationManager::addDocumentCallbackControlEvents(unsigned int events) {
  m_documentCallbackControlEvents.push_back(events);
}

// The key must have the form makeCallbackChannel looks up: the target type number, a colon and the
// selector name, as in 1:onHit. Setting a key again replaces its action, and a null action counts
// as not registered.
void CCBAnimationManager::setCallFunc(CCCallFunc* callFunc, const std::string& key) {
  m_keyframeCallFuncs[key].reset(callFunc);
}

// ---- running ----

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* sequenceName) {
  runAnimationsForSequenceNamedTweenDuration(sequenceName, 0);
}

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* sequenceName, float tweenDuration) {
  int sequenceId = getSequenceId(sequenceName);
  // A null or unknown name ends here, before anything is stopped, so a running sequence goes on
  // undisturbed.
  if (sequenceId == -1) {
    CCLogError("CCBAnimationManager: no sequence named \"%s\"", sequenceName ? sequenceName : "");
    return;
  }
  runAnimationsForSequenceIdTweenDuration(sequenceId, tweenDuration);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
  CCBSequence* sequence = getSequence(sequenceId);
  if (!sequence || !m_pRootNode) {
    CCLogError("CCBAnimationManager: cannot run sequence id %d%s", sequenceId, m_pRootNode ? "" : " (no root)");
    return;
  }
  tweenDuration = nonNegative(tweenDuration);
  // Lets sequenceCompleted see whether one of its calls started a sequence. A start refused above
  // is not counted, so it does not suppress the chained sequence.
  ++m_startCount;

  // This also stops the completion timer of a sequence still running, so one that is cut short is
  // not reported as completed. Actions that other code runs on these nodes end as well.
  m_pRootNode->stopAllActions();
  for (auto& entry : m_nodes) entry.node->stopAllActions();

  // The root goes last, so that in the frame a sequence ends every node has taken its last
  // keyframe before the completion (an action of the root) is told.
  NodeAnimations* rootEntry = findNode(m_pRootNode);
  for (auto& entry : m_nodes) {
    if (&entry != rootEntry) runNodeAnimations(entry, sequenceId, tweenDuration);
  }
  if (rootEntry) runNodeAnimations(*rootEntry, sequenceId, tweenDuration);

  // The timer covers the tween and the sequence: a duration of 2 with a tween of 0.5 completes
  // after 2.5 seconds, and zero for both gives 0.0001.
  m_pRootNode->runAction(CCSequence::createWithTwoActions(
      CCDelayTime::create(std::max(nonNegative(sequence->getDuration()) + tweenDuration, kShortestSequence)),
      CCCallFunc::create(this, callfunc_selector(&CCBAnimationManager::sequenceCompleted))));
  // Both channels are actions of the root, so the next start stops them together with the timer.
  // Null means that the channel has nothing to run.
  if (CCAction* callbacks = makeCallbackChannel(sequence)) m_pRootNode->runAction(callbacks);
  if (CCAction* sounds = makeSoundChannel(sequence)) m_pRootNode->runAction(sounds);

  m_pRunningSequence = sequence;
}

// A property is driven by its keyframes in this sequence or else by its base value. One that has
// neither keeps whatever the previous sequence left.
void CCBAnimationManager::runNodeAnimations(NodeAnimations& entry, int sequenceId, float tweenDuration) {
  std::vector<std::string> animatedHere;
  auto found = entry.sequences.find(sequenceId);
  if (found != entry.sequences.end()) {
    for (auto& property : found->second) {
      animatedHere.push_back(property->getName());
      runProperty(entry.node, property.get(), tweenDuration);
    }
  }
  // Properties this sequence leaves alone go back to their base values.
  for (auto& base : entry.baseValues) {
    if (std::find(animatedHere.begin(), animatedHere.end(), base.first) != animatedHere.end()) continue;
    setAnimatedProperty(base.first.c_str(), entry.node, base.second.get(), tweenDuration);
  }
}

// The first value is set or tweened at once; the rest becomes one chain with a segment for each
// pair of neighbouring keyframes. Keyframes at 0.5, 1.5 and 2 with a tween of 0.2 give a wait of
// 0.7, then segments of 1 and 0.5.
void CCBAnimationManager::runProperty(CCNode* node, CCBSequenceProperty* property, float tweenDuration) {
  CCArray* keyframes = property->getKeyframes();
  unsigned count = keyframes->count();
  // The first frame: the first keyframe's value, or the base value when there is none.
  CCObject* first = count > 0 ? static_cast<CCBKeyframe*>(keyframes->objectAtIndex(0))->getValue()
                              : getBaseValue(node, property->getName());
  setAnimatedProperty(property->getName(), node, first, tweenDuration);
  // A single keyframe is a constant for the whole sequence and needs no chain.
  if (count < 2) return;

  CCArray* actions = CCArray::create();
  bool switches = std::strcmp(property->getName(), "visible") == 0 || std::strcmp(property->getName(), "displayFrame") == 0;
  auto* start = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(0));
  // Adding the tween keeps the first segment from running while the tween still changes the same
  // property.
  float delay = nonNegative(start->getTime()) + tweenDuration;
  if (delay > 0) actions->addObject(CCDelayTime::create(delay));
  for (unsigned i = 1; i < count; ++i) {
    auto* end = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(i));
    if (CCActionInterval* action = makeAction(start, end, property->getName(), node)) {
      // The segment runs with the easing of the keyframe it leaves; switches (visibility,
      // frames) wait for the segment's end whatever the easing.
      actions->addObject(switches ? action : applyEasing(action, start->getEasingType(), start->getEasingOpt()));
    }
    start = end;
  }
  if (actions->count() > 0) node->runAction(CCSequence::create(actions));
}

// Builds the step that ends at the value of the end keyframe. The start keyframe supplies only its
// time, and null counts from zero, which is how tweens use it. An end earlier than its start gives
// a duration of 0.
CCActionInterval* CCBAnimationManager::makeAction(CCBKeyframe* start, CCBKeyframe* end, const char* name, CCNode* node) {
  float duration = nonNegative(end->getTime() - (start ? start->getTime() : 0.0f));
  CCObject* value = end->getValue();
  float scale = CCBReader::getResolutionScale();

  if (std::strcmp(name, "rotation") == 0) return CCBRotateTo::create(duration, CCBKeyframeValue::readFloat(value));
  if (std::strcmp(name, "rotationX") == 0) {
    return CCBRotateTo::create(duration, CCBKeyframeValue::readFloat(value), CCBRotateTo::Axis::X);
  }
  if (std::strcmp(name, "rotationY") == 0) {
    return CCBRotateTo::create(duration, CCBKeyframeValue::readFloat(value), CCBRotateTo::Axis::Y);
  }
  if (std::strcmp(name, "opacity") == 0) return CCFadeTo::create(duration, CCBKeyframeValue::readByte(value));
  if (std::strcmp(name, "color") == 0) {
    ccColor3B color = CCBKeyframeValue::readColor(value);
    return CCTintTo::create(duration, color.r, color.g, color.b);
  }
  // The change waits behind a delay of the full segment, so the old visibility lasts until the
  // time of the end keyframe. A display frame is handled the same way below.
  if (std::strcmp(name, "visible") == 0) {
    CCFiniteTimeAction* change = CCBKeyframeValue::readBool(value) ? static_cast<CCFiniteTimeAction*>(CCShow::create())
                                                                   : static_cast<CCFiniteTimeAction*>(CCHide::create());
    return CCSequence::createWithTwoActions(CCDelayTime::create(duration), change);
  }
  if (std::strcmp(name, "displayFrame") == 0) {
    return CCSequence::createWithTwoActions(CCDelayTime::create(duration), CCBSetSpriteFrame::create(value));
  }
  if (std::strcmp(name, "position") == 0) {
    // The keyframe's point is read by the type in the base value, with relative to the bottom left
    // as the default. The target is computed now from the parent's present size, so a resize
    // during the run does not shift it.
    int type = CCBKeyframeValue::readType(getBaseValue(node, name), kCCBPositionTypeRelativeBottomLeft);
    CCPoint target = engine::CCBCoordinates::absolutePosition(CCBKeyframeValue::readPoint(value), type,
                                                              getContainerSize(node->getParent()), scale);
    return CCMoveTo::create(duration, target);
  }
  if (std::strcmp(name, "scale") == 0) {
    // As with the position, the type comes from the base value; it applies to both axes, while
    // their factors are converted separately.
    int type = CCBKeyframeValue::readType(getBaseValue(node, name), kCCBScaleTypeAbsolute);
    CCPoint factor = CCBKeyframeValue::readPoint(value);
    return CCScaleTo::create(duration, engine::CCBCoordinates::absoluteScale(factor.x, type, scale),
                             engine::CCBCoordinates::absoluteScale(factor.y, type, scale));
  }
  if (std::strcmp(name, "skew") == 0) {
    CCPoint skew = CCBKeyframeValue::readPoint(value);
    return CCSkewTo::create(duration, skew.x, skew.y);
  }
  CCLog("CCBAnimationManager: property \"%s\" cannot be animated", name);
  return nullptr;
}

// The option reaches only the cubic and elastic kinds; bounce and back take none. An unknown
// easing number leaves the action linear.
CCActionInterval* CCBAnimationManager::applyEasing(CCActionInterval* action, int easing, float option) {
  switch (easing) {
    case kCCBKeyframeEasingLinear: return action;
    case kCCBKeyframeEasingInstant: return CCBEaseInstant::create(action);
    case kCCBKeyframeEasingCubicIn: return CCEaseIn::create(action, option);
    case kCCBKeyframeEasingCubicOut: return CCEaseOut::create(action, option);
    case kCCBKeyframeEasingCubicInOut: return CCEaseInOut::create(action, option);
    case kCCBKeyframeEasingElasticIn: return CCEaseElasticIn::create(action, option);
    case kCCBKeyframeEasingElasticOut: return CCEaseElasticOut::create(action, option);
    case kCCBKeyframeEasingElasticInOut: return CCEaseElasticInOut::create(action, option);
    case kCCBKeyframeEasingBounceIn: return CCEaseBounceIn::create(action);
    case kCCBKeyframeEasingBounceOut: return CCEaseBounceOut::create(action);
    case kCCBKeyframeEasingBounceInOut: return CCEaseBounceInOut::create(action);
    case kCCBKeyframeEasingBackIn: return CCEaseBackIn::create(action);
    case kCCBKeyframeEasingBackOut: return CCEaseBackOut::create(action);
    case kCCBKeyframeEasingBackInOut: return CCEaseBackInOut::create(action);
    default: return action;
  }
}

// The names handled here and in makeAction must stay the same: a property known to only one of
// them would work with a tween or without it, but not both.
void CCBAnimationManager::setAnimatedProperty(const char* name, CCNode* node, CCObject* value, float tweenDuration) {
  if (!name || !node) return;
  if (tweenDuration > 0) {
    // A linear tween from wherever the property is now.
    CCBKeyframe* end = CCBKeyframe::create();
    end->setValue(value);
    // With no start keyframe, makeAction takes this time as the whole duration, so a tween of 0.3
    // lasts 0.3 seconds. Visibility and display frames therefore switch when the tween ends.
    end->setTime(tweenDuration);
    if (CCActionInterval* action = makeAction(nullptr, end, name, node)) node->runAction(action);
    return;
  }
  float scale = CCBReader::getResolutionScale();
  if (std::strcmp(name, "position") == 0) {
    // Uses the same type and container as makeAction, so setting a position and moving to it end
    // at the same point.
    int type = CCBKeyframeValue::readType(getBaseValue(node, name), kCCBPositionTypeRelativeBottomLeft);
    node->setPosition(engine::CCBCoordinates::absolutePosition(CCBKeyframeValue::readPoint(value), type,
                                                               getContainerSize(node->getParent()), scale));
  } else if (std::strcmp(name, "scale") == 0) {
    int type = CCBKeyframeValue::readType(getBaseValue(node, name), kCCBScaleTypeAbsolute);
    CCPoint factor = CCBKeyframeValue::readPoint(value);
    node->setScaleX(engine::CCBCoordinates::absoluteScale(factor.x, type, scale));
    node->setScaleY(engine::CCBCoordinates::absoluteScale(factor.y, type, scale));
  } else if (std::strcmp(name, "skew") == 0) {
    CCPoint skew = CCBKeyframeValue::readPoint(value);
    node->setSkewX(skew.x);
    node->setSkewY(skew.y);
  } else if (std::strcmp(name, "rotation") == 0) {
    node->setRotation(CCBKeyframeValue::readFloat(value));
  } else if (std::strcmp(name, "rotationX") == 0) {
    node->setRotationX(CCBKeyframeValue::readFloat(value));
  } else if (std::strcmp(name, "rotationY") == 0) {
    node->setRotationY(CCBKeyframeValue::readFloat(value));
  } else if (std::strcmp(name, "visible") == 0) {
    node->setVisible(CCBKeyframeValue::readBool(value));
  } else if (std::strcmp(name, "opacity") == 0) {
    node->setOpacity(CCBKeyframeValue::readByte(value));
  } else if (std::strcmp(name, "color") == 0) {
    node->setColor(CCBKeyframeValue::readColor(value));
  } else if (std::strcmp(name, "displayFrame") == 0) {
    CCBSetSpriteFrame::apply(node, value);
  } else {
    CCLog("CCBAnimationManager: property \"%s\" cannot be animated", name);
  }
}

// Shared by the callback and sound channels, which differ only in how actionFor turns a keyframe's
// fields into an action. It is called while the chain is being built, not when the keyframe is
// reached.
CCAction* CCBAnimationManager::makeChannel(CCBSequenceProperty* channel,
                                           const std::function<CCFiniteTimeAction*(CCArray*)>& actionFor) {
  if (!channel || channel->getKeyframes()->count() == 0) return nullptr;
  // Per keyframe: a delay of its time minus the previous one's, then its action.
  CCArray* actions = CCArray::create();
  float last = 0;
  for (CCObject* object : *channel->getKeyframes()) {
    auto* keyframe = static_cast<CCBKeyframe*>(object);
    float delay = keyframe->getTime() - last;
    // Updated before the tests that may skip the keyframe: its delay is already in the chain, so
    // later keyframes still come on time. Times of 0.5, 1.2 and 1.2 give delays of 0.5 and 0.7 and
    // then none.
    last = keyframe->getTime();
    if (delay > 0) actions->addObject(CCDelayTime::create(delay));
    auto* value = dynamic_cast<CCBValue*>(keyframe->getValue());
    if (!value || !value->getArrayValue()) continue;
    if (CCFiniteTimeAction* action = actionFor(value->getArrayValue())) actions->addObject(action);
  }
  return actions->count() > 0 ? CCSequence::create(actions) : nullptr;
}

// Handlers are resolved when the sequence starts, so a change of owner made during the run does
// not affect it.
CCAction* CCBAnimationManager::makeCallbackChannel(CCBSequence* sequence) {
  return makeChannel(sequence->getCallbackChannel(), [this](CCArray* fields) -> CCFiniteTimeAction* {
    if (fields->count() < 2) return nullptr;
    std::string selector = static_cast<CCBValue*>(fields->objectAtIndex(0))->getStringValue();
    int targetType = static_cast<CCBValue*>(fields->objectAtIndex(1))->getIntValue();
    if (m_bJSControlled) {
      // In this mode only actions registered through setCallFunc are used; a missing one is
      // skipped without a log line.
      auto found = m_keyframeCallFuncs.find(std::to_string(targetType) + ":" + selector);
      if (found == m_keyframeCallFuncs.end() || !found->second) return nullptr;
      // A copy is run, because the stored action may serve several keyframes and later runs, and
      // each needs an action of its own.
      return static_cast<CCCallFunc*>(found->second->copy()->autorelease());
    }
    // Any other target type leaves the target null, which leads to the log line below and no
    // action.
    CCObject* target = targetType == kCCBTargetTypeDocumentRoot ? m_pRootNode
                       : targetType == kCCBTargetTypeOwner      ? m_pOwner
                                                                : nullptr;
    // Only the target's own resolver is asked.
    auto* resolver = dynamic_cast<CCBSelectorResolver*>(target);
    SEL_CallFuncN handler = resolver ? resolver->onResolveCCBCCCallFuncSelector(target, selector.c_str()) : nullptr;
    if (!handler) {
      CCLog("CCBAnimationManager: no handler for timeline callback \"%s\"", selector.c_str());
      return nullptr;
    }
    // The handler receives the node that runs the action, here the root.
    return CCCallFuncN::create(target, handler);
  });
}

CCAction* CCBAnimationManager::makeSoundChannel(CCBSequence* sequence) {
  return makeChannel(sequence->getSoundChannel(), [](CCArray* fields) -> CCFiniteTimeAction* {
    // The record holds a string and then three floats, passed on in that order. A shorter one
    // plays nothing, but its delay stays in the chain.
    if (fields->count() < 4) return nullptr;
    auto field = [&](unsigned i) { return static_cast<CCBValue*>(fields->objectAtIndex(i)); };
    return CCBSoundEffect::create(field(0)->getStringValue(), field(1)->getFloatValue(), field(2)->getFloatValue(),
                                  field(3)->getFloatValue());
  });
}

void CCBAnimationManager::sequenceCompleted() {
  CCBSequence* finished = m_pRunningSequence;
  if (!finished) return;
  // Kept alive through the calls below, which may replace the sequences.
  engine::RetainPtr<CCBSequence> keep(finished);
  // The calls below may drop the last other reference to this manager, for instance by letting go
  // of the root that owns it. This one keeps the members usable until the method ends.
  engine::RetainPtr<CCBAnimationManager> self(this);
  // Cleared before the calls, so that they find no sequence running and a start they make is not
  // overwritten afterwards.
  m_pRunningSequence = nullptr;
  m_lastCompletedSequenceName = finished->getName();
  unsigned startsBefore = m_startCount;

  if (m_pDelegate) m_pDelegate->completedAnimationSequenceNamed(finished->getName());
  if (m_pCompletedTarget && m_pCompletedCallback) (m_pCompletedTarget->*m_pCompletedCallback)();

  // A sequence started by the delegate or the callback wins over the chained one.
  int next = finished->getChainedSequenceId();
  // If the count was 3, a start made by one of the calls raises it to 4 and the chain is dropped.
  // The chained sequence starts without a tween and may be the finished one itself, which makes it
  // loop.
  if (next != -1 && m_startCount == startsBefore) runAnimationsForSequenceIdTweenDuration(next, 0);
}
