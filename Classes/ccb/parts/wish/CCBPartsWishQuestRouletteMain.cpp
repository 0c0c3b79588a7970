// @file The roulette screen.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain.h"

#include <string>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRoulette.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMainDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelProtocol.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Drives one roulette round as a chain of replies. Entering the screen requests the prizes, the
// reply fills and shows the wheel, and the stop reported by the wheel sends the execute request,
// whose reply goes back to the wheel as the result. Once the wheel asks for the popup, its answer
// either requests the prizes again or leaves through the delegate. The event id read on first
// entry serves every request, and the spin count decides whether the wheel makes its entrance or
// just restarts.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain";

// Reads the game data afresh on each call. A failed read counts as 0 spins, which turns the
// popup's spin button off.
int storedSpins() {
  Data::WishGameData wish;
  return Data::GameDataManager::sharedManager()->getWishGameData(&wish) ? wish.rouletteInfo.storedCount : 0;
}

void setVisibleIf(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

CCBPartsWishQuestRouletteMain* CCBPartsWishQuestRouletteMain::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestRouletteMain>(parent, reader);
}

// The cast also gives null when the loaded root is of another class.
CCBPartsWishQuestRouletteMain* CCBPartsWishQuestRouletteMain::createFromCCB() {
  return dynamic_cast<CCBPartsWishQuestRouletteMain*>(
      Util::loadCustomParts(kLayout, CCBPartsWishQuestRouletteMainBuilderLoader::loader()));
}

// The request object exists from construction on, so onEnter and the destructor use it without a
// null test.
CCBPartsWishQuestRouletteMain::CCBPartsWishQuestRouletteMain() : m_wishWork(std::make_unique<Work::WishWork>()) {}

CCBPartsWishQuestRouletteMain::~CCBPartsWishQuestRouletteMain() {
  m_wishWork->setDelegate(nullptr);
  // The wheel is reference counted and may outlive the screen; clearing its delegate keeps it from
  // calling a destroyed object.
  if (m_roulette) m_roulette->setDelegate(nullptr);
}

// Both part classes must be known to the library before the reader can build them from the layout
// by name.
void CCBPartsWishQuestRouletteMain::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader(CCBPartsWishQuestRoulette::kLayout, CCBPartsWishQuestRouletteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishQuestRouletteMain::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishQuestRouletteMain::pressedButton);
}

// A name that is not listed, or a target other than this screen, gives false and binds nothing.
bool CCBPartsWishQuestRouletteMain::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsWishQuestRoulette_")) return bindMember(m_roulette, node, kSource);
  if (isMemberName(name, "ccbSpriteMessageBg_")) return bindMember(m_messageBg, node, kSource);
  if (isMemberName(name, "ccbMessageLabel_")) return bindMember(m_message, node, kSource);
  if (isMemberName(name, "ccbAnimTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbNodePopup_")) return bindMember(m_popupNode, node, kSource);
  if (isMemberName(name, "ccbLayerBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbButtonCancel_")) return bindMember(m_cancel, node, kSource);
  return false;
}

void CCBPartsWishQuestRouletteMain::onEnter() {
  CCNode::onEnter();
  m_wishWork->setDelegate(this);
  if (m_roulette) m_roulette->setDelegate(this);
  // The engine calls onEnter every time the node comes on stage. The delegates are set each time,
  // while the steps below run once; otherwise the background would shift again and the prizes
  // would be requested twice.
  if (m_entered) return;
  m_entered = true;
  // These stay hidden until the prize reply reaches fadeIn; the cancel button waits longer, until
  // readyToStart.
  setVisibleIf(m_roulette.get(), false);
  setVisibleIf(m_messageBg.get(), false);
  setVisibleIf(m_message.get(), false);
  setVisibleIf(m_title.get(), false);
  setVisibleIf(m_cancel.get(), false);
  if (m_background && ScreenConst::isTallScreen()) {
    m_background->setPositionY(m_background->getPositionY() - ScreenConst::kTallScreenShift);
  }
  m_eventId = Work::WishWork::getWishEventId();
  m_wishWork->ApiRequestWishRouletteGet(m_eventId);
}

// Runs for the first request and again after each "spin again". The prizes go in before fadeIn, so
// the wheel is filled by the time it shows.
void CCBPartsWishQuestRouletteMain::callbackApiWishRouletteGet(Work::ApiWishRouletteGetParam param) {
  if (m_roulette) m_roulette->setData(param.wishRouletteRewardList);
  fadeIn();
}

