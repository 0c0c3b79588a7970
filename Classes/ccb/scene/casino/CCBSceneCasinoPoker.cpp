// @file The poker screen (scene 24001).
#include "Classes/ccb/scene/casino/CCBSceneCasinoPoker.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCard.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCardMove.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCharaNavi.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoPanel.h"
#include "Classes/ccb/parts/casino/CasinoDigitSprites.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Rules = CasinoPokerRules;

namespace {

// Connects the poker game part with the screen around it. Button taps go to the game by their tag,
// and the game calls back to set chips, texts, lights and effects. An effect that ends, or whose
// layout cannot be read, is reported through endEffectAnimation so that the game can take its next
// step. The jackpot is the special case: its effect stays while the chips count up, and a tap or
// the end of the count closes it. Leaving goes through a popup when a bet or winnings are at
// stake.
constexpr const char* kSource = "Classes/ccb/scene/casino/CCBSceneCasinoPoker";
constexpr const char* kFrameEffect = "CCBPartsCasinoFrameEffect";
constexpr const char* kJackpotSound = "se_gvg_double_success.mp3";
constexpr const char* kOut = "out";
constexpr const char* kHigher = "たかい";
constexpr const char* kLower = "ひくい";

// Indexed by the effect type, so the order must follow the effect constants of the rules and reach
// as far as kEffectExciteChance. The null slot must stay that of kEffectHand, whose layout comes
// from handEffectLayout; any other type landing on it would build a string from null.
const char* const kEffectLayouts[] = {
  "CCBPartsCasinoPokerWinEffect", "CCBPartsCasinoPokerSPWinEffect", "CCBPartsCasinoPokerLoseEffect",
  "CCBPartsCasinoPokerDrawEffect", nullptr, "CCBPartsCasinoPokerJackPotEffect",
  "CCBPartsCasinoPokerdoubleUpChanceEffect", "CCBPartsCasinoPokerHiChance",
};

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

void enable(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

// Adds the popup to the running scene and not to this layer, so it lies over the whole screen. The
// tag later tells pressedPopupPositiveButton which question was answered.
void addToRunningScene(CCBPartsPopupMaster* popup, int tag) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  popup->setTag(tag);
  running->addChild(popup);
}

// The CCB reader stores a layout's animation manager as the user object of its root node. Null
// means the node has none.
CCBAnimationManager* timelinesOf(CCNode* node) {
  return node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr;
}

}  // namespace

CCBSceneCasinoPoker* CCBSceneCasinoPoker::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneCasinoPoker>(parent, reader);
}

// The delegates are plain pointers back to this scene, so each one is cleared before it goes.
// Effects still playing would otherwise report their end to a destroyed scene; children of another
// type are skipped.
CCBSceneCasinoPoker::~CCBSceneCasinoPoker() {
  m_work.setDelegate(nullptr);
  if (m_game) m_game->setDelegate(nullptr);
  if (m_jackpotEffect) m_jackpotEffect->setDelegate(nullptr);
  CCArray* effects = m_effectNode ? m_effectNode->getChildren() : nullptr;
  for (unsigned index = 0; effects && index < effects->count(); ++index) {
    if (auto* effect = dynamic_cast<CCBPartsBasicAnim*>(effects->objectAtIndex(index))) effect->setDelegate(nullptr);
  }
}

// These names have to be known to the library before the reader meets them in the layout.
void CCBSceneCasinoPoker::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsCasinoPokerGame::kLayout, CCBPartsCasinoPokerGameBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsCasinoCardMove::kLayout, CCBPartsCasinoCardMoveBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsCasinoCard::kLayout, CCBPartsCasinoCardBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsCasinoPanel::kLayout, CCBPartsCasinoPanelBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsCasinoCharaNavi::kLayout, CCBPartsCasinoCharaNaviBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneCasinoPoker::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBSceneCasinoPoker::pressed);
  if (isMemberName(name, "pressedBack:")) return cccontrol_selector(&CCBSceneCasinoPoker::pressedBack);
  return nullptr;
}

