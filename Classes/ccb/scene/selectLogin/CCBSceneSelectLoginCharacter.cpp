// @file The select-login student choice scene.
#include "Classes/ccb/scene/selectLogin/CCBSceneSelectLoginCharacter.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginDetailMain.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginSelectMain.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginCaches.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginRules.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/StampcardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives a choice flow from two configuration values to one stamp request. Entering builds the
// choice list, and the selection and detail pages then show that same list, each receiving a
// pointer to it. The current character id is the thread through the flow: page callbacks store it,
// the next page opens on it, and the confirmation and the request look their choice up by it. Page
// changes go through removePages, so at most one page is attached at a time. The popup kind
// decides what closing a popup means.
const char* const kSource = "Classes/ccb/scene/selectLogin/CCBSceneSelectLoginCharacter";
// Costume and pose of the stand image. The existence check and the download request both use this
// pair, so an image that was fetched is the one looked for next time.
constexpr int kCostume = 1;
constexpr int kPose = 1;
// Indexed by evolution step: the card for step 0 goes into the holder with tag 1, the card for
// step 1 into the holder with tag 2.
constexpr int kCardHolderTags[2] = { 1, 2 };

// Popups hang on the running scene and not on this layer, so they don't depend on the page nodes.
// A null node or no running scene makes this a no-op.
void addToRunningScene(CCNode* node) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (node && running) running->addChild(node);
}

}  // namespace

CCBSceneSelectLoginCharacter* CCBSceneSelectLoginCharacter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneSelectLoginCharacter>(parent, reader);
}

// Pages, the character service and the stamp service were given pointers to this scene or to its
// listener, so each link is cut here. The body runs before the members are destroyed, so the nodes
// that hold the pages are still retained and the raw page pointers can be used.
CCBSceneSelectLoginCharacter::~CCBSceneSelectLoginCharacter() {
  if (m_selectPage) m_selectPage->setDelegate(nullptr);
  if (m_detailPage) m_detailPage->setDelegate(nullptr);
  m_characterWork.delegate = nullptr;
  m_stampWork.clearApiStampCallback();
}

bool CCBSceneSelectLoginCharacter::init() { return XTLayer::init(); }

SEL_MenuHandler CCBSceneSelectLoginCharacter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneSelectLoginCharacter::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                 const char* /*name*/) {
  return nullptr;
}

bool CCBSceneSelectLoginCharacter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeSelect_")) return bindMember(m_nodeSelect, node, kSource);
  if (isMemberName(name, "ccbNodeDetail_")) return bindMember(m_nodeDetail, node, kSource);
  return false;
}

// ---- entering ----

bool CCBSceneSelectLoginCharacter::readConfiguration() {
  // The text form is read first because a null pointer shows that the key is missing, which an
  // integer result alone could not tell apart from a real value.
  const char* stampcard = Data::CommonDataWork::getMConfigValue(kStampcardIdKey);
  if (!stampcard) {
    engine::assertFailed("mconfigにMCONFIG_TUTORIAL_SELECT_STAMPCARD_IDが設定されていません");
    return false;
  }
  m_stampcardId = Data::CommonDataWork::getMConfigValueInt(kStampcardIdKey);
  const char* group = Data::CommonDataWork::getMConfigValue(kRewardGroupKey);
  if (!group) {
    engine::assertFailed("mconfigにMCONFIG_TUTORIAL_SELECT_STAMPCARD_REWARD_GROUP_IDが設定されていません");
    return false;
  }
  m_selectRewardGroupId = Data::CommonDataWork::getMConfigValueInt(kRewardGroupKey);
  return true;
}