void CCBPartsWishQuestRouletteMain::fadeIn() {
  setVisibleIf(m_roulette.get(), true);
  setVisibleIf(m_messageBg.get(), true);
  setVisibleIf(m_message.get(), true);
  setVisibleIf(m_title.get(), true);
  // No execute reply has come yet, so the wheel and title play their entrance. From the second
  // round on, the wheel is only made ready again.
  if (m_spins == 0) {
    if (m_roulette) m_roulette->fadeIn();
    if (m_title) m_title->playAnimation("in");
  } else if (m_roulette) {
    m_roulette->restartReady();
  }
  // CCFadeTo starts from the present opacity, so it is zeroed to make the message rise from 0 to
  // 255 over half a second.
  if (m_messageBg) m_messageBg->setOpacity(0);
  if (m_message) m_message->setOpacity(0);
  fadeMessage(255, kFadeSeconds);
  // Waits as long as the message fades. The sequence runs on the screen itself, so the
  // stopAllActions in fadeMessage does not cancel it.
  runAction(CCSequence::create(CCDelayTime::create(kFadeSeconds),
                               CCCallFunc::create(this, callfunc_selector(&CCBPartsWishQuestRouletteMain::readyToStart)),
                               nullptr));
}

void CCBPartsWishQuestRouletteMain::fadeMessage(GLubyte to, float seconds) {
  for (CCNode* node : { static_cast<CCNode*>(m_messageBg.get()), static_cast<CCNode*>(m_message.get()) }) {
    if (!node) continue;
    // Ends an earlier fade first, so two fades do not write the same opacity.
    node->stopAllActions();
    node->runAction(CCEaseInOut::create(CCFadeTo::create(seconds, to), kEaseRate));
  }
}

void CCBPartsWishQuestRouletteMain::readyToStart() {
  if (m_roulette) m_roulette->startWait();
  setVisibleIf(m_cancel.get(), true);
}

// Just the message fades here; the cancel button stays until the wheel stops.
void CCBPartsWishQuestRouletteMain::roulleteStart() { fadeMessage(0, kFadeOutSeconds); }

void CCBPartsWishQuestRouletteMain::roulleteStop(int number) {
  SoundManager::sharedSoundManager()->playSe(kStopSound, false);
  // Cancel goes before the request is sent and returns with readyToStart, so it is not offered
  // while the result is pending.
  setVisibleIf(m_cancel.get(), false);
  m_selectedNumber = number;
  m_wishWork->ApiRequestWishRouletteExecute(m_eventId, number);
}

void CCBPartsWishQuestRouletteMain::callbackApiWishRouletteExecute(Work::ApiWishRouletteExecuteParam param) {
  // Counts execute replies, not wheel stops. The value is above 0 from here on, which sends the
  // next fadeIn down its restart branch.
  ++m_spins;
  if (m_roulette) m_roulette->result(param.rewardList);
}

void CCBPartsWishQuestRouletteMain::roulletePopup() {
  CCBPartsPopupMaster* popup =
      PopupUtil::tripleButtonPopup("まわす", "探索へ", "クリエイトへ", kNextText, PopupUtil::kMediumHeaderPopup, this);
  if (!popup) return;
  popup->setButtonColorBlue(PopupMasterTypes::kNeutral);
  const int stock = storedSpins();
  if (CCNode* content = Util::loadParts(kNextLayout)) {
    // The label is found by tag and used through its protocol, so its concrete class does not
    // matter. A stock of 3 reads "3回"; without such a label the content is still shown.
    if (auto* label = dynamic_cast<CCLabelProtocol*>(content->getChildByTag(kStockLabelTag))) {
      label->setString((std::to_string(stock) + "回").c_str());
    }
    popup->setContainer(content);
  }
  // With no stored spins left, just the two ways out of the roulette can be pressed.
  if (stock <= 0) popup->setButtonEnable(PopupMasterTypes::kPositive, false);
  popup->setTag(kPopupTag);
  if (m_popupNode) m_popupNode->addChild(popup);
}

void CCBPartsWishQuestRouletteMain::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                           PopupMasterTypes::PopupButtonType type) {
  // The tag set in roulletePopup tells this popup from others that report here.
  if (!popup || popup->getTag() != kPopupTag) return;
  // Handled before the delegate test, because another spin stays inside this screen and needs no
  // delegate.
  if (type == PopupMasterTypes::kPositive) {
    m_wishWork->ApiRequestWishRouletteGet(m_eventId);
    return;
  }
  if (!m_delegate) return;
  if (type == PopupMasterTypes::kNegative) m_delegate->roulleteResult(kResultQuest);
  if (type == PopupMasterTypes::kNeutral) m_delegate->roulleteResult(kResultCreate);
}

void CCBPartsWishQuestRouletteMain::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->roulleteResult(kResultCancel);
}