bool CCBSceneCasinoPoker::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The plain nodes share one type and fit in a table; the members below have types of their own
  // and are bound one by one.
  struct Binding {
    const char* name;
    engine::RetainPtr<CCNode>* member;
  };
  const Binding nodes[] = {
    { "ccb4inchUpNode_", &m_upNode }, { "ccb4inchDownNode_", &m_downNode }, { "ccbChipNode_", &m_chipNode },
    { "ccbBetNode_", &m_betNode }, { "ccbEffectNode_", &m_effectNode }, { "ccbHighModeNode_", &m_highModeNode },
    { "ccbOneButtonNode_", &m_oneButtonNode }, { "ccbTwoButtonNode_", &m_twoButtonNode },
  };
  for (const Binding& binding : nodes) {
    if (isMemberName(name, binding.name)) return bindMember(*binding.member, node, kSource);
  }
  if (isMemberName(name, "ccbPartsPokerGameNode_")) return bindMember(m_game, node, kSource);
  if (isMemberName(name, "ccbPartsCasinoPanel_")) return bindMember(m_panel, node, kSource);
  if (isMemberName(name, "ccbPartsCharaNavi_")) return bindMember(m_navi, node, kSource);
  if (isMemberName(name, "ccbBackButton_")) return bindMember(m_backButton, node, kSource);
  if (isMemberName(name, "ccbTwoButtonOK_")) return bindMember(m_okButton, node, kSource);
  if (isMemberName(name, "ccbTwoButtonYes_")) return bindMember(m_yesButton, node, kSource);
  if (isMemberName(name, "ccbTwoButtonNo_")) return bindMember(m_noButton, node, kSource);
  if (isMemberName(name, "ccbTwoButtonOkLabel_")) return bindMember(m_okLabel, node, kSource);
  if (isMemberName(name, "ccbTwoButtonYesLabel_")) return bindMember(m_yesLabel, node, kSource);
  if (isMemberName(name, "ccbTwoButtonNoLabel_")) return bindMember(m_noLabel, node, kSource);
  if (isMemberName(name, "ccbTwoButtonHighSprite_")) return bindMember(m_highSprite, node, kSource);
  if (isMemberName(name, "ccbTwoButtonLowSprite_")) return bindMember(m_lowSprite, node, kSource);
  return false;
}

void CCBSceneCasinoPoker::onEnter() {
  CCLayer::onEnter();
  // On a tall screen the upper and lower groups move apart by the same shift, which spreads them
  // over the extra height.
  if (ScreenConst::isTallScreen()) {
    if (m_upNode) m_upNode->setPositionY(m_upNode->getPositionY() + ScreenConst::kTallScreenShift);
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - ScreenConst::kTallScreenShift);
  }
  m_work.setDelegate(this);
  Data::CasinoGameData casino;
  Data::GameDataManager::sharedManager()->getCasinoGameData(&casino);
  m_casinoGameTableId = casino.casinoGameTableId;
  show(m_oneButtonNode.get(), true);
  show(m_twoButtonNode.get(), false);
  if (m_game) m_game->setDelegate(this);
  // False means the player's chips, and the call also sets m_shownChips, from which a jackpot
  // count starts. The true below draws the bet and leaves that count alone.
  setChipSprite(Work::MyUserWork().getChip(), false);
  setChipSprite(Work::CasinoWork::getBaseBet(casino.casinoGameId, casino.casinoGameTableId), true);
  if (m_panel) m_panel->setBoardSprite(m_casinoGameTableId);
}

// Leaving during a jackpot has to end both the count and its sound, since endEffect may no longer
// be reached. An id of 0 stands for no sound playing.
void CCBSceneCasinoPoker::onExit() {
  unschedule(schedule_selector(&CCBSceneCasinoPoker::countUpJackpot));
  if (m_jackpotSound) SoundManager::sharedSoundManager()->stopSeWithSoundId(m_jackpotSound);
  m_jackpotSound = 0;
  CCLayer::onExit();
}

// ---- buttons ----

void CCBSceneCasinoPoker::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // While the jackpot counts, a tap on any button only finishes the count and is not passed on, so
  // it cannot also play a move. finishJackpot clears m_jackpotEffect, so the next tap reaches the
  // game again.
  if (m_jackpotEffect) {
    finishJackpot();
    return;
  }
  if (m_game) m_game->pressedButton(button->getTag());
}

