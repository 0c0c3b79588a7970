// @file A node whose children show only where its stencil node draws.
#include "engine/scene/CCClippingNode.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/Renderer.h"

CCClippingNode::~CCClippingNode() {
  CC_SAFE_RELEASE(m_pStencil);
}

CCClippingNode* CCClippingNode::create() {
  return engine::createAutoreleased<CCClippingNode>([](CCClippingNode* node) { return node->init(); });
}

CCClippingNode* CCClippingNode::create(CCNode* stencil) {
  return engine::createAutoreleased<CCClippingNode>([&](CCClippingNode* node) { return node->init(stencil); });
}

bool CCClippingNode::init() {
  return init(nullptr);
}

bool CCClippingNode::init(CCNode* stencil) {
  if (!CCNode::init()) return false;
  setStencil(stencil);
  m_fAlphaThreshold = 1;
  m_bInverted = false;
  return true;
}

void CCClippingNode::setStencil(CCNode* stencil) {
  if (stencil == m_pStencil) return;
  CC_SAFE_RETAIN(stencil);
  // A stencil swapped while running leaves and enters as a child would.
  if (m_pStencil && m_bRunning) m_pStencil->onExit();
  CC_SAFE_RELEASE(m_pStencil);
  m_pStencil = stencil;
  if (m_pStencil && m_bRunning) {
    m_pStencil->onEnter();
    m_pStencil->onEnterTransitionDidFinish();
  }
}

void CCClippingNode::onEnter() {
  CCNode::onEnter();
  if (m_pStencil) m_pStencil->onEnter();
}

void CCClippingNode::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  if (m_pStencil) m_pStencil->onEnterTransitionDidFinish();
}

void CCClippingNode::onExitTransitionDidStart() {
  if (m_pStencil) m_pStencil->onExitTransitionDidStart();
  CCNode::onExitTransitionDidStart();
}

void CCClippingNode::onExit() {
  if (m_pStencil) m_pStencil->onExit();
  CCNode::onExit();
}

void CCClippingNode::cleanup() {
  // The stencil's actions and schedules go with the clipping node's.
  if (m_pStencil) m_pStencil->cleanup();
  CCNode::cleanup();
}

void CCClippingNode::visit() {
  if (!m_bVisible) return;
  if (!m_pStencil) {
    CCNode::visit();
    return;
  }
  engine::Renderer* renderer = engine::Renderer::current();
  const bool masked = renderer && renderer->beginStencil(this);
  // The stencil lies in this node's space, like a child drawn first.
  if (renderer) renderer->pushMatrix();
  transform();
  m_pStencil->visit();
  if (renderer) renderer->popMatrix();
  if (masked) renderer->beginStencilledContent(this);
  CCNode::visit();
  if (masked) renderer->endStencil(this);
}
