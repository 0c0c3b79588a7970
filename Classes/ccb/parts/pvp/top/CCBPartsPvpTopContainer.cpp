// @file The PvP top page.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopContainer.h"

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/event/CCBPartsEventAbout.h"
#include "Classes/ccb/parts/event/CCBPartsEventMedalChallenge.h"
#include "Classes/ccb/parts/event/CCBPartsEventNextRankingReward.h"
#include "Classes/ccb/parts/event/CCBPartsEventNotice.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItem.h"
#include "Classes/ccb/parts/event/CCBPartsEventStoryBtn.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionBar.h"
#include "Classes/ccb/parts/pvp/PvpWebPagePopup.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpBattleHistory.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpEventAdvantageous.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpNextRank.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattle.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopContainerDelegate.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/event/MEvent.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// Builds the PvP top page as one vertical stack and answers the presses of its parts. On entering,
// the stored record and the event status go to PvpTopStack::plan, which gives the ordered entries;
// makePiece turns each entry into a part filled from m_record, and initGui places it and finally
// sets the page's height. Parts that report presses get the page as delegate: a battle press is
// passed on to the page's own delegate, the help, reward, ranking, rule and medal presses open a
// web page through openPage, and the story press changes the scene.
const char* const kMedalTitle = "メダルチャレンジ";
const char* const kNoEventMessageKey = "pvp_top_uno";

// Turns a regular box into the type the medal panel takes. A name or image path longer than the
// target array is cut to fit and still ends in a null character, because snprintf is given the
// array's size.
Work::EventTopBoxInfo asBoxInfo(const Work::RegularBoxInfo& regular) {
  Work::EventTopBoxInfo info;
  info.itemId = regular.itemId;
  std::snprintf(info.name, sizeof info.name, "%s", regular.name);
  std::snprintf(info.imgPath, sizeof info.imgPath, "%s", regular.imgPath);
  info.count = regular.count;
  return info;
}

// The page of that kind, followed by `suffix`, in a web-view popup on the running scene.
void openPage(const char* title, int kind, const std::string& suffix = std::string()) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return;
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kind, 0);
  // A null url is replaced by an empty string, since a std::string must not be built from a null
  // pointer. The suffix is joined on as it is, with no separator, so the url has to end where the
  // suffix belongs.
  const std::string address = std::string(url ? url : "") + suffix;
  CCBPartsPopupMaster* popup =
      PopupUtil::webviewPopupWithSizeType(title, address.c_str(), PvpWebPagePopup::kSizeType, nullptr, nullptr);
  if (popup) scene->addChild(popup, 0, PvpWebPagePopup::kTag);
}

}  // namespace

CCBPartsPvpTopContainer* CCBPartsPvpTopContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpTopContainer>(parent, reader);
}

CCBPartsPvpTopContainer* CCBPartsPvpTopContainer::createFromCCB() {
  return dynamic_cast<CCBPartsPvpTopContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpTopContainerBuilderLoader::loader()));
}

int CCBPartsPvpTopContainer::currentEventStatus() {
  // The open event is asked for first, so it wins should both tests hold.
  if (Work::PvpWork::isOpenedPvpEvent()) return PvpTopStack::kEventOpen;
  if (Work::PvpWork::isPublicEndedPvpEvent()) return PvpTopStack::kEventEndedPublic;
  return PvpTopStack::kNoEvent;
}

void CCBPartsPvpTopContainer::onEnter() {
  // The base call comes first because it marks this node as running, which matters to the addChild
  // calls in initGui.
  CCNode::onEnter();
  // onEnter runs again whenever the node comes back into a scene. A page already built, also by a
  // direct call of initGui with other arguments, is left as it is.
  if (m_built) return;
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  initGui(record.topData.pvpBattleType == 2, currentEventStatus());
}

