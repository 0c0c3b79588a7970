// @file The skip button of the guild battle's combo and resonance scenes.
#include "Classes/ccb/scene/gvg/GvgSkipButton.h"

#include "Classes/core/ScreenConst.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

namespace GvgSkipButton {

void prepare(CCControlButton* button, CCSprite* sprite) {
  if (!button) return;
  button->setVisible(true);
  button->setEnabled(true);
  if (!ScreenConst::isTallScreen()) return;
  button->setPositionY(button->getPositionY() - kTallScreenDrop);
  if (sprite) sprite->setPositionY(button->getPositionY());
}

}  // namespace GvgSkipButton
