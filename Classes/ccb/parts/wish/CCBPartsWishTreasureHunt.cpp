// @file A treasure chance inside the wish quest.
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHunt.h"

#include <cstdio>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePosition.h"
#include "Classes/ccb/parts/wish/WishCommon.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishQuestPointRecovery.h"
#include "Classes/ccb/parts/wish/WishTreasureQuep.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/popup/QuestPointPopup.h"
#include "data/local/OUserWishData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs one treasure chance from the banner's entrance to its exit. The first onEnter starts the
// banner's in timeline, and the end of that timeline builds the chests, fresh or from stored rows.
// A press on a chest sends a request; the answer is kept in m_answer and opens that chest, and the
// end of the opening lets the next press through. Leaving passes through a question and an end
// request, unless the last answer already carried kStatusOver. The way back to the quest ends with
// the banner's out timeline, after which the delegate receives the last answer's roulette and
// bingo data.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishTreasureHunt";

// The local record of opened chests: each answer with a reward adds a row, and a resumed chance
// rebuilds its chests from the rows of m_eventId.
Data::OUserWishData* openedChests() { return Data::OtherDataManager::sharedManager()->getOUserWishData(); }

void shiftDown(CCNode* node) {
  if (node) node->setPositionY(node->getPositionY() - CCBPartsWishTreasureHunt::kTallShift);
}
}  // namespace

CCBPartsWishTreasureHunt* CCBPartsWishTreasureHunt::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishTreasureHunt>(parent, reader);
}

CCBPartsWishTreasureHunt::CCBPartsWishTreasureHunt()
    : m_wishWork(std::make_unique<Work::WishWork>()), m_itemWork(std::make_unique<Work::ItemWork>()) {}

// These objects can call back into this node and would reach a destroyed one if something else
// still retains them. The members are released only after this body, so getBanner can still search
// m_animNode.
CCBPartsWishTreasureHunt::~CCBPartsWishTreasureHunt() {
  m_wishWork->setDelegate(nullptr);
  if (m_chests) m_chests->setDelegate(nullptr);
  if (m_footer) m_footer->setDelegate(nullptr);
  if (CCBPartsWishTreasureHuntAnim* banner = getBanner()) banner->setDelegate(nullptr);
}

// Registers the footer's loader under its layout name, so that the reader can build the node bound
// below as ccbPartsTreasureFooter_.
void CCBPartsWishTreasureHunt::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader(CCBPartsWishTreasureHuntFooter::kLayout,
                                CCBPartsWishTreasureHuntFooterBuilderLoader::loader());
}

bool CCBPartsWishTreasureHunt::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeAnim_")) return bindMember(m_animNode, node, kSource);
  if (isMemberName(name, "ccbNodeTreasureBase_")) return bindMember(m_treasureBase, node, kSource);
  if (isMemberName(name, "ccbPartsTreasureFooter_")) return bindMember(m_footer, node, kSource);
  return false;
}

// Can run more than once, as a node enters again whenever it returns to a running scene. The
// delegates are set each time, the rest only on the first entry.
void CCBPartsWishTreasureHunt::onEnter() {
  CCNode::onEnter();
  m_wishWork->setDelegate(this);
  if (m_footer) m_footer->setDelegate(this);
  // A repeat would add a second banner and lower the nodes again: a base at y 200 moves to 168 on
  // the first entry and would reach 136 on the next.
  if (m_entered) return;
  m_entered = true;
  if (ScreenConst::isTallScreen()) {
    shiftDown(m_treasureBase.get());
    shiftDown(m_footer.get());
  }
  auto* banner = dynamic_cast<CCBPartsWishTreasureHuntAnim*>(Util::loadCustomParts(
      CCBPartsWishTreasureHuntAnim::kLayout, CCBPartsWishTreasureHuntAnimBuilderLoader::loader()));
  // The end of this in timeline is what creates the chests, so without a banner or m_animNode none
  // appear.
  if (banner && m_animNode) {
    banner->setDelegate(this);
    banner->setTag(kBannerTag);
    banner->playAnimation(CCBPartsWishTreasureHuntAnim::kIn);
    m_animNode->addChild(banner);
  }
  m_eventId = Work::WishWork::getWishEventId();
  SoundManager::sharedSoundManager()->playJingle(kJingle);
}

CCBPartsWishTreasureHuntAnim* CCBPartsWishTreasureHunt::getBanner() const {
  return m_animNode ? dynamic_cast<CCBPartsWishTreasureHuntAnim*>(m_animNode->getChildByTag(kBannerTag)) : nullptr;
}

bool CCBPartsWishTreasureHunt::enoughQuepForTreasureOpen() {
  Work::MyUserWork user;
  return WishTreasureQuep::enough(Data::CommonDataWork::getMConfigValueInt(WishTreasureQuep::kRateKey),
                                  user.getMaxQuestPoint(), user.getNowQuestPoint());
}

