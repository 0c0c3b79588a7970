// @file The branch and dice challenge banner.
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallenge.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeDelegate.h"
#include "Classes/ccb/parts/dice/DiceDigitSprites.h"
#include "Classes/ccb/parts/dice/DiceMojiRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Presents two banners from one set of layout sprites: the branch banner, and the dice challenge
// banner with its stars and reward. Each show method starts a timeline, switches the nodes that
// belong to its banner, and sets the condition title and the number. m_dice remembers which banner
// was shown last, and both the shown and the hidden callbacks pass it to the delegate. The
// difficulty thresholds come from the layout's custom properties. The two buttons lead to the
// delegate and to the reward page.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceMojiChallenge";
constexpr const char* kSheet = "sugoroku_material.plist";
constexpr const char* kSheet03 = "sugoroku_material03.plist";
constexpr const char* kBranchDigits = "event_sugoroku_bunkiChallenge%02d";
constexpr const char* kStarImage = "ui_sugoroku_event_difficulty_star_%03d.png";
// How far left of its layout place the branch banner puts the condition title.
constexpr float kBranchTitleShift = 30;
// The x of the ones digit when it stands alone, for the branch banner here and the dice banner
// below.
constexpr float kBranchOnesX = -45;
constexpr float kDiceOnesX = -5;

// Accepts null, so callers need not check whether the layout had the node.
void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}
}  // namespace

CCBPartsDiceMojiChallenge::CCBPartsDiceMojiChallenge() = default;
CCBPartsDiceMojiChallenge::~CCBPartsDiceMojiChallenge() = default;

CCBPartsDiceMojiChallenge* CCBPartsDiceMojiChallenge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMojiChallenge>(parent, reader);
}

CCBPartsDiceMojiChallenge* CCBPartsDiceMojiChallenge::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMojiChallenge*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceMojiChallengeBuilderLoader::loader()));
}

void CCBPartsDiceMojiChallenge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

// Names carry the trailing colon of the layout's selectors. Anything else gives null, as does
// another target.
SEL_CCControlHandler CCBPartsDiceMojiChallenge::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "cancelBtnClicked:")) return cccontrol_selector(&CCBPartsDiceMojiChallenge::cancelBtnClicked);
  if (isMemberName(name, "pressedReward:")) return cccontrol_selector(&CCBPartsDiceMojiChallenge::pressedReward);
  return nullptr;
}

// The layout calls this one by name; it is the only source of the shown report, as
// completedAnimationSequenceNamed handles just "challenge_out".
SEL_CallFuncN CCBPartsDiceMojiChallenge::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "challengeInCallback:"))
    return callfuncN_selector(&CCBPartsDiceMojiChallenge::challengeInCallback);
  return nullptr;
}

bool CCBPartsDiceMojiChallenge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteStartTitleText_")) return bindMember(m_startTitle, node, kSource);
  if (isMemberName(name, "ccbSpriteConditionTreasure_")) return bindMember(m_treasure, node, kSource);
  if (isMemberName(name, "ccbSpriteConditionTitle_")) return bindMember(m_conditionTitle, node, kSource);
  if (isMemberName(name, "ccbSpriteConditionNumber10_")) return bindMember(m_tens, node, kSource);
  if (isMemberName(name, "ccbSpriteConditionNumber01_")) return bindMember(m_ones, node, kSource);
  if (isMemberName(name, "ccbSpriteDiceChallengeText_")) return bindMember(m_diceText, node, kSource);
  if (isMemberName(name, "ccbSpriteBranchChallengeText_")) return bindMember(m_branchText, node, kSource);
  if (isMemberName(name, "ccbNodeReward_")) return bindMember(m_rewardNode, node, kSource);
  if (isMemberName(name, "ccbNodeStar_")) return bindMember(m_starNode, node, kSource);
  if (isMemberName(name, "ccbSpriteStar_")) return bindMember(m_star, node, kSource);
  if (isMemberName(name, "ccbSpriteHint_")) return bindMember(m_hint, node, kSource);
  if (isMemberName(name, "ccbNodeCancel_")) return bindMember(m_cancelNode, node, kSource);
  if (isMemberName(name, "ccbBtnCancel_")) return bindMember(m_cancel, node, kSource);
  if (isMemberName(name, "ccbBtnRewardConfirm_")) return bindMember(m_reward, node, kSource);
  return false;
}