// The game decides whether leaving is free, costs the bet or collects winnings; in any other
// status the button does nothing. Without a game part there is nothing to lose and the scene
// changes at once.
void CCBSceneCasinoPoker::pressedBack(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_game) {
    SceneManager::getInstance()->changeScene(kSceneIdCasinoTop, false);
    return;
  }
  switch (m_game->getPopupStatus()) {
    case Rules::kLeaveFreely:
      SceneManager::getInstance()->changeScene(kSceneIdCasinoTop, false);
      return;
    case Rules::kLeaveLosesBet:
      addToRunningScene(PopupUtil::YesNoButtonPopup("はい", "いいえ", kLeaveLosesBet, PopupUtil::kSmallPopup, this),
                        kPopupLosesBet);
      return;
    case Rules::kLeaveCollects:
      addToRunningScene(PopupUtil::YesNoButtonPopup("はい", "いいえ", kLeaveCollects, PopupUtil::kSmallPopup, this),
                        kPopupCollects);
      return;
    default:
      return;
  }
}

// Giving up the bet leaves immediately. Collecting only sends the request; the scene changes in
// callbackApiDoubleUpEnd, so a failed request leaves the player on this screen.
void CCBSceneCasinoPoker::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kPopupLosesBet) {
    SceneManager::getInstance()->changeScene(kSceneIdCasinoTop, false);
  } else if (popup->getTag() == kPopupCollects) {
    m_work.ApiRequestDoubleUpEnd(Rules::kGameTypePoker, m_casinoGameTableId);
  }
}

void CCBSceneCasinoPoker::callbackApiDoubleUpEnd(Work::ApiCasinoDoubleUpEndParam /*param*/) {
  SceneManager::getInstance()->changeScene(kSceneIdCasinoTop, false);
}

// The popup has no delegate and the tag 0, so closing it starts nothing here.
void CCBSceneCasinoPoker::callbackApiError(int /*code*/, std::string message) {
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr), 0);
}

// ---- what the game shows ----

void CCBSceneCasinoPoker::setHighMode(bool high) {
  if (m_panel) m_panel->setHighTensionMode(high);
  if (!high) {
    if (m_frameEffect) m_frameEffect->removeFromParent();
    m_frameEffect.reset();
    return;
  }
  if (m_frameEffect || !m_highModeNode) return;
  CCNode* frame = Util::loadCustomParts("CCBPartsBasicAnim", kFrameEffect, CCBPartsBasicAnimBuilderLoader::loader());
  if (!frame) return;
  m_frameEffect.reset(frame);
  m_highModeNode->addChild(frame);
}

void CCBSceneCasinoPoker::setDoubleMode(bool doubleUp) {
  if (m_panel) m_panel->playAnime(doubleUp ? CCBPartsCasinoPanel::kPanelSwitch : CCBPartsCasinoPanel::kPanelSwitchOut);
}

// For the pair of buttons both are enabled again, even when they are being hidden. That undoes an
// earlier setButtonDisable, so a disable has to follow this call.
void CCBSceneCasinoPoker::setButtonVisible(bool single, bool visible) {
  if (single) {
    show(m_oneButtonNode.get(), visible);
    return;
  }
  show(m_twoButtonNode.get(), visible);
  enable(m_yesButton.get(), true);
  enable(m_noButton.get(), true);
}

// The No button stands for "lower" and the Yes button for "higher".
void CCBSceneCasinoPoker::setButtonDisable(bool lower) { enable(lower ? m_noButton.get() : m_yesButton.get(), false); }

// The Yes and No buttons show a picture in place of text for their own word only. "たかい" on Yes
// shows the high sprite and hides the label, while the same word on No is shown as plain text. A
// tag that is neither single nor Yes is treated as No.
void CCBSceneCasinoPoker::setButtonText(int tag, std::string text) {
  if (tag == Rules::kButtonSingle) {
    if (m_okLabel) m_okLabel->setString(text.c_str());
    return;
  }
  const bool yes = tag == Rules::kButtonYes;
  CCLabelTTF* label = yes ? m_yesLabel.get() : m_noLabel.get();
  CCSprite* picture = yes ? m_highSprite.get() : m_lowSprite.get();
  const bool pictured = text == (yes ? kHigher : kLower);
  show(picture, pictured);
  show(label, !pictured);
  if (label) label->setString(text.c_str());
}