// Joins three sources for each row: the select info gives the number to send, the reward found by
// group and that number gives a card id, and the card gives the character. The result can be
// empty, which the caller has to handle.
SelectLoginChoiceList CCBSceneSelectLoginCharacter::buildChoices(int stampcardId, int selectRewardGroupId) {
  SelectLoginChoiceList choices;
  Data::StampcardDataWork stamps;
  Data::CardDataWork cards;
  for (const MStampcardSelectInfo& info : Work::StampWork::getStampcardSelectInfoList(stampcardId, selectRewardGroupId)) {
    SelectLoginChoice choice;
    choice.info = info;
    if (!stamps.getMStampcardSelectReward(static_cast<unsigned>(selectRewardGroupId), static_cast<unsigned>(info.selectNo),
                                          &choice.reward)) {
      engine::assertFailed(engine::formatLine("StampcardSelectRewardが存在しない、selectRewardGroupId=%d, selectNo=%d",
                                              selectRewardGroupId, info.selectNo));
      continue;
    }
    MCard card;
    if (!cards.getMCard(&card, choice.reward.rewardId)) {
      engine::assertFailed(engine::formatLine("存在しないcardId= %d", choice.reward.rewardId));
      continue;
    }
    // The character comes from the reward's card, not from the select row, so the student shown
    // and the card in the confirmation belong together.
    choice.characterId = card.characterId;
    choices.push_back(choice);
  }
  return choices;
}

void CCBSceneSelectLoginCharacter::onEnter() {
  XTLayer::onEnter();
  // Both failure paths change the scene and return before touches are enabled or a page is made,
  // so the rest of the class can count on a non-empty list once a page is showing.
  if (!readConfiguration()) {
    SceneManager::getInstance()->changeScene(kSceneIdDownload, true);
    return;
  }
  m_choices = buildChoices(m_stampcardId, m_selectRewardGroupId);
  if (m_choices.empty()) {
    engine::assertFailed(engine::formatLine("MStampcardSelectInfoのサイズが0、stampcardId_=%d, selectRewardGroupId_=%d",
                                            m_stampcardId, m_selectRewardGroupId));
    SceneManager::getInstance()->changeScene(kSceneIdDownload, true);
    return;
  }
  setTouchMode(kCCTouchesOneByOne);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  // The first choice is preselected; the member's start value of 1 need not be a character in the
  // list.
  m_currentCharacterId = m_choices.front().characterId;
  CCLog("CCBSceneSelectLoginCharacter: stamp card %d, group %d, %zu students", m_stampcardId, m_selectRewardGroupId,
        m_choices.size());
  changeModeCharaSelect(false);
  // Runs after the selection page exists, so that images arriving later find a page to update.
  requestMissingStandImages();
}

