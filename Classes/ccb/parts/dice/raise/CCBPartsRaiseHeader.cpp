// @file The raise screen's card header.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseHeader.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnail.h"
#include "Classes/core/RarityUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CardDataWork.h"
#include "data/work/DetailCardData.h"
#include "data/work/DicegameDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows the raise card's picture, name and rarity together with the player's raise experience and
// level, and opens the full picture on a press. setDiceGameData is the entry point: it stores
// copies of both rows, settles the form and then fills the card, the gauge and the level in turn.
// The form is shared by the header and the popup, and the gauge result by the experience text and
// the level. A press before setDiceGameData would work with an empty card row.
const char* const kSource = "Classes/ccb/parts/dice/raise/CCBPartsRaiseHeader";
// The number of handed-out copies that must be reached at the player's raise level for the evolved
// form.
constexpr unsigned kEvolvedCopyCount = 2;

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsRaiseHeader* CCBPartsRaiseHeader::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaiseHeader>(parent, reader);
}

CCBPartsRaiseHeader* CCBPartsRaiseHeader::createFromCCB() {
  return dynamic_cast<CCBPartsRaiseHeader*>(Util::loadCustomParts(kLayoutName, CCBPartsRaiseHeaderBuilderLoader::loader()));
}

void CCBPartsRaiseHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The layout's button, thumbnail and gauge are custom classes whose loaders the library needs;
  // without a library none is registered.
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThumbnail", CCBPartsThumbnailBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaiseHeader::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCard:")) return cccontrol_selector(&CCBPartsRaiseHeader::pressedCard);
  return nullptr;
}

bool CCBPartsRaiseHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbPartsGauge_")) return bindMember(m_gaugeBar, node, kSource);
  if (isMemberName(name, "ccbNodeLevel_")) return bindMember(m_levelNode, node, kSource);
  if (isMemberName(name, "ccbLabelExp_")) return bindMember(m_exp, node, kSource);
  if (isMemberName(name, "ccbLabelRarity_")) return bindMember(m_rarity, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelMaxLevel_")) return bindMember(m_maxLevel, node, kSource);
  if (isMemberName(name, "ccbLabelMax_")) return bindMember(m_max, node, kSource);
  return false;
}

void CCBPartsRaiseHeader::setDiceGameData(const IUserRaiseCard& card, const IUserDicegame& user) {
  m_card = card;
  m_user = user;
  const bool evolved = Data::DicegameDataWork().isReachDistributionCount(
      static_cast<unsigned>(card.eventId), static_cast<unsigned>(card.cardId), kEvolvedCopyCount,
      static_cast<unsigned>(user.raiseLevel));
  // Has to be settled before setCard, which looks up the evolution row by this form.
  m_form = evolved ? kFormEvolved : kFormBase;
  setCard();
  // Must run before setLevel, which reads the level and the top state from the m_gauge computed
  // here.
  setGauge();
  setLevel();
}

// Without the card's evolution row at that form nothing is set.
void CCBPartsRaiseHeader::setCard() {
  Data::CardDataWork cards;
  Data::DetailCardData detail;
  // Comes first because the rarity row is found through the evolution row's rarity type. On
  // failure the thumbnail and labels keep what they showed before.
  if (!cards.getMCardEvolution(&detail.mCardEvolution, m_card.cardId, m_form)) return;
  cards.getMCard(&detail.mCard, m_card.cardId);
  cards.getMCardRarity(&detail.mCardRarity, detail.mCardEvolution.rarityType);
  if (m_thumb) {
    m_thumb->setDetailCardData(&detail, 0);
    // The thumbnail takes no touches of its own; the full picture opens through pressedCard.
    m_thumb->setTouchEnable(false);
  }
  setText(m_name.get(), detail.mCardEvolution.name);
  setText(m_rarity.get(), RarityUtil::getRarityString(detail.mCardEvolution.rarityType));
  if (m_rarity) m_rarity->setColor(RarityUtil::getRarityColorFrom(detail.mCardEvolution.rarityType));
}

void CCBPartsRaiseHeader::setGauge() {
  m_gauge = Work::RaiseHeaderGauge::of(m_user.raiseLevel, m_user.totalRaiseExp);
  if (m_gaugeBar) {
    m_gaugeBar->setValueMax(m_gauge.max, false, 0);
    m_gaugeBar->setValue(m_gauge.current, false, 0);
  }
  char text[64];
  // Two ints of at most 11 characters and the separator fit well within 64 bytes. A current value
  // of 120 with a maximum of 300 reads "120 / 300".
  std::snprintf(text, sizeof text, "%d / %d", m_gauge.current, m_gauge.max);
  setText(m_exp.get(), text);
}

void CCBPartsRaiseHeader::setLevel() {
  // At the top the level node gives way to the maximum label, and the level texts are not updated
  // because their node is hidden.
  const bool top = m_gauge.atTop();
  showNode(m_levelNode.get(), !top);
  showNode(m_max.get(), top);
  if (top) return;
  setText(m_level.get(), std::to_string(m_gauge.level));
  setText(m_maxLevel.get(), std::to_string(m_gauge.maxLevel));
}

void CCBPartsRaiseHeader::pressedCard(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup = PopupUtil::noButtonPopup("", PopupUtil::kFullSizePopupNoHeader, nullptr);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // Without a popup or a running scene the press has no effect, and m_cardPopup keeps its former
  // value.
  if (!popup || !scene) return;
  // If the card part cannot be loaded, the popup still opens, only without content.
  if (CCBPartsCardFull* full = CCBPartsCardFull::createFromCCB()) {
    full->setVisibleType(2, true);
    // Uses the same form as the header, so the large picture matches the thumbnail.
    full->createCardWithCardIdToDetailCardData(m_card.cardId, m_form, 0, 0);
    if (ScreenConst::isTallScreen()) full->setPositionY(full->getPositionY() + ScreenConst::kTallScreenShift);
    popup->setContainer(full);
  }
  popup->disableScroll(true);
  scene->addChild(popup, 0, kCardPopupTag);
  // A plain pointer without a retain: the scene's child list keeps the popup alive, so the pointer
  // is good only while the popup stays there. A further press replaces it with the newer popup.
  m_cardPopup = popup;
}
