// @file The rival panel of the wish quest.
#include "Classes/ccb/parts/wish/CCBPartsWishPvp.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPrepare.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooter.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishPvpAttackRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControl.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the meeting with a rival from the opening banner to the answered attack or escape. onEnter
// starts the banner and notes whether a season runs, setPvpInfo then stores the rival, and the end
// of the banner brings up the matching prepare part and the footer. Footer presses either send the
// battle request or open a popup, whose tag later tells the button handlers what it was for.
// m_executeType carries the chosen attack across these steps, through item use and up to the
// server's answer.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvp";
constexpr const char* kClose = "閉じる";

void shiftY(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

bool seasonRunning() { return Work::PvpSeasonWork::getPvpSeasonStatus().first != 0; }

// The stored rival battle is taken unless its ordinary material count is negative.
bool storedResultAccepted() {
  // With no stored game data there is nothing to object to, so the battle is accepted. A stored
  // count of 0 passes as well; -1 does not.
  Data::WishGameData stored;
  if (!Data::GameDataManager::sharedManager()->getWishGameData(&stored)) return true;
  return stored.pvpResult.normalGetCount >= 0;
}

}  // namespace

CCBPartsWishPvp* CCBPartsWishPvp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvp>(parent, reader);
}

// Both work objects live as long as the panel, which is why they are used without null tests.
CCBPartsWishPvp::CCBPartsWishPvp()
    : m_wishWork(std::make_unique<Work::WishWork>()), m_itemWork(std::make_unique<Work::ItemWork>()) {}

CCBPartsWishPvp::~CCBPartsWishPvp() {
  // Other owners may keep the footer, or the banner under its node, alive after the panel is gone,
  // so their pointers back to it are cleared. The members still exist while this body runs, so
  // getBanner can be called here.
  m_delegate = nullptr;
  m_wishWork->setDelegate(nullptr);
  if (m_footer) m_footer->setDelegate(nullptr);
  if (CCBPartsBasicAnim* banner = getBanner()) banner->setDelegate(nullptr);
}

void CCBPartsWishPvp::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  // The loaders are registered while the layout is being read, so that the footer and prepare
  // nodes in it are built as their own classes and can be bound below. The season's prepare part
  // needs no entry here, since it is created separately when the banner ends.
  library->registerCCNodeLoader(CCBPartsWishPvpFooter::kLayout, CCBPartsWishPvpFooterBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpPrepare::kLayout, CCBPartsPvpPrepareBuilderLoader::loader());
}

bool CCBPartsWishPvp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpPrepare_")) return bindMember(m_prepare, node, kSource);
  if (isMemberName(name, "ccbPartsWishPvpFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbNodePvpAnim_")) return bindMember(m_animNode, node, kSource);
  return false;
}

void CCBPartsWishPvp::onEnter() {
  CCNode::onEnter();
  // The delegate is set on every entry, but what follows the m_entered test runs once. A second
  // run would add another banner, replay the jingle and lower the footer by a further 32 points on
  // tall screens.
  m_wishWork->setDelegate(this);
  if (m_entered) return;
  m_entered = true;
  const struct {
    const void* member;
    const char* name;
  } required[] = { { m_prepare.get(), "ccbPartsPvpPrepare_" },
                   { m_footer.get(), "ccbPartsWishPvpFooter_" },
                   { m_animNode.get(), "ccbNodePvpAnim_" } };
  for (const auto& entry : required) {
    if (!entry.member) CCLogAssert("%s: %s is missing", kSource, entry.name);
  }
  // Prepare part and footer stay hidden until the banner's timeline has ended;
  // onCCBPartsBasicAnimCompleted shows them.
  if (m_prepare) m_prepare->setVisible(false);
  if (m_footer) {
    m_footer->setVisible(false);
    m_footer->setDelegate(this);
    if (ScreenConst::isTallScreen()) shiftY(m_footer.get(), -kTallShift);
  }
  if (auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
          Util::loadCustomParts("CCBPartsBasicAnim", kBannerLayout, CCBPartsBasicAnimBuilderLoader::loader()))) {
    // Delegate and tag are set before the timeline starts, because its end is reported to the
    // delegate and is accepted only from a part with this tag.
    anim->setDelegate(this);
    anim->setTag(kBannerTag);
    // The banner is a plain animation part: its reward-list button is wired here.
    if (auto* button = dynamic_cast<CCControl*>(WishPartsSupport::findTagged(anim, kBannerRewardButton))) {
      button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsWishPvp::pressedBannerReward),
                                                  CCControlEventTouchUpInside);
    }
    if (m_animNode) m_animNode->addChild(anim);
    anim->playAnimation(kBannerTimeline);
  }
  m_eventId = Work::WishWork::getWishEventId();
  SoundManager::sharedSoundManager()->playJingle(kJingle);
  // The season state is read once and kept, so takeRival and the end of the banner take the same
  // branch even if the season changes while the panel is open.
  m_season = seasonRunning();
}