// Also run for each answer, before the chest opens, so that openedTreasure sees the new state:
// when the last free opening is used the answer brings 0, m_freeLeft turns false, and the footer
// follows that opening. Before the first onEnter there is no banner, so only the flag changes.
void CCBPartsWishTreasureHunt::setRemainFreeDraw(int freeOpenings) {
  m_freeLeft = freeOpenings > 0;
  if (CCBPartsWishTreasureHuntAnim* banner = getBanner()) banner->setLabelInfo(freeOpenings);
}

// Must run before the banner's in timeline ends, because m_resumed then decides how the chests are
// built. With no free opening left the footer comes in at once instead of after the next opening.
void CCBPartsWishTreasureHunt::resumeTreasureHunt(int freeOpenings) {
  m_resumed = true;
  setRemainFreeDraw(freeOpenings);
  if (!m_freeLeft) {
    footerIn();
    return;
  }
  // Needs m_eventId from onEnter and the count from setTreasureCount. With 3 chests and 3 rows no
  // press can follow, so openedTreasure would not bring the footer in; a count of 0 passes the
  // test even with no rows.
  const std::vector<OUserWishTreasureOpen> stored = openedChests()->getOUserWishTreasureList(m_eventId);
  // Every chest opened already: the footer comes in, but counts as not shown yet.
  if (m_footer && static_cast<int>(stored.size()) >= m_treasureCount) {
    m_footer->playAnimation(CCBPartsWishTreasureHuntFooter::kIn);
  }
}

void CCBPartsWishTreasureHunt::footerIn() {
  m_footerShown = true;
  if (m_footer) m_footer->playAnimation(CCBPartsWishTreasureHuntFooter::kIn);
}

void CCBPartsWishTreasureHunt::wishTreasureAnimationEnded(int kind) {
  if (kind == CCBPartsWishTreasureHuntAnim::kOut) {
    if (m_delegate) m_delegate->endTreasureHunt(m_answer.rouletteInfo, m_answer.bingoInfo);
    return;
  }
  // The m_chests test keeps a repeated in timeline from building a second set.
  if (kind != CCBPartsWishTreasureHuntAnim::kIn || m_chests) return;
  m_chests.reset(CCBPartsWishTreasurePosition::createFromCCB(m_treasureCount));
  if (!m_chests) return;
  m_chests->setDelegate(this);
  if (m_resumed) {
    m_chests->resumeTreasures(m_treasureCount, openedChests()->getOUserWishTreasureList(m_eventId));
  } else {
    m_chests->setTreasures(m_treasureCount);
  }
  if (m_treasureBase) m_treasureBase->addChild(m_chests.get());
}

void CCBPartsWishTreasureHunt::setChestsEnabled(bool enabled) {
  if (m_chests) m_chests->setTreasuresEnabled(enabled);
}

void CCBPartsWishTreasureHunt::sendExecute(int type) { m_wishWork->ApiRequestWishQuestTreasureExecute(m_eventId, type); }

// The chests are disabled before the request goes out, so a second press cannot replace
// m_openingIndex while the answer is awaited; the callback saves the row under that index.
void CCBPartsWishTreasureHunt::pressedAnyTreasure(int index) {
  if (m_freeLeft || enoughQuepForTreasureOpen()) {
    setChestsEnabled(false);
    m_openingIndex = index;
    sendExecute(WishCommon::kTreasureOpen);
    return;
  }
  openQuepPopup();
}

void CCBPartsWishTreasureHunt::openQuepPopup() {
  // Whether items are on offer picks the popup's tag, and the tag later decides what its buttons
  // and its closing do.
  const bool hasItems = QuestPointPopup::offersItems();
  CCBPartsPopupMaster* popup = WishQuestPointRecovery::open(hasItems, { "購買部", "終了して探索", "閉じる" }, this, this);
  if (!popup) return;
  WishPartsSupport::addToRunningScene(popup, hasItems ? kItemPopupTag : kNoItemPopupTag);
}

// Nothing is stored here: the positive button hands the whole popup to useSelectedItem.
void CCBPartsWishTreasureHunt::selectUseItemId(int /*itemId*/, int /*count*/) {}

void CCBPartsWishTreasureHunt::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kItemPopupTag) return;
  WishQuestPointRecovery::useSelectedItem(popup, m_itemWork.get(), this);
}

void CCBPartsWishTreasureHunt::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kItemPopupTag) QuestPointPopup::clearChoice(popup);
}