// The layout numbers the thresholds from 1 and the array from 0: "difficulty1_" fills
// m_thresholds[0]. Names beyond the array's size match nothing and return false.
bool CCBPartsDiceMojiChallenge::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value || !name) return false;
  for (size_t i = 0; i < m_thresholds.size(); ++i) {
    // "difficulty", the number, "_" and the terminator take 12 characters plus the digits, so 16
    // leaves room for a four-digit number.
    char expected[16];
    std::snprintf(expected, sizeof(expected), "difficulty%zu_", i + 1);
    if (std::strcmp(name, expected) != 0) continue;
    m_thresholds[i] = value->getIntValue();
    return true;
  }
  return false;
}

// The ends of "challenge" and "challenge_loop" are passed over; only the closing timeline counts
// as hidden.
void CCBPartsDiceMojiChallenge::completedAnimationSequenceNamed(const char* name) {
  if (name && std::strcmp(name, "challenge_out") == 0 && m_delegate) m_delegate->hideDiceChallengeCallback(m_dice);
}

// Records the places of the two sprites that the banners move. It works only on the first call,
// before anything has been moved; a later reading could store the branch banner's shifted title as
// the layout's place.
void CCBPartsDiceMojiChallenge::takeRests() {
  if (m_restsTaken) return;
  m_restsTaken = true;
  if (m_conditionTitle) m_titleRest = m_conditionTitle->getPosition();
  if (m_ones) m_onesRest = m_ones->getPosition();
}

void CCBPartsDiceMojiChallenge::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

// The result depends on the thresholds read from the layout, so it is meaningful only once the
// layout has been loaded.
int CCBPartsDiceMojiChallenge::getDifficulty(int value) const { return DiceMojiRules::difficulty(value, m_thresholds); }

void CCBPartsDiceMojiChallenge::setConditionTitle(eConditionType condition) {
  const DiceMojiRules::ConditionTitle title = DiceMojiRules::conditionTitle(condition);
  // An unknown condition is reported and leaves the title's previous frame and scale; the rest of
  // the banner is still built.
  if (!title.known) {
    engine::assertFailed(engine::formatLine("unexpced conditionType = %d", static_cast<int>(condition)));
    return;
  }
  if (!m_conditionTitle) return;
  DiceDigitSprites::showFrame(m_conditionTitle.get(), title.sheet.c_str(), title.frame);
  // The scale belongs to the title chosen, so it is set with each frame; otherwise the scale of
  // the previous title would stay.
  m_conditionTitle->setScale(title.scale);
}

// Every banner starts from the layout's places, so that the part can show one banner after another.
void CCBPartsDiceMojiChallenge::showBranchChallenge(int value, eConditionType condition) {
  // Has to come before the title and the digit are moved below.
  takeRests();
  play("challenge");
  show(m_rewardNode.get(), false);
  show(m_starNode.get(), false);
  m_dice = false;
  DiceDigitSprites::showFrame(m_hint.get(), kSheet, "event_sugoroku_dice_sentaku");
  setConditionTitle(condition);
  DiceDigitSprites::showFrame(m_branchText.get(), kSheet, "event_sugoroku_bunki");
  show(m_diceText.get(), false);
  // Counted from the recorded place and not from the current one, so repeated calls do not push
  // the title further left each time.
  if (m_conditionTitle) m_conditionTitle->setPosition(CCPoint(m_titleRest.x - kBranchTitleShift, m_titleRest.y));
  show(m_treasure.get(), false);
  show(m_branchText.get(), true);
  // In C++ -3 % 10 is -3, which is no digit, so a negative value is drawn as 0.
  const int ones = value < 0 ? 0 : value % 10;
  DiceDigitSprites::showFrame(m_ones.get(), kSheet, DiceMojiRules::digitFrame(kBranchDigits, ones));
  show(m_tens.get(), false);
  // A single digit goes to x -45, while y stays the layout's.
  if (m_ones) m_ones->setPosition(CCPoint(value <= 9 ? kBranchOnesX : m_onesRest.x, m_onesRest.y));
}

