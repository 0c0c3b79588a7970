// @file The versus panel before a season battle.
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"

#include <algorithm>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"
#include "Classes/ccb/parts/pvpSeason/prapare/PvpSeasonPrepareLayout.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Plays the entrance of the versus panel, then turns the start button into either an item or shop
// popup or a battle request. The first onEnter sets off two timed chains: the plates and cards
// move until settleCards fixes the cards in place, while startCentre, centreShown and vsSettled
// follow one another and end by telling the listener. What the plates and decks show is read
// during that first onEnter, so the type, opponent, crown count and wish values have to be set
// before it. Popups are told apart by their tags, and a successful item use leads back through
// onPressedBattleStart.
const char* const kSource = "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare";
const char* const kClose = "閉じる";
constexpr float kPlateEaseRate = 2;

// Accepts null, so a node the layout did not bind is skipped instead of crashing the entrance.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Each group is drawn below the groups before it; its attached cards over its main card.
int zOf(size_t group) { return -static_cast<int>(group); }

// Hands out a local copy of the stored record. A change to it reaches the manager only through
// setPvpGameData, as in getPvpBattleExecuteApiCallback.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

// The live mini character in its round icon, facing right or left.
void showCharaIcon(CCBPartsVothCharaCircleIcon* icon, int characterId, bool faceRight) {
  if (icon) icon->createIcon(CCBPartsVothCharaCircleIcon::kTypeChara, characterId, faceRight);
}

}  // namespace

CCBPartsPvpSeasonPrepare* CCBPartsPvpSeasonPrepare::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonPrepare>(parent, reader);
}

// The cast gives null when the layout's root is not this class or nothing was loaded, so the
// caller has to check the result.
CCBPartsPvpSeasonPrepare* CCBPartsPvpSeasonPrepare::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonPrepare*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonPrepareBuilderLoader::loader()));
}

// The work object holds this panel as its delegate. It is detached here, before the members are
// destroyed, so it cannot call back into a half-destroyed panel. It is null when no battle was
// ever sent.
CCBPartsPvpSeasonPrepare::~CCBPartsPvpSeasonPrepare() {
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
}

// The reader finds the loader of a custom class by these names, so they must match the class names
// used in the layout. Without a reader or a library nothing is registered.
void CCBPartsPvpSeasonPrepare::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsPvpSeasonPrepareStatus", CCBPartsPvpSeasonPrepareStatusBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsVothCharaCircleIcon::kLayout, CCBPartsVothCharaCircleIconBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPvpSeasonBtnBattleStart",
                                CCBPartsPvpSeasonBtnBattleStartBuilderLoader::loader());
}

// The names are the contract with the layout: renaming a variable there without changing it here
// leaves the member null. False is returned for another target or an unknown name. Later code
// checks the members for null before using them, so a partial layout still runs.
bool CCBPartsPvpSeasonPrepare::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLayerBlack_")) return bindMember(m_layerBlack, node, kSource);
  if (isMemberName(name, "ccbPartsPvpSeasonPrepareStatusMyUser_")) return bindMember(m_myStatus, node, kSource);
  if (isMemberName(name, "ccbPartsPvpSeasonPrepareStatusTargetUser_")) return bindMember(m_targetStatus, node, kSource);
  if (isMemberName(name, "ccbPartsCardThumbnailMyUserCaptain_")) return bindMember(m_myCaptain, node, kSource);
  if (isMemberName(name, "ccbPartsCardThumbnailTargetUserCaptain_")) return bindMember(m_targetCaptain, node, kSource);
  if (isMemberName(name, "ccbNodeCenterParts_")) return bindMember(m_centerParts, node, kSource);
  if (isMemberName(name, "ccbPartsUserCharaIcon_")) return bindMember(m_userCharaIcon, node, kSource);
  if (isMemberName(name, "ccbPartsEnemyCharaIcon_")) return bindMember(m_enemyCharaIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteUserIconBg_")) return bindMember(m_userIconBg, node, kSource);
  if (isMemberName(name, "ccbSpriteEnemyIconBg_")) return bindMember(m_enemyIconBg, node, kSource);
  if (isMemberName(name, "ccbPartsPvpSeasonBtnBattleStart_")) return bindMember(m_battleStart, node, kSource);
  return false;
}

// m_wish switches both plates to their wish contents and is separate from the prepare type, which
// decides whether the start button is hidden. A wish battle therefore needs both setters, called
// before onEnter because the plates are filled only there.
void CCBPartsPvpSeasonPrepare::setWishInfo(int userWins, int userLosses, int targetPower) {
  m_wish = true;
  m_userWins = userWins;
  m_userLosses = userLosses;
  m_targetPower = targetPower;
}