// Loads the effect's layout, puts it under m_effectNode and waits for its end through the
// delegate. A type out of range or a missing effect node does nothing at all, and in that case the
// game gets no endEffectAnimation.
void CCBSceneCasinoPoker::playEffect(int type, ZelvothCommon::ePokerHandType hand) {
  if (type < 0 || type > Rules::kEffectExciteChance || !m_effectNode) return;
  const bool isHand = type == Rules::kEffectHand;
  const std::string layout = isHand ? Rules::handEffectLayout(hand) : kEffectLayouts[type];
  auto* effect = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", layout.c_str(), CCBPartsBasicAnimBuilderLoader::loader()));
  if (!effect) {
    // The game goes on as if it had played, once the status it is setting holds.
    CCLogError("%s: the effect \"%s\" cannot be read", kSource, layout.c_str());
    scheduleOnce(schedule_selector(&CCBSceneCasinoPoker::endMissingEffect), 0);
    return;
  }
  effect->setDelegate(this);
  m_effectNode->addChild(effect);
  if (type == Rules::kEffectDoubleUpWin || type == Rules::kEffectSpecialWin) {
    // The tag lets endEffect know that the success light, switched on just below, must go off
    // again.
    effect->setTag(kWinEffectTag);
    if (m_panel) m_panel->onSuccessLight(type == Rules::kEffectSpecialWin);
  }
  if (isHand) effect->playAnimation(Rules::handEffectTimeline(hand).c_str());
  if (type == Rules::kEffectJackpot) {
    effect->setTag(kJackpotTag);
    // Holding the effect here marks the count as running: taps finish it, and its completed
    // timelines are ignored until finishJackpot clears the member.
    m_jackpotEffect.reset(effect);
    m_jackpotSound = SoundManager::sharedSoundManager()->playSe(kJackpotSound, true);
    schedule(schedule_selector(&CCBSceneCasinoPoker::countUpJackpot), kJackpotInterval);
  }
}

// The hand is not used for this type, so NoPair merely fills the argument. playEffect adds the new
// effect as the last child, which is where it is picked up to receive its digits.
void CCBSceneCasinoPoker::playSpWinEffect(int chips) {
  playEffect(Rules::kEffectSpecialWin, ZelvothCommon::NoPair);
  CCArray* effects = m_effectNode ? m_effectNode->getChildren() : nullptr;
  CCNode* effect = effects && effects->count() ? dynamic_cast<CCNode*>(effects->lastObject()) : nullptr;
  if (effect) CasinoDigitSprites::show(CasinoDigitSprites::digitsOf(effect), chips, false);
}

// A character already on screen speaks at once, with the text sound; otherwise the message is
// handed over with the entrance. The character is chosen first in both cases.
void CCBSceneCasinoPoker::setNaviMessage(bool first, std::string text) {
  if (!m_navi) return;
  m_navi->setChara(first);
  if (m_navi->isShown()) {
    SoundManager::sharedSoundManager()->playSe("se_casino_card_text.mp3", false);
    m_navi->playMessage(text);
    return;
  }
  m_navi->setMessagePlayIn(text);
}

// Only the player's own chips are remembered, because countUpJackpot continues from the number
// last shown.
void CCBSceneCasinoPoker::setChipSprite(int count, bool isBet) {
  if (!isBet) m_shownChips = count;
  CasinoDigitSprites::show(CasinoDigitSprites::digitsOf(isBet ? m_betNode.get() : m_chipNode.get()), count, false);
}

void CCBSceneCasinoPoker::setDoubleUpLight(bool blink) {
  if (!m_panel) return;
  if (blink) {
    m_panel->blinkLightPanel();
  } else {
    m_panel->onLightPanel();
  }
}

