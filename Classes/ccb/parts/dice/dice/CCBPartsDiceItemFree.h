// @file The free die: the throw of a dice challenge, which costs nothing.
#pragma once

#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"

// Read from "CCBPartsDiceItemFree.ccbi".
class CCBPartsDiceItemFree : public CCBPartsDiceItemBase {
 public:
  // Names both the layout that createFromCCB loads and, by its text, this class.
  static constexpr const char* kLayout = "CCBPartsDiceItemFree";

  static CCBPartsDiceItemFree* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceItemFree* createFromCCB();

  void onEnter() override;
  // liftCube ignores moves outside a touch or while the item is hidden or has no delegate.
  void onGestureTouchMoved(CCPoint point) override { liftCube(point, m_cube.get()); }

  CCSprite* getSpriteDiceCube() const { return m_cube.get(); }

 protected:
  bool assignMember(const char* name, CCNode* node) override;
  // Runs after the throw has been requested; liftCube changes only y, but the whole rest position
  // is restored.
  void onRelease() override { restoreCube(m_cube.get(), m_cubeRest); }
  const char* source() const override { return "Classes/ccb/parts/dice/dice/CCBPartsDiceItemFree"; }

 private:
  // Stays null if the layout has no such sprite; lifting and restoring then do nothing.
  engine::RetainPtr<CCSprite> m_cube;
  CCPoint m_cubeRest;
};

class CCBPartsDiceItemFreeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceItemFreeBuilderLoader, CCBPartsDiceItemFree,
                                                   CCNodeLoader> {};