void CCBPartsPvpSeasonPrepare::onEnter() {
  CCNode::onEnter();
  // A node can enter the scene more than once. Without this guard each entry would shift the panel
  // again, restart the slides and create a second set of cards.
  if (m_entered) return;
  m_entered = true;
  const bool tall = ScreenConst::isTallScreen();
  // The shift is added to the layout's own position, so it must run just once: a panel at y 10
  // goes to 42 on a tall screen.
  if (tall) setPositionY(getPositionY() + kTallShift);
  if (m_battleStart) m_battleStart->setDelegate(this);
  m_endPositions.clear();
  slidePlates();
  layOutCards();
  // The centre stays hidden until startCentre runs 0.1 s later, so it is not seen at its layout
  // scale before the pop-up begins.
  show(m_centerParts.get(), false);
  scheduleOnce(schedule_selector(&CCBPartsPvpSeasonPrepare::startCentre), kCentreDelay);
  if (!tall && m_battleStart) m_battleStart->setPositionY(m_battleStart->getPositionY() + kShortScreenButtonRise);
  // Created here because pressedPopupPositiveButton sends an item request only when this object
  // exists. ApiConnectResponse later initialises it again with the same arguments.
  m_itemWork = std::make_unique<Work::ItemWork>();
  m_itemWork->initialize(kItemCategoryMask, true);
}

// Places each plate one design width outside its end position, slides it in, and then fills it
// according to the battle type. The player's plate comes from the left and the opponent's from the
// right.
void CCBPartsPvpSeasonPrepare::slidePlates() {
  const float width = PvpSeasonPrepareLayout::kDesignWidth;
  const std::pair<CCBPartsPvpSeasonPrepareStatus*, float> plates[] = { { m_myStatus.get(), -width },
                                                                       { m_targetStatus.get(), width } };
  for (const auto& plate : plates) {
    if (!plate.first) continue;
    // The layout's x is replaced, and the move is relative: the player's plate goes from -width by
    // +width and the opponent's from width by -width, so both end at x 0 with their y unchanged.
    plate.first->setPositionX(plate.second);
    plate.first->runAction(CCEaseOut::create(
        CCMoveBy::create(PvpSeasonPrepareLayout::kPlateSlideTime, CCPoint(-plate.second, 0)), kPlateEaseRate));
  }
  const std::string myName = Work::MyUserWork::getName();
  if (m_myStatus) {
    if (m_wish) {
      Work::MyUserDataCenter strength;
      Work::MyUserWork().getUserDataCenter(&strength, 1, false);
      // The player's total power is the sum of main and sub offence and defence: 100, 80, 40 and
      // 30 would show as 250. The opponent's total is not computed here but comes in through
      // setWishInfo.
      const int total = strength.mainOffence + strength.mainDefence + strength.subOffence + strength.subDefence;
      m_myStatus->setWishInfo(myName, total, m_userWins, m_userLosses);
    } else {
      m_myStatus->setNameAndCrown(myName, m_userRatingCount);
    }
  }
  if (m_targetStatus) {
    if (m_wish) {
      m_targetStatus->setWishInfo(m_targetUser.name, m_targetPower, m_targetUser.defenseWinRankCount,
                                  m_targetUser.defenseLoseRankCount);
    } else if (m_prepareType != kTypeWishPvp) {
      // A wish battle whose wish values were not set leaves the opponent's plate as the layout
      // made it, without a name or crown count from here.
      m_targetStatus->setNameAndCrown(m_targetUser.name, m_targetUser.ratingCount);
    }
  }
  // Guild battles adjust plates that are already filled. They also hide the mini characters, their
  // backgrounds and the start button; startCentre tests the same type and does not create the
  // icons, though the centre and the emblem still play.
  if (m_prepareType == kTypeGuildBattle) {
    if (m_myStatus) m_myStatus->setGvgInfo(false);
    if (m_targetStatus) m_targetStatus->setGvgInfo(true);
    for (CCNode* node : { static_cast<CCNode*>(m_userCharaIcon.get()), static_cast<CCNode*>(m_enemyCharaIcon.get()),
                          static_cast<CCNode*>(m_userIconBg.get()), static_cast<CCNode*>(m_enemyIconBg.get()),
                          static_cast<CCNode*>(m_battleStart.get()) }) {
      show(node, false);
    }
    PvpParts::runTimeline(PvpParts::animationManagerOf(this), kBlackInTimeline);
  }
  if (m_prepareType == kTypeWishPvp) show(m_battleStart.get(), false);
}

