// @file What the four menu containers share: the layout read, the "pressed:" entries by tag,
// the drag check and the touch priority of every button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBReader;
class CCNodeLoader;

// A container is the content of the menu popup's scroll view. Each entry is a button whose tag
// names its action; a press that ends a drag of the scroll view does nothing.
class CCBPartsMenuContainer : public CCLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate {
 public:
  bool init() override;
  // Registers the sound-tap buttons' loader for the layout's buttons.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Every control button of the container's tree takes `priority`.
  void setTouchPriority(int priority) override;

  // The layout's "pressed:".
  void pressed(CCObject* sender, CCControlEvent event);

 protected:
  // The entry of `tag` (the pressed button's tag).
  virtual void pressedTag(int tag) = 0;
  // Whether the scroll view holding the container has been dragged by the current touch.
  bool isDragged() const;

  static void changeScene(int sceneId);
  // While the app version is under store review some entries hide.
  static bool isReviewMode();
  // The layout `file` read with `loader` registered under `className` (logged when missing).
  static CCNode* readContainer(const char* className, const char* file, CCNodeLoader* loader, const char* source);
};
