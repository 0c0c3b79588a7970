// @file The button of one casino game on the casino top.
#include "Classes/ccb/parts/casino/CCBPartsCasinoGameButton.h"

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Stands for one casino game as a button and reports its touch together with the game's id and
// kind. Loading registers the sound-tap loader, binds the button and resolves its selector to this
// node. The game is then assigned through setGameType, which must follow the binding for the poker
// image to be applied.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoGameButton";

}  // namespace

CCBPartsCasinoGameButton* CCBPartsCasinoGameButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoGameButton>(parent, reader);
}

CCBPartsCasinoGameButton* CCBPartsCasinoGameButton::createFromCCB() {
  // The cast yields null if the loaded root is of another class, so callers must check the result.
  return dynamic_cast<CCBPartsCasinoGameButton*>(
      Util::loadCustomParts(kLayout, CCBPartsCasinoGameButtonBuilderLoader::loader()));
}

void CCBPartsCasinoGameButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Lets the layout create its CCBPartsButtonSoundTap nodes as that class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCasinoGameButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoGameButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors aimed at another object are declined, so only this node's own "pressed:" is wired
  // up.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsCasinoGameButton::pressed);
  return nullptr;
}

bool CCBPartsCasinoGameButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGameButton_")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsCasinoGameButton::setGameType(int casinoGameId, ZelvothCommon::eCasinoGameType gameType) {
  // Id and kind are stored whatever the kind, since pressed reports both; only the image depends
  // on poker.
  m_casinoGameId = casinoGameId;
  m_gameType = gameType;
  if (gameType == ZelvothCommon::CasinoGameTypePoker && m_button) {
    Zorvik::CCB::Parts::setButtonImageForAllStates(m_button.get(), kPokerImage);
  }
}

void CCBPartsCasinoGameButton::pressed(CCObject* /*sender*/, unsigned int /*event*/) {
  // Before setGameType has run, this reports id 0 and CasinoGameTypeNone.
  if (m_delegate) m_delegate->pressedGameSelectButton(m_casinoGameId, m_gameType);
}

CCBPartsCasinoGameButton::~CCBPartsCasinoGameButton() { m_delegate = nullptr; }
