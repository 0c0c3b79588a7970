// @file One table (bet) of a casino game: its bet, the player's high score and its chip.
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetCell.h"

#include <cstdio>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one casino table as a cell and turns a tap on it into a delegate call. createFromCCB reads
// the layout, during which the labels and the chip sprite are bound and "pressed:" is resolved.
// setCasinoTableInfo then keeps a copy of the table's data and draws it, and pressed later takes
// the table id from that copy.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoBetCell";
constexpr int kGameTypePoker = 1;

}  // namespace

CCBPartsCasinoBetCell* CCBPartsCasinoBetCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoBetCell>(parent, reader);
}

CCBPartsCasinoBetCell* CCBPartsCasinoBetCell::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoBetCell*>(
      Util::loadCustomParts(kLayout, CCBPartsCasinoBetCellBuilderLoader::loader()));
}

void CCBPartsCasinoBetCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Registered so that the reader can build the layout's sound button by its class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCasinoBetCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoBetCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The colon belongs to the selector name in the layout; any other name resolves to no handler.
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsCasinoBetCell::pressed);
  return nullptr;
}

bool CCBPartsCasinoBetCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBetLabel_")) return bindMember(m_betLabel, node, kSource);
  if (isMemberName(name, "ccbHighScoreLabel_")) return bindMember(m_highScoreLabel, node, kSource);
  if (isMemberName(name, "ccbChipSprite_")) return bindMember(m_chipSprite, node, kSource);
  return false;
}

std::string CCBPartsCasinoBetCell::betText(int betNum, int gameType) {
  char text[128];
  // A bet of 10 gives "10ベットポーカー" for game type 1 and "10ベット" for every other type. snprintf keeps
  // the text within the buffer.
  std::snprintf(text, sizeof text, "%dベット%s", betNum, gameType == kGameTypePoker ? "ポーカー" : "");
  return text;
}

std::string CCBPartsCasinoBetCell::chipImageName(int betNum) {
  char name[64];
  // Pads to at least two digits: 5 gives "ui_casino_chip_bet05.png" and 100 gives
  // "ui_casino_chip_bet100.png".
  std::snprintf(name, sizeof name, "ui_casino_chip_bet%02d.png", betNum);
  return name;
}

void CCBPartsCasinoBetCell::setCasinoTableInfo(const Work::CasinoBetCellInfo& info) {
  // Stored whether or not the labels are bound, since pressed and getCasinoGameTableId read the id
  // from here.
  m_info = info;
  if (m_betLabel) m_betLabel->setString(betText(info.betNum, info.gameType).c_str());
  if (m_highScoreLabel) {
    char buffer[32] {};
    const char* text = LibString::GetDigetString(buffer, sizeof buffer, info.highScore);
    m_highScoreLabel->setString(text ? text : "");
  }
  if (m_chipSprite) Zorvik::CCB::Parts::showLookedUpImage(m_chipSprite.get(), chipImageName(info.betNum).c_str());
}

void CCBPartsCasinoBetCell::pressed(CCObject* /*sender*/, unsigned int /*event*/) {
  // Without a delegate the tap has no effect. The call is the last step, so no member is read
  // after the delegate has reacted.
  if (m_delegate) m_delegate->pressedBetCell(m_info.casinoGameTableId, this);
}

CCBPartsCasinoBetCell::~CCBPartsCasinoBetCell() { m_delegate = nullptr; }