void CCBPartsPvpTopContainer::initGui(bool promotion, int status) {
  if (m_built) return;
  // Set before the work starts, so a page on which some parts could not be made is not built a
  // second time.
  m_built = true;
  // Stored in the member, unlike the local copy in onEnter, because makePiece reads its data from
  // m_record.
  Data::GameDataManager::sharedManager()->getPvpGameData(&m_record);
  MEvent event;
  const bool hasEvent = Work::PvpWork::getPublicOpenedPvpEvent(&event);
  const int eventId = hasEvent ? event.eventId : 0;
  float bottom = 0;
  for (const PvpTopStack::Entry& entry : PvpTopStack::plan(m_record.topData, promotion, status)) {
    CCNode* piece = makePiece(entry, eventId);
    if (!piece) continue;
    // The status is handed in by the caller while hasEvent comes from a separate query, so both
    // are tested: without hasEvent the event was not found and its name and end must not be shown.
    // The static_cast below relies on makePiece returning a CCBPartsPvpTopView for kTopView.
    if (entry.piece == PvpTopStack::kTopView && status == PvpTopStack::kEventOpen && hasEvent) {
      const long end = ZelvothTime::getTimeFromAPIFormatJST(event.endDatetime);
      static_cast<CCBPartsPvpTopView*>(piece)->setEventView(event.eventName,
                                                            ZelvothTime::getVoteAcceptingTimeFormat(end).c_str());
    }
    // The part is added before its height is read. A running cocos2d-x node enters a new child at
    // once, so a part that changes its size in onEnter is measured at its new height. Later
    // changes of height do not move the stack.
    addChild(piece);
    // bottom runs downwards from 0 and is each part's y. With heights 100, 60 and 40 the parts get
    // -100, -160 and -200, so each one starts where the one above ends.
    bottom -= piece->getContentSize().height;
    piece->setPositionY(bottom);
  }
  // Move the stack up so it starts at 0, and let the page be exactly as tall as the stack.
  CCArray* children = getChildren();
  // Goes over all children, so a child the layout itself brought along is moved too. In the
  // example bottom is -200, and the three parts end at 100, 40 and 0.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    if (child) child->setPositionY(child->getPositionY() - bottom);
  }
  const CCSize size = getContentSize();
  // bottom is zero or less, so subtracting it adds the stack's height to the height the node had:
  // from 0 the example gives 200.
  setContentSize(CCSize(size.width, size.height - bottom));
  CCLog("CCBPartsPvpTopContainer: the page stacks %u parts, %.0f points tall, for event status %d (event %d)",
        children ? children->count() : 0u, -bottom, status, eventId);
}