// Creates a card at its start point, makes it a child of the panel and starts its flight. The two
// lists keep plain pointers, which are valid only while the card remains a child. On null nothing
// is recorded, and the callers skip filling the card.
CCBPartsCardThumbnail* CCBPartsPvpSeasonPrepare::addCard(const CCPoint& start, const CCPoint& end, float scale, int z) {
  CCBPartsCardThumbnail* card = CCBPartsCardThumbnail::create();
  if (!card) return nullptr;
  card->setScale(scale);
  card->setPosition(start);
  addChild(card, z);
  m_cards.push_back(card);
  // The end point is stored apart from the action, so settleCards can place the card exactly even
  // if the flight has not quite finished.
  m_endPositions.push_back({ card, end });
  card->runAction(CCEaseSineOut::create(CCMoveTo::create(PvpSeasonPrepareLayout::kCardFlyTime, end)));
  return card;
}

// Builds both decks the same way, mirrored. The captain thumbnail from the layout serves as the
// first main card and the rest are created by addCard. Three groups with four attached cards each
// need 2 + 12 = 14 new cards, plus the reused captain, so that side adds 15 end positions. With an
// empty deck the captain is left untouched.
void CCBPartsPvpSeasonPrepare::layOutCards() {
  const float width = PvpSeasonPrepareLayout::kDesignWidth;
  const float attachedScale = PvpSeasonPrepareLayout::kAttachedScale;
  if (m_myCaptain) {
    // Position and scale are read before the loop, because its first pass moves the captain to the
    // screen side. Reading them later would base the other cards' end points on the moved
    // position.
    const CCPoint captain = m_myCaptain->getPosition();
    const float scale = m_myCaptain->getScale();
    const std::vector<Work::TPvpSeasonDeckMain> deck = Work::PvpDeckWork::getActiveTPvpSeasonDeck();
    for (size_t j = 0; j < deck.size(); ++j) {
      const CCPoint end = PvpSeasonPrepareLayout::mainCardEnd(captain, static_cast<int>(j), false);
      CCBPartsCardThumbnail* main = m_myCaptain.get();
      if (j == 0) {
        main->setPositionX(0);
        m_endPositions.push_back({ main, end });
        main->runAction(CCEaseSineOut::create(CCMoveTo::create(PvpSeasonPrepareLayout::kCardFlyTime, end)));
      } else {
        // A new card starts at the height of its end point, so it flies in horizontally. Group 1
        // gets z -1 and group 2 gets z -2, which puts later groups further back.
        main = addCard(CCPoint(0, end.y), end, scale, zOf(j));
      }
      if (main) main->createCardWithUserCardIdToDetailCardData(deck[j].leader.userCardId);
      // At most four attached cards are shown for each main card; further entries are ignored.
      // They are placed relative to the main card's end point, not to where it is flying at the
      // moment.
      for (size_t k = 0; k < deck[j].members.size() && k < 4; ++k) {
        const CCPoint at = PvpSeasonPrepareLayout::attachedCardEnd(end, static_cast<int>(k));
        // An attached card has the z value computed for its group. Among children with equal z the
        // one added later is drawn on top, so it covers a main card created just before it.
        if (CCBPartsCardThumbnail* attached = addCard(CCPoint(0, at.y), at, attachedScale, zOf(j))) {
          attached->createCardWithUserCardIdToDetailCardData(deck[j].members[k].userCardId);
        }
      }
    }
  }
  if (m_targetCaptain) {
    const CCPoint captain = m_targetCaptain->getPosition();
    const float scale = m_targetCaptain->getScale();
    const std::vector<Work::PvpCard>& cards = m_targetUser.mainPvpCardList;
    for (size_t k = 0; k < cards.size(); ++k) {
      const CCPoint end = PvpSeasonPrepareLayout::mainCardEnd(captain, static_cast<int>(k), true);
      CCBPartsCardThumbnail* main = m_targetCaptain.get();
      if (k == 0) {
        main->setPositionX(width);
        m_endPositions.push_back({ main, end });
        main->runAction(CCEaseSineOut::create(CCMoveTo::create(PvpSeasonPrepareLayout::kCardFlyTime, end)));
      } else {
        main = addCard(CCPoint(width, end.y), end, scale, zOf(k));
      }
      if (main) {
        // The opponent's cards are described by card id and the counts received with the
        // opponent's data, whereas the player's own cards above are looked up by user card id.
        main->createCardWithCardIdToDetailCardData(cards[k].cardId, cards[k].limitBreakCount, 0,
                                                   cards[k].maxCardBelovedPoint);
      }
      for (size_t s = 0; s < cards[k].pvpSubCardList.size() && s < 4; ++s) {
        const Work::PvpSubCard& sub = cards[k].pvpSubCardList[s];
        const CCPoint at = PvpSeasonPrepareLayout::attachedCardEnd(end, static_cast<int>(s));
        if (CCBPartsCardThumbnail* attached = addCard(CCPoint(width, at.y), at, attachedScale, zOf(k))) {
          attached->createCardWithCardIdToDetailCardData(sub.cardId, sub.limitBreakCount, 0, sub.maxCardBelovedPoint);
        }
      }
    }
  }
  // Uses the same duration as the flights, so the cards are fixed in place when their moves are
  // due to end. It is scheduled even if neither captain exists; the list is then empty and nothing
  // happens.
  scheduleOnce(schedule_selector(&CCBPartsPvpSeasonPrepare::settleCards), PvpSeasonPrepareLayout::kCardFlyTime);
}