void CCBPartsDiceMojiChallenge::showDiceChallenge(int value, int retryCount, eConditionType condition) {
  takeRests();
  m_dice = true;
  // The first try, with a count of 0, plays the opening timeline; from the first retry on the loop
  // timeline is used instead.
  play(retryCount < 1 ? "challenge" : "challenge_loop");
  show(m_starNode.get(), true);
  show(m_rewardNode.get(), true);
  // Taken from the value as given, before negative values are raised to 0 for the digits further
  // down.
  const int difficulty = getDifficulty(value);
  char star[64];
  // Difficulty 2 gives "ui_sugoroku_event_difficulty_star_002.png". At 41 characters it fits the
  // buffer.
  std::snprintf(star, sizeof(star), kStarImage, difficulty);
  if (m_star) Zorvik::CCB::Parts::showLookedUpImage(m_star.get(), star);
  DiceDigitSprites::showFrame(m_hint.get(), kSheet03, "event_sugoroku_cyousen");
  setConditionTitle(condition);
  // Undoes the shift that an earlier branch banner may have left.
  if (m_conditionTitle) m_conditionTitle->setPosition(m_titleRest);
  show(m_treasure.get(), true);
  show(m_diceText.get(), true);
  show(m_branchText.get(), false);
  // The sheet and the frame pattern of the digits both depend on the difficulty, so the ones and
  // tens must be drawn from the same result.
  const DiceMojiRules::DifficultyDigits digits = DiceMojiRules::difficultyDigits(difficulty);
  if (value < 0) value = 0;
  DiceDigitSprites::showFrame(m_ones.get(), digits.sheet, DiceMojiRules::digitFrame(digits.format, value % 10));
  // 37 draws 7 as the ones and 37 / 10 % 10 = 3 as the tens. 5 draws only the 5 and hides the tens
  // sprite, which may still hold a digit from an earlier banner.
  const bool tens = value > 9;
  if (tens)
    DiceDigitSprites::showFrame(m_tens.get(), digits.sheet, DiceMojiRules::digitFrame(digits.format, value / 10 % 10));
  show(m_tens.get(), tens);
  // Next to a tens digit the ones digit takes its layout place; alone it moves to x -5.
  if (m_ones) m_ones->setPosition(CCPoint(tens ? m_onesRest.x : kDiceOnesX, m_onesRest.y));
}

// Only starts the closing timeline. The banner counts as hidden when that timeline ends and the
// delegate's hideDiceChallengeCallback is called.
void CCBPartsDiceMojiChallenge::hideChallenge() { play("challenge_out"); }

// Changes the visibility of the node around the button; whether the button reacts is set
// separately by enableButton.
void CCBPartsDiceMojiChallenge::showCancelButton(bool shown) { show(m_cancelNode.get(), shown); }

// Switches the cancel and reward buttons together, so neither stays active while the other is
// locked.
void CCBPartsDiceMojiChallenge::enableButton(bool enabled) {
  if (m_cancel) m_cancel->setEnabled(enabled);
  if (m_reward) m_reward->setEnabled(enabled);
}

// Passes the press on and leaves the banner as it is; closing it takes a call to hideChallenge.
void CCBPartsDiceMojiChallenge::cancelBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->cancelDiceChallengeCallback();
}

void CCBPartsDiceMojiChallenge::pressedReward(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kRewardPageKind, 0);
  // A missing address becomes an empty string, so the popup call is not handed a null.
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(kRewardTitle, url ? url : "", nullptr, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  // Without a running scene there is nothing to attach the popup to, so the press has no visible
  // effect.
  if (!popup || !running) return;
  popup->setTag(kRewardPopupTag);
  // The popup is a child of the scene and not of the banner, so it does not move, fade or
  // disappear with it.
  running->addChild(popup);
}

// Reached through the selector resolved above. m_dice tells the delegate whether the dice or the
// branch banner came in.
void CCBPartsDiceMojiChallenge::challengeInCallback(CCNode* /*node*/) {
  if (m_delegate) m_delegate->showDiceChallengeCallback(m_dice);
}
