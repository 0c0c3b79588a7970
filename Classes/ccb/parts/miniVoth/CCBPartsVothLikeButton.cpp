// @file The room's like button.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothLikeButton.h"

#include <cstdio>

#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a room's like count and passes presses to the delegate. setData is the single entry for
// the display: it stores kind and count, then derives the picture, the enabled state and the text
// from them. A press changes nothing here; the look moves on only when setData is called again.
const char* const kSource = "CCBPartsVothLikeButton";
}  // namespace

CCBPartsVothLikeButton* CCBPartsVothLikeButton::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothLikeButton>(parent, reader);
}

SEL_MenuHandler CCBPartsVothLikeButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothLikeButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedLikeButton:")) return cccontrol_selector(&CCBPartsVothLikeButton::pressedLikeButton);
  return nullptr;
}

bool CCBPartsVothLikeButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbSpriteButton_")) return bindMember(m_sprite, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_countLabel, node, kSource);
  return false;
}

std::string CCBPartsVothLikeButton::countText(int count) {
  // 999 is printed as it is, while 1000 and above become "999+".
  if (count >= kCountCap) return "999+";
  // Room enough for any 32-bit int: the longest, -2147483648, takes 11 characters and the
  // terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  return text;
}

const char* CCBPartsVothLikeButton::imageOf(int kind) {
  switch (kind) {
    case kKindOwnRoom: return "ui_minivoth_iine_btn_001.png";
    case kKindVisit: return "ui_minivoth_iine_btn_002.png";
    // Taken by a room already liked and by any value other than the two above.
    default: return "ui_minivoth_iine_btn_disable.png";
  }
}

void CCBPartsVothLikeButton::setData(int kind, int count) {
  m_kind = kind;
  m_count = count;
  if (m_sprite) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imageOf(kind), true);
    // If the image cannot be loaded, the previous one stays.
    if (texture) m_sprite->setTexture(texture);
  }
  // The own room's button stays enabled too, so the delegate must be ready for presses there and
  // not only on a visit.
  if (m_button) m_button->setEnabled(kind != kKindLiked);
  if (m_countLabel) m_countLabel->setString(countText(count).c_str());
}

void CCBPartsVothLikeButton::playGetCoinAnimation(int coins) {
  CCBPartsGreetingGetCoin* coin = CCBPartsGreetingGetCoin::load();
  // A missing layout costs only the animation; the error is logged and the button keeps working.
  if (!coin) return engine::errorLine("CCBPartsVothLikeButton: the greeting-coin layout is missing");
  coin->playGetCoinAnimation(coins);
  // The button's child list holds the counter from here on; no pointer to it is kept, and each
  // call adds a new one.
  addChild(coin);
}

void CCBPartsVothLikeButton::pressedLikeButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedVothLikeButton();
}