CCBPartsBasicAnim* CCBPartsWishPvp::getBanner() const {
  return m_animNode ? dynamic_cast<CCBPartsBasicAnim*>(m_animNode->getChildByTag(kBannerTag)) : nullptr;
}

// One template serves both answers because they name their rival fields alike. It reads m_season,
// so it has to run after onEnter. During a season it just stores the values, and the season's
// prepare part picks them up when the banner ends; the rival must therefore be known by then.
// Otherwise the ordinary prepare part is filled at once, while still hidden.
template <class Param>
void CCBPartsWishPvp::takeRival(const Param& param) {
  m_targetUserId = param.pvpTargetUser.userId;
  m_rival = param.pvpTargetUser;
  m_rivalPower = param.pvpTargetUserTotalPower;
  m_wins = param.offenseWinCountSum;
  m_losses = param.offenseLoseCountSum;
  if (m_season) return;
  if (m_prepare) m_prepare->initializeDataForWishEvent(m_rival, m_rivalPower, m_wins, m_losses);
  setMinivoth(&m_rival);
}

void CCBPartsWishPvp::setPvpInfo(const Work::ApiWishQuestGetParam& param) { takeRival(param); }

void CCBPartsWishPvp::setPvpInfo(const Work::ApiWishQuestExecuteParam& param) { takeRival(param); }

void CCBPartsWishPvp::setMinivoth(const Work::PvpTargetUser* rival) {
  if (!m_prepare) return;
  // During maintenance the icons are hidden and no character ids are handed over. Otherwise the
  // player's own leader goes first and the rival's second, with 0 standing in when there is no
  // rival.
  if (MiniVothUtil::isMinivothMaintenance()) {
    m_prepare->setCharaIconVisible(false);
    return;
  }
  m_prepare->setData(MiniVothUtil::getVothLeaderCharacterId(Work::MyUserWork::getUserId()),
                     rival ? rival->minivothCharacterId : 0);
}

void CCBPartsWishPvp::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  // Any other part or timeline reporting here is ignored; otherwise a second prepare part could be
  // added.
  if (!anim || anim->getTag() != kBannerTag || !name || std::string(name) != kBannerTimeline) return;
  if (m_season) {
    // m_seasonPrepare keeps its own reference besides the one addChild takes. All data and the
    // type are set before the part is added to the panel, and the ordinary prepare part stays
    // hidden in this branch.
    m_seasonPrepare.reset(CCBPartsPvpSeasonPrepare::createFromCCB());
    if (m_seasonPrepare) {
      m_seasonPrepare->setTargetUser(m_rival);
      m_seasonPrepare->setWishInfo(m_wins, m_losses, m_rivalPower);
      m_seasonPrepare->setPrepareType(CCBPartsPvpSeasonPrepare::kTypeWishPvp);
      if (!ScreenConst::isTallScreen()) m_seasonPrepare->setPositionY(kSeasonPrepareY);
      addChild(m_seasonPrepare.get());
    }
  } else if (m_prepare) {
    m_prepare->setVisible(true);
    m_prepare->playAnimation(true);
  }
  if (m_footer) {
    m_footer->setVisible(true);
    m_footer->playAnimation(true);
  }
  // The music waits for the banner to end, after the jingle begun in onEnter.
  SoundManager::sharedSoundManager()->playBgm(kBgm, true);
}

