// @file The scene-graph node: children, geometry, colour, life cycle, actions and schedules.
#pragma once

#include <climits>

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/base/ccTypes.h"

class CCAction;
class CCActionManager;
class CCScheduler;
class CCTouch;
class CCGLProgram;
namespace engine {
class Renderer;

// The engine node classes whose position, rotation, scale and opacity setters actions may call
// directly, by exact class; Other for every class derived further (a game node keeps its
// overrides), Unchecked until first asked.
enum class NodeClass : unsigned char { Unchecked, Other, Node, Sprite, Layer, Scene, LayerColor };
}

constexpr int kCCNodeTagInvalid = -1;
constexpr unsigned int kCCRepeatForever = UINT_MAX - 1;

// Every node of the scene graph. Children are kept ordered by z-order, then by arrival.
//
// Life cycle, the same for every kind: a node entering a running tree gets onEnter (its own
// first, then its children's), then onEnterTransitionDidFinish; leaving, onExit runs on the
// children first. Schedules and actions of a node run only between onEnter and onExit, and
// cleanup() drops them for good.
//
// Colour and opacity: each node has its own colour and opacity and a displayed value that is
// its own multiplied by its parent's displayed value when cascading is on for the parent.
class CCNode : public CCObject {
 public:
  CCNode();
  ~CCNode() override;

  static CCNode* create();
  virtual bool init();

  // Children.
  virtual void addChild(CCNode* child);
  virtual void addChild(CCNode* child, int zOrder);
  virtual void addChild(CCNode* child, int zOrder, int tag);
  // The first child with the tag, or null.
  CCNode* getChildByTag(int tag) const;
  // Children in drawing order (z-order, then order of arrival).
  CCArray* getChildren();
  unsigned int getChildrenCount() const;
  // Makes room for this many children in all, so that adding them does not regrow the array.
  void reserveChildren(unsigned int count);
  CCNode* getParent() const { return m_pParent; }
  virtual void setParent(CCNode* parent) { m_pParent = parent; }
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(CCNode* child);
  virtual void removeChild(CCNode* child, bool cleanup);
  virtual void removeChildByTag(int tag);
  virtual void removeChildByTag(int tag, bool cleanup);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(CCNode* child, int zOrder);
  virtual void sortAllChildren();

  virtual int getTag() const { return m_nTag; }
  virtual void setTag(int tag) { m_nTag = tag; }
  virtual int getZOrder() const { return m_nZOrder; }
  // Moves the node within its parent's order.
  virtual void setZOrder(int zOrder);
  void _setZOrder(int zOrder) { m_nZOrder = zOrder; }
  unsigned int getOrderOfArrival() const { return m_uOrderOfArrival; }
  void setOrderOfArrival(unsigned int order) { m_uOrderOfArrival = order; }

  // Which engine class the node is exactly (checked once, after construction).
  engine::NodeClass exactClass() {
    if (m_exactClass == engine::NodeClass::Unchecked) checkExactClass();
    return m_exactClass;
  }

  // Geometry, in points of the parent's space.
  virtual void setPosition(const CCPoint& position) {
    m_obPosition = position;
    markTransformDirty();
  }
  void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
  virtual const CCPoint& getPosition() const { return m_obPosition; }
  void getPosition(float* x, float* y) const;
  void setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
  void setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
  float getPositionX() const { return m_obPosition.x; }
  float getPositionY() const { return m_obPosition.y; }
  virtual void setAnchorPoint(const CCPoint& anchor);
  virtual const CCPoint& getAnchorPoint() const { return m_obAnchorPoint; }
  virtual const CCPoint& getAnchorPointInPoints() const { return m_obAnchorPointInPoints; }
  virtual void setContentSize(const CCSize& size);
  virtual const CCSize& getContentSize() const { return m_obContentSize; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  // The common scale; meaningful when x and y scales are equal.
  virtual float getScale() const;
  virtual void setScaleX(float scaleX) {
    m_fScaleX = scaleX;
    markTransformDirty();
  }
  virtual float getScaleX() const { return m_fScaleX; }
  virtual void setScaleY(float scaleY) {
    m_fScaleY = scaleY;
    markTransformDirty();
  }
  virtual float getScaleY() const { return m_fScaleY; }
  // Degrees, clockwise.
  virtual void setRotation(float rotation);
  virtual float getRotation() const { return m_fRotationX; }
  virtual void setRotationX(float rotation) {
    m_fRotationX = rotation;
    markTransformDirty();
  }
  virtual float getRotationX() const { return m_fRotationX; }
  virtual void setRotationY(float rotation) {
    m_fRotationY = rotation;
    markTransformDirty();
  }
  virtual float getRotationY() const { return m_fRotationY; }
  virtual void setSkewX(float skewX);
  virtual float getSkewX() const { return m_fSkewX; }
  virtual void setSkewY(float skewY);
  virtual float getSkewY() const { return m_fSkewY; }
  virtual void setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }
  virtual float getVertexZ() const { return m_fVertexZ; }
  virtual void ignoreAnchorPointForPosition(bool ignore);
  virtual bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
  // Overridden by game parts that replay effects on showing; timelines call it too.
  virtual void setVisible(bool visible) { m_bVisible = visible; }
  virtual bool isVisible() const { return m_bVisible; }