CCNode* CCBPartsPvpTopContainer::makePiece(const PvpTopStack::Entry& entry, int eventId) {
  const Work::ApiPvpTopGetParam& top = m_record.topData;
  switch (entry.piece) {
    case PvpTopStack::kTopView: return CCBPartsPvpTopView::createFromCCB();
    case PvpTopStack::kPromotionBar: return CCBPartsPvpPromotionBar::createFromCCB();
    case PvpTopStack::kRewardAndBattle: {
      CCBPartsPvpRewardAndBattle* strip = CCBPartsPvpRewardAndBattle::createFromCCB();
      if (!strip) return nullptr;
      // The tag is how updatePvpPoint finds the strip again, since the page keeps no pointer to
      // it.
      strip->setTag(kRewardAndBattleTag);
      strip->setDelegate(this);
      return strip;
    }
    case PvpTopStack::kEventAdvantage: {
      CCBPartsPvpEventAdvantageous* panel = CCBPartsPvpEventAdvantageous::createFromCCB();
      if (panel) panel->setPvpExtraBattleInfo(top.pvpExtraBattleInfo);
      return panel;
    }
    case PvpTopStack::kNextReward: {
      CCBPartsEventNextRankingReward* reward =
          CCBPartsEventNextRankingReward::createFromCCB(top.pvpEventRankingInfo.nextRewardType);
      if (reward) reward->setNextReward(top.pvpEventRankingInfo);
      return reward;
    }
    case PvpTopStack::kRankingInfo: {
      CCBPartsEventRankingInfo* ranking = CCBPartsEventRankingInfo::createFromCCB();
      if (!ranking) return nullptr;
      ranking->setPvpRankingInfo(top.pvpEventRankingInfo);
      ranking->setDelegate(this);
      return ranking;
    }
    case PvpTopStack::kMedalChallenge: {
      CCBPartsEventMedalChallenge* medals = CCBPartsEventMedalChallenge::createFromCCB();
      if (!medals) return nullptr;
      // A negative index stands for the event's own boxes, shown together under the fixed title.
      // From 0 up it picks one regular box, so 1 gives the second box under its own name. The
      // index is used unchecked and has to be below the list's size; plan gets the same topData
      // the list is read from.
      if (entry.medalIndex < 0) {
        medals->setEventTopBoxInfoList(top.boxInfoList);
        medals->setTitle(kMedalTitle);
      } else {
        const Work::RegularBoxInfo& regular = top.regularBoxInfoList[static_cast<size_t>(entry.medalIndex)];
        // The panel takes a list, so the single box is converted and wrapped in a list of one.
        medals->setEventTopBoxInfoList({ asBoxInfo(regular) });
        medals->setTitle(regular.name);
      }
      medals->setEventId(eventId);
      medals->setDelegate(this);
      return medals;
    }
    case PvpTopStack::kRecommendItem: {
      CCBPartsEventRecommendItem* items = CCBPartsEventRecommendItem::createFromCCB();
      if (items) items->setItemList(top.eventRecommendArticleInfoList);
      return items;
    }
    case PvpTopStack::kHintMessage: {
      auto* hint = dynamic_cast<CCBPartsHintMessage*>(
          Util::loadCustomParts("CCBPartsHintMessage", CCBPartsHintMessageBuilderLoader::loader()));
      if (!hint) return nullptr;
      const char* text = Data::CommonDataWork::getMMessageValue(kNoEventMessageKey);
      // A missing message gives an empty hint, and the part still takes its place in the stack.
      hint->setHintMessage(text ? text : "");
      hint->setDelegate(this);
      return hint;
    }
    case PvpTopStack::kBattleHistory: {
      Zorvik::CCBPartsPvpBattleHistory* history = Zorvik::CCBPartsPvpBattleHistory::createFromCCB();
      if (history) history->setPvpUser(top.pvpUser);
      return history;
    }
    case PvpTopStack::kNextRank: return CCBPartsPvpNextRank::createFromCCB();
    case PvpTopStack::kStoryButton: {
      CCBPartsEventStoryBtn* story = CCBPartsEventStoryBtn::createFromCCB();
      if (story) story->setDelegate(this);
      return story;
    }
    case PvpTopStack::kEventAbout: {
      CCBPartsEventAbout* about = CCBPartsEventAbout::createFromCCB();
      if (about) about->setDelegate(this);
      return about;
    }
    case PvpTopStack::kEventNotice: {
      CCBPartsEventNotice* notice = CCBPartsEventNotice::createFromCCB();
      if (notice) notice->setDescription(top.eventInfomationDescription);
      return notice;
    }
  }
  // Reached for a piece without a case above; initGui skips a null part, which then takes up no
  // height.
  return nullptr;
}

void CCBPartsPvpTopContainer::updatePvpPoint(int points) {
  // Does nothing when the plan had no such strip or the page is not built yet. The points are not
  // stored, so they have to be sent again after building.
  if (auto* strip = dynamic_cast<CCBPartsPvpRewardAndBattle*>(getChildByTag(kRewardAndBattleTag))) {
    strip->updateBtnPoint(points);
  }
}

void CCBPartsPvpTopContainer::onBattleStartCallback() {
  if (m_delegate) m_delegate->onBattleStartCallback();
}

void CCBPartsPvpTopContainer::pressedEventHelp() { openPage("遊び方", kHelpPage); }

void CCBPartsPvpTopContainer::pressedEventReward() { openPage("報酬", kRewardPage); }

void CCBPartsPvpTopContainer::pressedEventRanking() { openPage("ランキング", kRankingPage); }

void CCBPartsPvpTopContainer::onHintButtonClicked() { openPage("ルール", kRulePage); }

void CCBPartsPvpTopContainer::pressedEventMedalChallenge(int eventId) {
  // The event id becomes the end of the address: for event 42 the url is followed by "42".
  openPage("メダルチャレンジ", kMedalPage, std::to_string(eventId));
}

void CCBPartsPvpTopContainer::pressedEventStory() {
  SceneManager::getInstance()->changeScene(kStoryScene, false);
}

CCBPartsPvpTopContainer::~CCBPartsPvpTopContainer() = default;