void CCBPartsWishPvp::pressedBannerReward(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kRewardListPage, 0);
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kRewardListTitle, url, nullptr, this), -1);
}

void CCBPartsWishPvp::pressedAttack(WishCommon::eWishPvpExecuteType type) {
  // The type is stored before any test, because requestWishPvp sends it, ApiConnectResponse
  // repeats it after an item was used, and the answer's callback checks it for an escape.
  m_executeType = type;
  switch (type) {
    case WishCommon::kPvpNormalAttack:
    case WishCommon::kPvpFullAttack:
      if (WishPvpAttackRules::canSendAtOnce(type, Work::MyUserWork().getNowPvpPoint())) {
        // Nothing in this class adds to m_consumedItems, so these attacks and the escape send an
        // empty list. The triple attack sends the items chosen in its popup instead.
        requestWishPvp(m_consumedItems);
      } else {
        createBPSelectPopup(type);
      }
      return;
    case WishCommon::kPvpTripleFullAttack: createTripleFullAttackPopup(); return;
    default: return;
  }
}

void CCBPartsWishPvp::pressedEscape() {
  m_executeType = WishCommon::kPvpEscape;
  requestWishPvp(m_consumedItems);
}

void CCBPartsWishPvp::requestWishPvp(const std::vector<Work::WishPvpConsumedItem>& items) {
  m_wishWork->ApiRequestWishQuestPvpExecute(m_eventId, m_targetUserId, m_executeType, items);
}

void CCBPartsWishPvp::createBPSelectPopup(int type) {
  const WishPvpAttackRules::ItemPopup kind = WishPvpAttackRules::itemPopupForPlayer(type);
  // No popup kind for this type and player means the press has no effect. Otherwise the tag given
  // to the popup below decides what its buttons do.
  if (kind.tag == WishPvpAttackRules::kPopupNone) return;
  // The popup factory puts the item container in, set up at the points in hand and the flag.
  CCBPartsPopupMaster* popup = PopupUtil::bpItemUsePopup(this, this);
  if (!popup) return;
  WishPartsSupport::addToRunningScene(popup, kind.tag);
}

void CCBPartsWishPvp::createTripleFullAttackPopup() {
  // Both outcomes get the same container but different buttons and tags. With enough items the
  // positive button sends the attack with the selection; without, it leads to the shop.
  const bool enough = Work::WishWork::checkEnoughBpPosition();
  CCBPartsPopupMaster* popup =
      enough ? PopupUtil::tripleButtonTitlePopup("使用する", kClose, "取り消し", "", PopupUtil::kMediumHeaderPopup,
                                                 kPotionTitle, this)
             : PopupUtil::doubleButtonTitlePopup("購買部", kClose, "", PopupUtil::kMediumHeaderPopup,
                                                 kTripleShortTitle, this);
  if (!popup) return;
  // The neutral button here clears the selection, so it must not close the popup: the player goes
  // on choosing.
  if (enough) popup->setNeutralCloseFlag(false);
  if (auto* content = dynamic_cast<CCBPartsWishContainerPvpSelectItem*>(Util::loadCustomParts(
          CCBPartsWishContainerPvpSelectItem::kLayout, CCBPartsWishContainerPvpSelectItemBuilderLoader::loader()))) {
    content->setPopupMaster(popup);
    popup->setContainer(content);
  }
  WishPartsSupport::addToRunningScene(popup, enough ? WishPvpAttackRules::kPopupPotions
                                                    : WishPvpAttackRules::kPopupNoItems);
}

// Nothing has to happen on a selection, as useSelectedItem reads the item and its count from the
// container when the popup is confirmed.
void CCBPartsWishPvp::selectUseItemId(int /*itemId*/, int /*count*/) {}