// Targeted at priority 0 without swallowing: the pages' buttons still take their taps, and
// every touch feeds the gesture reading.
void CCBSceneSelectLoginCharacter::registerWithTouchDispatcher() {
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

// A detail change may still be waiting for its delay; unscheduling it keeps it from building a
// page after the scene has left the stage.
void CCBSceneSelectLoginCharacter::onExit() {
  setTouchEnabled(false);
  unschedule(schedule_selector(&CCBSceneSelectLoginCharacter::changeModeCharaDetail));
  XTLayer::onExit();
}

// Asks for the images that are not on the device yet, in a single request. With three choices of
// which one has its image, the array gets two entries; with all present, no request is sent. The
// ids and types are passed as strings.
void CCBSceneSelectLoginCharacter::requestMissingStandImages() {
  CCArray* missing = CCArray::create();
  for (const SelectLoginChoice& choice : m_choices) {
    if (Work::CharacterWork::isStandImageExist(choice.characterId, kCostume, kPose)) continue;
    CCDictionary* entry = CCDictionary::create();
    entry->setObject(CCString::createWithFormat("%d", choice.characterId), "characterId");
    entry->setObject(CCString::createWithFormat("%d", kCostume), "costumeType");
    entry->setObject(CCString::createWithFormat("%d", kPose), "poseType");
    missing->addObject(entry);
  }
  if (missing->count() == 0) return;
  // Set before the request, so the answer can reach callBackDownloadCharacterList.
  m_characterWork.delegate = this;
  m_characterWork.ApiRequestDownloadCharacterList(missing);
}

// ---- pages ----

void CCBSceneSelectLoginCharacter::removePages() {
  if (m_detailPage) {
    m_detailPage->setDelegate(nullptr);
    m_detailPage->removeFromParentAndCleanup(true);
    m_detailPage = nullptr;
  }
  if (m_selectPage) {
    m_selectPage->setDelegate(nullptr);
    m_selectPage->removeFromParentAndCleanup(true);
    m_selectPage = nullptr;
  }
  // Purged last: while a page is still attached, what it shows may still be in use.
  SelectLoginCaches::purgeUnused();
}

// Opens the selection page on the current character. If the page or its node is missing, the mode
// is already kModeSelect but m_selectPage stays null, which its users check for. Coming back from
// the detail page shows it at rest, while the first opening slides it in.
void CCBSceneSelectLoginCharacter::changeModeCharaSelect(bool fromDetail) {
  m_mode = kModeSelect;
  removePages();
  CCBPartsSelectLoginSelectMain* page = CCBPartsSelectLoginSelectMain::createFromCCB();
  if (!page || !m_nodeSelect) return;
  m_selectPage = page;
  page->setDelegate(this);
  m_nodeSelect->addChild(page);
  page->setCharacterList(&m_choices, m_currentCharacterId);
  if (fromDetail) {
    page->setAnimation(CCBPartsSelectLoginSelectMain::kIdle);
    page->setTitleAnimation(1);
  } else {
    page->setAnimation(CCBPartsSelectLoginSelectMain::kInRight);
    page->setTitleAnimation(0);
  }
}

// Scheduler callback, hence the unused time parameter. It takes the character from
// m_currentCharacterId, which pressedFrame stored before the delay.
void CCBSceneSelectLoginCharacter::changeModeCharaDetail(float /*dt*/) {
  m_mode = kModeDetail;
  // Ends the waiting time that pressedFrame began; until then further frame taps and swipes are
  // ignored.
  m_changePending = false;
  removePages();
  CCBPartsSelectLoginDetailMain* page = CCBPartsSelectLoginDetailMain::createFromCCB();
  if (!page || !m_nodeDetail) return;
  m_detailPage = page;
  page->setDelegate(this);
  m_nodeDetail->addChild(page);
  page->setCharacterList(&m_choices, m_currentCharacterId);
}

// Only the first tap counts. A second tap on another student during the delay returns here, so it
// can't change the character the detail page opens on.
void CCBSceneSelectLoginCharacter::pressedFrame(int characterId) {
  if (m_mode != kModeSelect || m_changePending) return;
  m_currentCharacterId = characterId;
  m_changePending = true;
  scheduleOnce(schedule_selector(&CCBSceneSelectLoginCharacter::changeModeCharaDetail), kDetailDelay);
}

// The detail page may have moved to another student by swiping, so the id it reports replaces the
// stored one before the selection page is rebuilt around it.
void CCBSceneSelectLoginCharacter::pressedBack(int characterId) {
  if (m_mode != kModeDetail) return;
  m_currentCharacterId = characterId;
  changeModeCharaSelect(true);
}

void CCBSceneSelectLoginCharacter::pressedDecision(int characterId) {
  m_currentCharacterId = characterId;
  createPopup();
}

void CCBSceneSelectLoginCharacter::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  // The page in front is about to be replaced, so a swipe during the delay must not move its
  // selection away from the tapped student.
  if (m_changePending) return;
  const int type = SelectLoginRules::swipeTypeOfDirection(direction);
  if (m_mode == kModeSelect && m_selectPage) m_selectPage->setSwipe(type);
  if (m_mode == kModeDetail && m_detailPage) m_detailPage->setSwipe(type);
}

