// @file The text field the member forms lay over a placeholder node of their layout.
#include "Classes/ccb/parts/guild/MemberList/GuildTextField.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

namespace GuildTextField {

// Builds an edit box with the geometry of a placeholder node and hangs it beside that node in the
// same parent, leaving the placeholder itself in place.
CCEditBox* overPlaceholder(CCNode* placeholder, const char* background, int maxLength, CCLabelTTF* label,
                           CCEditBoxDelegate* delegate) {
  if (!placeholder || !placeholder->getParent()) return nullptr;
  CCScale9Sprite* sprite = CCScale9Sprite::create(background);
  // A background that fails to load is replaced by an empty sprite, so the field still works
  // without its picture.
  CCEditBox* box = CCEditBox::create(placeholder->getContentSize(), sprite ? sprite : CCScale9Sprite::create());
  if (!box) return nullptr;
  box->setPosition(placeholder->getPosition());
  box->setAnchorPoint(placeholder->getAnchorPoint());
  box->setTouchPriority(Util::getPopupButtonToucnPriority());
  box->setInputMode(kEditBoxInputModeAny);
  box->setReturnType(kKeyboardReturnTypeDone);
  box->setFontColor(ccc3(0, 122, 208));
  box->setMaxLength(maxLength);
  if (label) box->setFont(label->getFontName(), static_cast<int>(label->getFontSize()));
  box->setDelegate(delegate);
  // From here the parent keeps the box alive; the caller gets a plain pointer.
  placeholder->getParent()->addChild(box, -1);
  return box;
}

}  // namespace GuildTextField
