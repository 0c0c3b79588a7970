// @file A node whose children show only where its stencil node draws.
#pragma once

#include "engine/scene/CCNode.h"

// The stencil is not a child: it is retained, placed in the clipping node's space, and follows
// the clipping node's life cycle (entered, exited and cleaned up with it). Pixels of the
// stencil whose alpha is above the threshold let the children show (1, the default, means
// the stencil's whole shape); inverted, the children show everywhere else. The masking itself
// is the renderer's work; without one, the stencil is visited each frame like the children.
class CCClippingNode : public CCNode {
 public:
  ~CCClippingNode() override;

  static CCClippingNode* create();
  static CCClippingNode* create(CCNode* stencil);
  bool init() override;
  virtual bool init(CCNode* stencil);

  CCNode* getStencil() const { return m_pStencil; }
  void setStencil(CCNode* stencil);
  GLfloat getAlphaThreshold() const { return m_fAlphaThreshold; }
  void setAlphaThreshold(GLfloat threshold) { m_fAlphaThreshold = threshold; }
  bool isInverted() const { return m_bInverted; }
  void setInverted(bool inverted) { m_bInverted = inverted; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;
  void visit() override;

 protected:
  CCNode* m_pStencil { nullptr };
  GLfloat m_fAlphaThreshold { 1 };
  bool m_bInverted { false };
};