// Acts once the popup has gone, not at the press. The item popup frees the chests whichever button
// closed it; the popup without items leads to the shop, back to the chests or to the end request.
void CCBPartsWishTreasureHunt::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                       PopupMasterTypes::PopupButtonType type) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kItemPopupTag: setChestsEnabled(true); return;
    case kNoItemPopupTag:
      if (type == PopupMasterTypes::kPositive) {
        Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopId);
        SceneManager::getInstance()->changeScene(kSceneShop, false);
      }
      if (type == PopupMasterTypes::kNeutral) setChestsEnabled(true);
      if (type == PopupMasterTypes::kNegative) sendExecute(WishCommon::kTreasureEnd);
      return;
    case kEndPopupTag:
      if (type != PopupMasterTypes::kPositive) return;
      // The stored answer already ended the chance, so no second end request is sent.
      if (m_answer.wishQuestStatusType == kStatusOver) {
        endHunt();
        return;
      }
      sendExecute(WishCommon::kTreasureEnd);
      return;
    default: return;
  }
}

void CCBPartsWishTreasureHunt::callbackApiWishQuestTreasureExecute(Work::ApiWishQuestTreasureExecuteParam param) {
  // Kept because later steps read it: openedTreasure, the leaving paths and the end of the
  // banner's out timeline.
  m_answer = param;
  setRemainFreeDraw(param.remainingFreeDrawCount);
  if (!param.rewardList.empty()) {
    // Only the first reward is used, since one request opens one chest. The row is saved before
    // the animation starts, so a chance resumed from then on shows this chest opened.
    const Work::Reward& first = param.rewardList.front();
    OUserWishTreasureOpen row {};
    row.event_id = m_eventId;
    row.treasure_idx = m_openingIndex;
    row.reward_id = first.rewardId;
    row.reward_type = first.rewardType;
    row.count = first.count;
    openedChests()->saveOUserWishTreasureOpen(row);
    if (m_chests) m_chests->openTreasure(first);
  } else if (param.wishQuestStatusType == kStatusOver) {
    // An answer with no reward and kStatusOver ends the chance; m_toCreate, set when the end
    // question was opened, picks the direction.
    if (m_toCreate) {
      SceneManager::getInstance()->changeScene(kSceneCreateChallenge, false);
    } else {
      endHunt();
    }
  }
  if (m_footer) m_footer->updateQuep(true);
}

// Called when a chest's opening has ended. After kStatusOver the chests stay disabled; otherwise
// the footer comes in once, after the first opening that leaves no free one.
void CCBPartsWishTreasureHunt::openedTreasure() {
  if (m_answer.wishQuestStatusType == kStatusOver) return;
  setChestsEnabled(true);
  if (m_freeLeft || m_footerShown) return;
  footerIn();
}

std::string CCBPartsWishTreasureHunt::endQuestion(bool toCreate) {
  // The longer text, for the create challenge, takes 34 + 15 + 3 + 6 + 12 = 70 bytes in UTF-8 plus
  // the terminator; snprintf would cut anything beyond 127.
  char text[128];
  std::snprintf(text, sizeof text, "宝箱チャンスを終了して\n%sに%sますか？", toCreate ? "クリエイト" : "探索",
                toCreate ? "進み" : "戻り");
  return text;
}

void CCBPartsWishTreasureHunt::cancelTreasureHunt(bool toCreate) {
  if (m_answer.wishQuestStatusType == kStatusOver) {
    if (toCreate) {
      SceneManager::getInstance()->changeScene(kSceneCreateChallenge, false);
    } else {
      endHunt();
    }
    return;
  }
  // Remembered before the question is shown, because the direction is needed only when the answer
  // to the end request arrives.
  m_toCreate = toCreate;
  const std::string positive = std::string(toCreate ? "クリエイト" : "探索") + "へ";
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonPopup(positive.c_str(), "戻る", endQuestion(toCreate).c_str(), PopupUtil::kSmallPopup, this);
  WishPartsSupport::addToRunningScene(popup, kEndPopupTag);
}

// Starts the exit only. The delegate hears of it in wishTreasureAnimationEnded, when the banner's
// out timeline is over, so without a banner that call does not come.
void CCBPartsWishTreasureHunt::endHunt() {
  if (CCBPartsWishTreasureHuntAnim* banner = getBanner()) banner->playAnimation(CCBPartsWishTreasureHuntAnim::kOut);
  if (m_footer) m_footer->playAnimation(CCBPartsWishTreasureHuntFooter::kOut);
  setChestsEnabled(false);
  if (m_chests) m_chests->removeTreasures();
}

void CCBPartsWishTreasureHunt::showInfo(const char* text) {
  WishPartsSupport::addToRunningScene(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this),
                                      kInfoPopupTag);
}

// The item was used: the chests are freed and the footer's points are refreshed, so the player can
// press again.
void CCBPartsWishTreasureHunt::ApiConnectResponse() {
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo(WishQuestPointRecovery::kRecovered);
  setChestsEnabled(true);
  if (m_footer) m_footer->updateQuep(true);
}

void CCBPartsWishTreasureHunt::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo(WishQuestPointRecovery::errorText(answer).c_str());
}

void CCBPartsWishTreasureHunt::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo(WishQuestPointRecovery::kNoConnection);
}

void CCBPartsWishTreasureHunt::ApiConnectRetryError() { ApiConnectFailed(); }
