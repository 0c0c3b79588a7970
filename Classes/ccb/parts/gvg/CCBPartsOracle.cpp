// @file The guild battle's oracle.
#include "Classes/ccb/parts/gvg/CCBPartsOracle.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gvg/CCBPartsOracleDelegate.h"
#include "Classes/ccb/parts/gvg/GvgItemUse.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs one card pick from opening to removal. pressedCard notes the tag of the card and sends the
// request; callbackGvgOracle uses that tag to turn the right card, then passes the new BP to the
// owner and the shared game data. The navigation button starts the exit, which ends in close. When
// quest points are short, the item popup is opened instead, and its answers come back here to be
// forwarded to m_items.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsOracle";
// The order left, center, right is shared with kTurnTimelines and indexOf and must change in all
// three together. Tag 200 gives index 1, the member "ccbCardOpenCenter_" and the timeline
// "turnCenter".
const char* const kCardNames[] = { "Left", "Center", "Right" };
const char* const kTurnTimelines[] = { "turnLeft", "turnCenter", "turnRight" };
constexpr float kPressScale = 1.025f;
constexpr float kGoneScale = 0.1f;
constexpr float kPressSeconds = 0.05f;

}  // namespace

CCBPartsOracle::CCBPartsOracle() : m_work(std::make_unique<Work::GvgWork>()), m_items(std::make_unique<GvgItemUse>()) {
  m_work->setDelegate(this);
}

CCBPartsOracle::~CCBPartsOracle() {
  // Members are destroyed after this body, so the request object is cut off first and cannot call
  // into an oracle that is going away.
  m_work->setDelegate(nullptr);
  // The manager may have been given another delegate since, and that one must be kept.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

CCBPartsOracle* CCBPartsOracle::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsOracle>(parent, reader);
}

CCBPartsOracle* CCBPartsOracle::createFromCCB() {
  return dynamic_cast<CCBPartsOracle*>(Util::loadCustomParts(kLayout, CCBPartsOracleBuilderLoader::loader()));
}

void CCBPartsOracle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Needed for completedAnimationSequenceNamed to hear that the "out" timeline has ended.
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsOracle::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCard:")) return cccontrol_selector(&CCBPartsOracle::pressedCard);
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsOracle::pressedButton);
  return nullptr;
}

bool CCBPartsOracle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < 3; ++index) {
    const std::string card = kCardNames[index];
    if (isMemberName(name, ("ccbCardOpen" + card + "_").c_str())) return bindMember(m_cards[index].open, node, kSource);
    if (isMemberName(name, ("ccbCardReverse" + card + "_").c_str())) {
      return bindMember(m_cards[index].reverse, node, kSource);
    }
    if (isMemberName(name, ("ccbCardTouch" + card + "_").c_str())) return bindMember(m_cards[index].touch, node, kSource);
  }
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbSpriteGaugeQuestPoint_")) return bindMember(m_questGauge, node, kSource);
  if (isMemberName(name, "ccbQuestPointLabel_")) return bindMember(m_questPointLabel, node, kSource);
  if (isMemberName(name, "ccbLabelNavi_")) return bindMember(m_naviLabel, node, kSource);
  if (isMemberName(name, "ccbBtnNavi_")) return bindMember(m_naviButton, node, kSource);
  return false;
}

// Turns a button tag into an index of m_cards. Any other tag, including the 0 that stands for no
// pick, gives -1, which the callers check before they touch the array.
int CCBPartsOracle::indexOf(int tag) {
  switch (tag) {
    case kLeftTag: return 0;
    case kCenterTag: return 1;
    case kRightTag: return 2;
    default: return -1;
  }
}

CCSprite* CCBPartsOracle::getOpenCard(int tag) const {
  const int index = indexOf(tag);
  return index < 0 ? nullptr : m_cards[index].open.get();
}

CCControlButton* CCBPartsOracle::getCardButton(int tag) const {
  const int index = indexOf(tag);
  return index < 0 ? nullptr : m_cards[index].touch.get();
}

void CCBPartsOracle::onEnter() {
  CCNode::onEnter();
  // The faces stay hidden until the server's answer decides which image the chosen one carries.
  for (Card& card : m_cards) {
    if (card.open) card.open->setVisible(false);
  }
  // The guard takes its priority from a different call than the buttons below, because at an equal
  // priority it could compete with them for the same touch.
  if (m_touchGuard) m_touchGuard->setTouchPriority(Util::getPopupToucnPriority());
  for (Card& card : m_cards) {
    if (card.touch) card.touch->setTouchPriority(Util::getPopupButtonToucnPriority());
  }
  if (m_naviButton) m_naviButton->setTouchPriority(Util::getPopupButtonToucnPriority());
  m_items->initialize();
  showQuestPoints();
  setNavi(kChooseText, "キャンセル");
  PvpParts::playEffect("se_gvg_08.mp3");
  PvpParts::runTimeline(m_animationManager, "in");
}