  // Colour and opacity with cascading to children.
  virtual GLubyte getOpacity() const { return m_cRealOpacity; }
  virtual GLubyte getDisplayedOpacity() const { return m_cDisplayedOpacity; }
  virtual void setOpacity(GLubyte opacity);
  virtual void updateDisplayedOpacity(GLubyte parentOpacity);
  virtual bool isCascadeOpacityEnabled() const { return m_bCascadeOpacityEnabled; }
  virtual void setCascadeOpacityEnabled(bool enabled) { m_bCascadeOpacityEnabled = enabled; }
  virtual const ccColor3B& getColor() const { return m_tRealColor; }
  virtual const ccColor3B& getDisplayedColor() const { return m_tDisplayedColor; }
  virtual void setColor(const ccColor3B& color);
  virtual void updateDisplayedColor(const ccColor3B& parentColor);
  virtual bool isCascadeColorEnabled() const { return m_bCascadeColorEnabled; }
  virtual void setCascadeColorEnabled(bool enabled) { m_bCascadeColorEnabled = enabled; }
  virtual void setOpacityModifyRGB(bool modify) { m_bOpacityModifyRGB = modify; }
  virtual bool isOpacityModifyRGB() const { return m_bOpacityModifyRGB; }

  // Transforms and conversions between node, parent and world space.
  virtual CCAffineTransform nodeToParentTransform();
  virtual CCAffineTransform parentToNodeTransform();
  virtual CCAffineTransform nodeToWorldTransform();
  virtual CCAffineTransform worldToNodeTransform();
  CCPoint convertToNodeSpace(const CCPoint& worldPoint);
  CCPoint convertToWorldSpace(const CCPoint& nodePoint);
  // The same, relative to the anchor point.
  CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
  CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
  CCPoint convertTouchToNodeSpace(CCTouch* touch);
  CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);
  // The node's rectangle in its parent's space.
  virtual CCRect boundingBox();

  // Life cycle.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  virtual void onExitTransitionDidStart();
  // Stops actions and schedules of the node and its children.
  virtual void cleanup();
  virtual bool isRunning() const { return m_bRunning; }

  // Drawing: visit() walks the tree in order and calls draw() on every visible node, once a
  // frame, whether or not a renderer is attached; GL work happens only with a renderer.
  virtual void draw();
  virtual void visit();
  // Applies the node's transform to the renderer's model-view matrix.
  virtual void transform();
  virtual void setShaderProgram(CCGLProgram* program);
  virtual CCGLProgram* getShaderProgram() const { return m_pShaderProgram; }

  // Actions.
  virtual void setActionManager(CCActionManager* manager);
  virtual CCActionManager* getActionManager() const { return m_pActionManager; }
  CCAction* runAction(CCAction* action);
  void stopAllActions();
  void stopAction(CCAction* action);
  void stopActionByTag(int tag);
  CCAction* getActionByTag(int tag);
  unsigned int numberOfRunningActions();

  // Schedules.
  virtual void setScheduler(CCScheduler* scheduler);
  virtual CCScheduler* getScheduler() const { return m_pScheduler; }
  bool isScheduled(SEL_SCHEDULE selector);
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  void schedule(SEL_SCHEDULE selector);
  void schedule(SEL_SCHEDULE selector, float interval);
  void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
  void scheduleOnce(SEL_SCHEDULE selector, float delay);
  void unschedule(SEL_SCHEDULE selector);
  void unscheduleAllSelectors();
  void resumeSchedulerAndActions();
  void pauseSchedulerAndActions();

  // Free-use slots; the user object is retained.
  virtual void* getUserData() const { return m_pUserData; }
  virtual void setUserData(void* data) { m_pUserData = data; }
  virtual CCObject* getUserObject() const { return m_pUserObject; }
  virtual void setUserObject(CCObject* object);

 protected:
  void insertChild(CCNode* child, int zOrder);
  // visit() past its quick cases: the matrix, the sort and the walk of the children.
  void visitWithChildrenOrRenderer(engine::Renderer* renderer);
  void detachChild(CCNode* child, bool cleanup);
  void childrenAlloc();
  void markTransformDirty() {
    m_bTransformDirty = true;
    m_bInverseDirty = true;
  }
  void cascadeOpacityToChildren();
  void checkExactClass();
  bool isIdleLeaf();
  void cascadeColorToChildren();

  // What every frame reads or writes, together at the front of the node: the walk's flags,
  // order and children, and the rotation that actions turn.
  bool m_bVisible { true };
  bool m_bReorderChildDirty { false };
  bool m_bTransformDirty { true };
  bool m_bInverseDirty { true };
  engine::NodeClass m_exactClass { engine::NodeClass::Unchecked };
  int m_nZOrder { 0 };
  CCArray* m_pChildren { nullptr };
  float m_fRotationX { 0.0f };
  float m_fRotationY { 0.0f };

  CCPoint m_obPosition;
  CCPoint m_obAnchorPoint;
  CCPoint m_obAnchorPointInPoints;
  CCSize m_obContentSize;
  float m_fScaleX { 1.0f };
  float m_fScaleY { 1.0f };
  float m_fSkewX { 0.0f };
  float m_fSkewY { 0.0f };
  float m_fVertexZ { 0.0f };
  bool m_bIgnoreAnchorPointForPosition { false };

  GLubyte m_cRealOpacity { 255 };
  GLubyte m_cDisplayedOpacity { 255 };
  ccColor3B m_tRealColor { 255, 255, 255 };
  ccColor3B m_tDisplayedColor { 255, 255, 255 };
  bool m_bCascadeOpacityEnabled { false };
  bool m_bCascadeColorEnabled { false };
  bool m_bOpacityModifyRGB { false };

  CCAffineTransform m_sTransform;
  CCAffineTransform m_sInverse;

  CCNode* m_pParent { nullptr };
  int m_nTag { kCCNodeTagInvalid };
  unsigned int m_uOrderOfArrival { 0 };

  void* m_pUserData { nullptr };
  CCObject* m_pUserObject { nullptr };
  CCGLProgram* m_pShaderProgram { nullptr };

  CCScheduler* m_pScheduler { nullptr };
  CCActionManager* m_pActionManager { nullptr };
  bool m_bRunning { false };
};