void CCBPartsPvpSeasonPrepare::settleCards(float /*dt*/) {
  for (const TEndPosition& place : m_endPositions) {
    if (!place.thumbnail) continue;
    // The move is stopped before the position is set, otherwise an action still running could move
    // the card again on the next frame. This ends every action on the thumbnail, not just the
    // flight.
    place.thumbnail->stopAllActions();
    place.thumbnail->setPosition(place.end);
  }
  // From here on getEndPositionList returns an empty list, while getCardThumbnails still returns
  // the created cards.
  m_endPositions.clear();
}

void CCBPartsPvpSeasonPrepare::startCentre(float /*dt*/) {
  if (m_prepareType != kTypeGuildBattle) {
    showCharaIcon(m_userCharaIcon.get(), MiniVothUtil::getVothLeaderCharacterId(Work::MyUserWork::getUserId()), true);
    showCharaIcon(m_enemyCharaIcon.get(), m_targetUser.minivothCharacterId, false);
  }
  // Without a centre node the chain continues directly, so the emblem and the end listener do not
  // depend on it.
  if (!m_centerParts) return centreShown();
  m_centerParts->setVisible(true);
  m_centerParts->setScale(kCentreStartScale);
  // The centre shrinks from 1.5 to 1 in 0.3 s. The emblem is loaded only after that, so its own
  // scale is not multiplied by a centre that is still shrinking.
  m_centerParts->runAction(CCSequence::createWithTwoActions(
      CCEaseSineIn::create(CCScaleTo::create(kCentreScaleTime, 1)),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonPrepare::centreShown))));
}

void CCBPartsPvpSeasonPrepare::centreShown() {
  // The emblem is a plain node with its own timelines.
  CCNode* vs = Util::loadCustomParts(kVsLayout, CCNodeLoader::loader());
  // A missing emblem still has to report the end of the entrance, or whoever waits for the
  // listener would wait forever.
  if (!vs) return vsSettled();
  m_vs.reset(vs);
  vs->setScale(kVsStartScale);
  (m_centerParts ? m_centerParts.get() : static_cast<CCNode*>(this))->addChild(vs);
  // The emblem stands at scale 1.8 for 0.05 s and then shrinks to 1 in 0.3 s. With the centre
  // present, the listener is called about 0.1 + 0.3 + 0.05 + 0.3 = 0.75 s after onEnter. The
  // closing nullptr ends the variable argument list and must stay.
  vs->runAction(CCSequence::create(CCDelayTime::create(kVsWait), CCScaleTo::create(kCentreScaleTime, 1),
                                   CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonPrepare::vsSettled)),
                                   nullptr));
}

void CCBPartsPvpSeasonPrepare::vsSettled() {
  if (m_vs) PvpParts::runTimeline(PvpParts::animationManagerOf(m_vs.get()), kRepeatTimeline);
  if (m_vsEndListener) m_vsEndListener();
}

void CCBPartsPvpSeasonPrepare::onPressedBattleStart() {
  // With no points left no battle is sent. The popup's tag records whether there is an item to use
  // or only the shop to offer, and pressedPopupPositiveButton chooses its branch by that tag.
  if (Work::MyUserWork().getNowPvpPoint() == 0) {
    CCBPartsPopupMaster* popup = PopupUtil::bpItemUsePopup(this, this);
    if (!popup) return;
    const bool noItems = PopupUtil::bpItemStock(Work::MyUserWork::getUserId()).count == 0;
    if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) {
      running->addChild(popup, 0, noItems ? kShopPopupTag : kItemPopupTag);
    }
    return;
  }
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  // The whole panel moves one design width to the right in 0.1 s, and the request is sent only
  // when that move has ended.
  runAction(CCSequence::createWithTwoActions(
      CCEaseSineIn::create(CCMoveBy::create(kLeaveTime, CCPoint(PvpSeasonPrepareLayout::kDesignWidth, 0))),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonPrepare::sendBattle))));
}