void CCBSceneCasinoPoker::setDoubleUpAllLight() {
  if (m_panel) m_panel->playAnime(CCBPartsCasinoPanel::kPanelRandomLight);
}

void CCBSceneCasinoPoker::playLogoAnime() {
  if (m_panel) m_panel->playLogoAnime(CCBPartsCasinoPanel::kLogoLightOn01);
}

// Adds lights until index of them are lit and turns none off. With 2 lit and an index of 5, three
// calls follow if each lights one more; an index above kLightCount stops at kLightCount. The loop
// ends only because onLightPanel raises the count.
void CCBSceneCasinoPoker::setDefalutLightPanel(int index) {
  if (!m_panel) return;
  while (m_panel->getLightCount() < index && m_panel->getLightCount() < CCBPartsCasinoPanel::kLightCount) {
    m_panel->onLightPanel();
  }
}

// ---- effects ----

void CCBSceneCasinoPoker::endMissingEffect(float /*delta*/) {
  if (m_game) m_game->endEffectAnimation();
}

// Each tick moves the shown number one step towards the chips the player really has, capped at
// that total. Were the step 100, 950 shown and 1000 owned would give 1000 and end the count. If
// there is nothing to add, the first tick already finishes.
void CCBSceneCasinoPoker::countUpJackpot(float /*delta*/) {
  const int chips = Work::MyUserWork().getChip();
  const int next = std::min(chips, m_shownChips + kJackpotStep);
  setChipSprite(next, false);
  if (next >= chips) finishJackpot();
}

// Reached from a tap or from the last tick. It stops the timer and shows the final total, so a
// count cut short still ends on the right number. Without a running jackpot it stops there.
void CCBSceneCasinoPoker::finishJackpot() {
  unschedule(schedule_selector(&CCBSceneCasinoPoker::countUpJackpot));
  setChipSprite(Work::MyUserWork().getChip(), false);
  if (!m_jackpotEffect) return;
  // The local reference keeps the effect alive once the member is cleared. The member must be
  // cleared before "out" plays, or onCCBPartsBasicAnimCompleted would ignore its end and the game
  // would keep waiting.
  engine::RetainPtr<CCBPartsBasicAnim> effect = m_jackpotEffect;
  m_jackpotEffect.reset();
  CCBAnimationManager* timelines = timelinesOf(effect.get());
  if (timelines && timelines->hasSequenceNamed(kOut)) {
    effect->playAnimation(kOut);
    return;
  }
  // A layout without an "out" timeline would never report one, so the effect is ended directly.
  endEffect(effect.get());
}

void CCBSceneCasinoPoker::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  // The high-mode frame stays until setHighMode removes it, so a finished timeline of its own must
  // not count as the end of an effect.
  if (!anim || anim == m_frameEffect.get()) return;
  // The jackpot's effect stays while the chips count up; its "out" ends it.
  if (anim == m_jackpotEffect.get()) return;
  // After the count, an earlier timeline of the jackpot may still complete; only "out" ends that
  // effect. Other effects end with whichever timeline completes first.
  if (anim->getTag() == kJackpotTag && (!name || std::string(name) != kOut)) return;
  endEffect(anim);
}

// Undoes what playEffect switched on, as told by the tag, then removes the effect and lets the
// game go on. The jackpot's sound thus lasts through its "out" timeline.
void CCBSceneCasinoPoker::endEffect(CCBPartsBasicAnim* effect) {
  if (effect->getTag() == kJackpotTag && m_jackpotSound) {
    SoundManager::sharedSoundManager()->stopSeWithSoundId(m_jackpotSound);
    m_jackpotSound = 0;
  }
  if (effect->getTag() == kWinEffectTag && m_panel) m_panel->offSuccessLight();
  // With the delegate gone, a later completion cannot end the same effect twice and push the game
  // a step too far.
  effect->setDelegate(nullptr);
  // The effect may be ending inside its own callback: it goes when the frame's pool drains.
  effect->retain();
  effect->autorelease();
  effect->removeFromParent();
  // Comes last because the game may start its next effect within this call; by then the old one is
  // out of m_effectNode and its light and sound are off.
  if (m_game) m_game->endEffectAnimation();
}