// Reads the points afresh on each call, so it can be repeated after a pick. With 35 points of 120
// the label reads "35/120".
void CCBPartsOracle::showQuestPoints() {
  Work::MyUserWork user;
  const int now = user.getNowQuestPoint();
  const int max = user.getMaxQuestPoint();
  if (m_questGauge) {
    m_questGauge->setValueMax(max, false, 0);
    m_questGauge->setValue(now, false, 0);
  }
  if (m_questPointLabel) {
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", now, max);
    m_questPointLabel->setString(text);
  }
}

void CCBPartsOracle::setNavi(const char* text, const char* button) {
  if (m_naviLabel) m_naviLabel->setString(text);
  if (m_naviButton) m_naviButton->setTitleForState(button, CCControlStateNormal);
}

void CCBPartsOracle::pressedCard(CCObject* sender, CCControlEvent /*event*/) {
  if (m_locked) return;
  // At 19 points the popup opens, at 20 the pick goes on. This comes before the lock is taken, so
  // the player can press a card again after using an item.
  if (Work::MyUserWork().getNowQuestPoint() < kPickQuestPoints) {
    m_items->openQuestPointPopup(this, this);
    return;
  }
  if (m_chosenTag != 0) return;
  auto* node = dynamic_cast<CCNode*>(sender);
  // Set before the request goes out, so a second tap while the answer is pending sends nothing.
  m_locked = true;
  PvpParts::playEffect("se_gvg_10.mp3");
  m_chosenTag = node ? node->getTag() : 0;
  m_work->ApiRequestOracle();
}

void CCBPartsOracle::callbackGvgOracle(Work::APIGvgOracleParam param) {
  const int index = indexOf(m_chosenTag);
  if (index < 0) {
    m_chosenTag = 0;
    return;
  }
  char image[64];
  // The number is padded to three digits: a recovery of 5 asks for
  // "ui_gvgevent_omikuji_card_005.png".
  std::snprintf(image, sizeof image, "ui_gvgevent_omikuji_card_%03d.png", param.bpRecovery);
  if (CCTexture2D* texture = Zorvik::CCB::Parts::foundTexture(image)) {
    Zorvik::CCB::Parts::setWholeTexture(m_cards[index].open.get(), texture);
  } else {
    // A missing image is only logged; the card still turns and the BP below is still stored.
    CCLog("Assert failed: 画像 %s がありません。", image);
  }
  if (m_cards[index].open) m_cards[index].open->setVisible(true);
  // Kept apart from m_chosenTag, which an error resets, so that pressedButton hides a card only if
  // one was really turned.
  m_turnedTag = m_chosenTag;
  PvpParts::runTimeline(m_animationManager, kTurnTimelines[index]);
  // param.bp is the value stored as the current BP, while param.bpRecovery serves just the card
  // image and the message.
  if (m_owner) m_owner->cildApiResponce(param.bp);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpBp(param.bp);
  // The recovery time arrives as text and is read as Japan time.
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(param.bpRecoveryDatetime.c_str()));
  char text[64];
  std::snprintf(text, sizeof text, "BPが%d回復しました。", param.bpRecovery);
  setNavi(text, "閉じる");
  showQuestPoints();
}

void CCBPartsOracle::callbackGvgError(int resultCode, std::string message) {
  m_chosenTag = 0;
  // This result keeps the oracle open under a popup with the server's message; any other code
  // leaves for the event's top scene.
  if (resultCode == 24104) {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr);
    CCScene* scene = RunningScene::scene();
    if (popup && scene) scene->addChild(popup);
    return;
  }
  SceneManager::getInstance()->changeSceneForError(message, kSceneEventTop, "エラー");
}

void CCBPartsOracle::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Blocks a second press during the exit, which would start the actions and the sound again.
  if (m_closing) return;
  m_closing = true;
  // The node grows to 1.025 and shrinks to 0.1, 0.05 seconds each, so this path reaches close
  // after about 0.1 seconds. The "out" timeline leads there as well, and whichever ends first
  // removes the node.
  runAction(CCSequence::create(CCScaleTo::create(kPressSeconds, kPressScale), CCScaleTo::create(kPressSeconds, kGoneScale),
                               CCCallFunc::create(this, callfunc_selector(&CCBPartsOracle::close)), nullptr));
  PvpParts::runTimeline(m_animationManager, "out");
  PvpParts::playEffect("se_gvg_09.mp3");
  // Without a turned card the tag is 0, getOpenCard gives null and nothing is hidden.
  if (CCSprite* turned = getOpenCard(m_turnedTag)) turned->setVisible(false);
}

void CCBPartsOracle::close() {
  // The parent check makes a second call harmless, as both exit paths may arrive here.
  if (getParent()) removeFromParent();
}

void CCBPartsOracle::completedAnimationSequenceNamed(const char* name) {
  // Other timelines, such as "in" and the card turns, run on the same manager, and their end must
  // not close the oracle.
  if (PvpParts::sameName(name, "out")) close();
}

// The popup was opened with this object as its delegate, but the item state lives in m_items, so
// the answer is passed on.
void CCBPartsOracle::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) { m_items->pressedPositive(popup); }

void CCBPartsOracle::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) { m_items->pressedNeutral(popup); }

void CCBPartsOracle::selectUseItemId(int itemId, int count) { m_items->choose(itemId, count); }