void CCBPartsPvpSeasonPrepare::sendBattle() {
  // The work object is created at the first battle and kept as a member, since the answer arrives
  // later through the delegate.
  if (!m_pvpWork) m_pvpWork = std::make_unique<Work::PvpWork>();
  m_pvpWork->setDelegate(this);
  m_pvpWork->ApiRequestPvpBattleExecute(storedRecord().topData.pvpBattleType, m_targetUser.userId, false);
}

void CCBPartsPvpSeasonPrepare::getPvpBattleExecuteApiCallback(Work::ApiPvpBattleExecuteParam param) {
  // Runs before the record is read below. The record is written back as a whole, so a copy taken
  // earlier would overwrite anything this call changes in it.
  const int next = Work::PvpGameDataRules::storeSeasonBattleAnswer(param, m_targetUser);
  // The stage is the darker of the two ranks' backgrounds.
  Data::PvpGameData record = storedRecord();
  // The larger background number wins: ranks that map to 2 and 4 give 4, whichever side has which.
  record.seasonRankBgNo = std::max(PvpUtil::getPvpBackgroundNumberFromRank(record.topData.seasonPvpInfo.seasonPvpRank),
                                   PvpUtil::getPvpBackgroundNumberFromRank(m_targetUser.pvpRank));
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  SceneManager::getInstance()->changeScene(next, false);
}

// Only remembers the choice; the request goes out when the popup's positive button is pressed. An
// id of 0 or less counts as no selection.
void CCBPartsPvpSeasonPrepare::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedCount = count;
}

void CCBPartsPvpSeasonPrepare::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kShopPopupTag) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // Both values are stored before the scene change, so they are already in place when the shop
    // scene starts.
    data->setPvpGameDataKeepCount(1);
    data->setShopGameDataWithId(kShopTab);
    SceneManager::getInstance()->changeScene(kShopScene, false);
    return;
  }
  if (popup->getTag() != kItemPopupTag) return;
  if (!popup->getContainer()) {
    engine::assertFailed("container is null");
    return;
  }
  // The check for a positive id also keeps the cast below from turning a negative id into a huge
  // unsigned one.
  if (m_selectedItemId <= 0 || !m_itemWork) return;
  m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
  m_itemWork->ApiRequest(this);
  // Resetting the choice keeps a later confirmation without a new selection from using the same
  // item again.
  m_selectedItemId = 0;
  m_selectedCount = 0;
}

void CCBPartsPvpSeasonPrepare::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Closing the message about the used item repeats the button press: with points now available
  // the battle starts, and with none the item or shop popup appears again.
  if (popup->getTag() == kUsedPopupTag) return onPressedBattleStart();
  if (auto* content = dynamic_cast<CCBPartsContainerTwoSlotSelectItem*>(popup->getContainer())) {
    content->clearSelectedItem();
  }
}

void CCBPartsPvpSeasonPrepare::showMessage(const char* text, int tag) {
  // Only the message about a used item has this panel as its delegate. Error messages get none, so
  // closing them triggers nothing here.
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, tag == kUsedPopupTag ? this : nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (popup && running) running->addChild(popup, 0, tag);
}

// Answers the item request. The points are read once and given to both the scene header and the
// start button, so the two show the same number. The header is found by its tag in the running
// scene and skipped if absent or of another class.
void CCBPartsPvpSeasonPrepare::ApiConnectResponse() {
  if (m_itemWork) m_itemWork->initialize(kItemCategoryMask, true);
  const int points = Work::MyUserWork().getNowPvpPoint();
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  auto* header = running ? dynamic_cast<Zorvik::CCB::Parts::CCBScenePartsHeader*>(running->getChildByTag(kHeaderTag))
                         : nullptr;
  if (header) header->setPvpPoint(static_cast<unsigned>(points));
  if (m_battleStart) m_battleStart->updatePvpPoint(points);
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage("使用しました", kUsedPopupTag);
}

// Here an answer did arrive, so its own error text is shown. ApiConnectFailed has no answer to
// read and uses a fixed text. In both cases the points and the start button stay as they are.
void CCBPartsPvpSeasonPrepare::ApiConnectResponseWithError(CCDictionary* answer) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage(common.errorMessage, -1);
}

void CCBPartsPvpSeasonPrepare::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage("通信エラーです。", -1);
}