void CCBPartsWishPvp::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case WishPvpAttackRules::kPopupNoItems:
      // The shop id is stored before the scene change, since changeScene is given just a scene
      // number and a flag.
      Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopId);
      SceneManager::getInstance()->changeScene(kSceneShop, false);
      return;
    case WishPvpAttackRules::kPopupItemsForNormal:
    case WishPvpAttackRules::kPopupItemsForFull: useSelectedItem(popup); return;
    case WishPvpAttackRules::kPopupPotions:
      if (auto* content = dynamic_cast<CCBPartsWishContainerPvpSelectItem*>(popup->getContainer())) {
        // requestWishPvp reads the type from the member, so it is set before the call.
        m_executeType = WishCommon::kPvpTripleFullAttack;
        requestWishPvp(content->getSelectedConsumedItemList());
      }
      return;
    default: return;
  }
}

void CCBPartsWishPvp::useSelectedItem(CCBPartsPopupMaster* popup) {
  auto* content = dynamic_cast<CCBPartsContainerPvpSelectItem*>(popup->getContainer());
  // This return has to come before the loading indicator is shown. From there on, each of the
  // ApiConnect answers must hide it again, or it would stay on the screen.
  if (!content) return;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  m_itemWork->setUsedItemId(static_cast<unsigned>(content->getSelectedItemId()),
                            static_cast<unsigned>(content->getUseCount()));
  m_itemWork->ApiRequest(this);
}

void CCBPartsWishPvp::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case WishPvpAttackRules::kPopupItemsForNormal:
    case WishPvpAttackRules::kPopupItemsForFull:
      // The battle-point popups and the potion popup hold containers of different classes, so each
      // tag needs its own cast; a container of another class is left alone.
      if (auto* content = dynamic_cast<CCBPartsContainerPvpSelectItem*>(popup->getContainer())) {
        content->clearSelectedItem();
      }
      return;
    case WishPvpAttackRules::kPopupPotions:
      if (auto* content = dynamic_cast<CCBPartsWishContainerPvpSelectItem*>(popup->getContainer())) {
        content->clearSelectedItem();
      }
      return;
    default: return;
  }
}

void CCBPartsWishPvp::callbackApiWishQuestPvpExecute(Work::ApiWishQuestPvpExecuteParam /*param*/) {
  // An escape has no battle to show, so it is handed to the delegate before the stored result is
  // looked at. For attacks the outcome comes from the stored game data, not from the parameter,
  // and a refused result keeps the player on this panel with a message.
  if (m_executeType == WishCommon::kPvpEscape) {
    if (m_delegate) m_delegate->pvpEscape();
    return;
  }
  if (!storedResultAccepted()) {
    showInfo(kBadResultText);
    return;
  }
  SceneManager::getInstance()->changeScene(kSceneReplay, false);
}

void CCBPartsWishPvp::callbackWishError(int code, std::string message) {
  // These two codes leave the panel for the title scene, while kStayingError shows the server's
  // message and stays. Every other code goes to the base class.
  if (code == 21000 || code == 22304) {
    Network::ClientPlatform::get().changeSceneForError(kUserDataText, kSceneTitle, std::string());
    return;
  }
  if (code == kStayingError) {
    showInfo(message.c_str());
    return;
  }
  Work::WishWorkDelegate::callbackWishError(code, message);
}

void CCBPartsWishPvp::showInfo(const char* text) {
  WishPartsSupport::addToRunningScene(PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, this),
                                      kInfoPopupTag);
}

void CCBPartsWishPvp::ApiConnectResponse() {
  SceneManager::getInstance()->hideLoadingIndicator();
  // Pressing the attack again repeats the point test, so if the item did not restore enough, the
  // item popup opens once more instead of a request being sent.
  pressedAttack(static_cast<WishCommon::eWishPvpExecuteType>(m_executeType));
}

void CCBPartsWishPvp::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // An empty server message is replaced by a fixed text, so the popup is never blank.
  showInfo(common.errorMessage[0] ? common.errorMessage : "回復に失敗しました。");
}

void CCBPartsWishPvp::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo("通信に失敗しました。");
}

// A failed retry ends like a failed connection: the indicator goes and the message appears, with
// no new attempt from here.
void CCBPartsWishPvp::ApiConnectRetryError() { ApiConnectFailed(); }