// Called with one character at a time. The answer can come after a page change, so both pointers
// are tested and whichever page exists is updated.
void CCBSceneSelectLoginCharacter::callBackDownloadCharacterList(int characterId) {
  if (m_selectPage) m_selectPage->updateCharacterResource(characterId);
  if (m_detailPage) m_detailPage->updateCharacterResource(characterId);
}

// ---- confirmation ----

const SelectLoginChoice* CCBSceneSelectLoginCharacter::currentChoice() const {
  if (m_choices.empty()) return nullptr;
  for (const SelectLoginChoice& choice : m_choices) {
    if (choice.characterId == m_currentCharacterId) return &choice;
  }
  return &m_choices.front();
}

// The confirmation shows the choice's card at both evolution steps in the container's holders.
void CCBSceneSelectLoginCharacter::createPopup() {
  const SelectLoginChoice* choice = currentChoice();
  if (!choice) return;
  CCNode* container = Util::loadParts(kContainerLayout);
  // Without a container the loop doesn't run and the popup still opens, just without cards. A
  // missing holder or card skips that step only.
  for (int step = 0; container && step < 2; ++step) {
    CCNode* holder = container->getChildByTag(kCardHolderTags[step]);
    CCBPartsCardFull* card = CCBPartsCardFull::createFromCCB();
    if (!holder || !card) continue;
    card->createCardWithCardIdToDetailCardData(choice->reward.rewardId, step, 0, 0);
    const float width = card->getContentSize().width;
    // Fits the card to its holder by width: a card 300 wide in a holder 150 wide gets scale 0.5. A
    // width of 0 would divide by zero, so such a card keeps its scale.
    if (width > 0) card->setScale(holder->getContentSize().width / width);
    holder->addChild(card);
  }
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup(kDecideButton, kCancelButton, "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (container) popup->setCustomContainer(container);
  addToRunningScene(popup);
  // Recorded only once the popup is on screen, because endRemovePopupAnimation reads it to tell
  // the two popups apart.
  m_popupKind = kPopupConfirm;
}

void CCBSceneSelectLoginCharacter::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/,
                                                           PopupMasterTypes::PopupButtonType type) {
  // The choice was made earlier, so closing this popup moves on whatever the button. For the
  // confirmation only the positive button acts; cancelling leaves the page as it was.
  if (m_popupKind == kPopupAlreadyChosen) {
    moveScene();
    return;
  }
  if (type == PopupMasterTypes::kPositive) requestStampApi();
}

// Looks the choice up again by the current character and sends its select number, not its
// character or card id. The callbacks are set before the request so that no answer is missed.
void CCBSceneSelectLoginCharacter::requestStampApi() {
  const SelectLoginChoice* choice = currentChoice();
  if (!choice) return;
  m_stampWork.setApiStampCallback(&m_stampListener, Work::stampwork_selector(&StampListener::succeeded),
                                  Work::stampwork_error_selector(&StampListener::failed));
  CCLog("CCBSceneSelectLoginCharacter: student %d chosen (select %d)", choice->characterId, choice->info.selectNo);
  m_stampWork.ApiRequestStamp(m_stampcardId, m_selectRewardGroupId, choice->info.selectNo);
}

void CCBSceneSelectLoginCharacter::stampSucceeded() { moveScene(); }

void CCBSceneSelectLoginCharacter::ApiConnectResponseError(Work::ApiCommonResponse& response) {
  // Any other status is not answered here: the scene stays where it is and the player can decide
  // again.
  if (response.status != Work::StampWork::kCodeCallerError) return;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, kAlreadyChosen, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  addToRunningScene(popup);
  m_popupKind = kPopupAlreadyChosen;
}

// Both the successful answer and the closed "already chosen" popup end here. The flag lets only
// the first call through, since a second one would advance the tutorial's progress again.
void CCBSceneSelectLoginCharacter::moveScene() {
  if (m_movedOn) return;
  m_movedOn = true;
  TutorialManager::sharedManager()->updateProgressAndChangeScene();
}
