// @file The material view of the rival battle result.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterial.h"

#include <cstdlib>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeZv.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiBonus.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterialDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultItem.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishPvpMaterials.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCard.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Material = CCBPartsWishPvpResultGetMaterial;

namespace {

// Drops the materials won in a rival battle into a scroll view one by one. onEnter prepares the
// banners, the content and the queue m_drops, but nothing falls until the "in" timeline ends and a
// bond rise, if there is one, has been shown and its popup closed. The timer then calls itemIn for
// each drop. When the queue asks for a bonus, the timer stops and the "bonus" timeline plays,
// whose keyframes or end can restart it. The buttons appear when the drops are over or the player
// skips.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterial";
// The order is that of eAnimType: the enum picks the name to play, and
// completedAnimationSequenceNamed turns a name back into the enum. A new timeline has to take the
// same place in both.
constexpr const char* kTimelines[Material::kTimelineCount] = { "in", "loop", "bonus", "in_effects",
                                                               "out", "bonus_out", "none" };
// The names count from 1 and the slots from 0, so "ccbBonusAnime1" is bound to slot 0.
constexpr const char* kSlotNames[WishPvpMaterialDrops::kBannerSlots] = {
  "ccbBonusAnime1", "ccbBonusAnime2", "ccbBonusAnime3", "ccbBonusAnime4", "ccbBonusAnime5", "ccbBonusAnime6",
};
constexpr const char* kClose = "閉じる";
const ccColor3B kWarningColor = { 255, 255, 255 };

void shiftY(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

// The finest bond limit of the raised card's master record; 0 when the card is not known.
int finalMaxBelovedPoint(const char* userCardId) {
  Data::CardDataWork cards;
  IUserCard card {};
  MCard master {};
  // The order matters: the first lookup fills in card.cardId, which the second one needs.
  if (!cards.getIUserCard(&card, userCardId) || !cards.getMCard(&master, card.cardId)) return 0;
  return master.finalMaxCardBelovedPoint;
}

}  // namespace

CCBPartsWishPvpResultGetMaterial* CCBPartsWishPvpResultGetMaterial::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpResultGetMaterial>(parent, reader);
}

CCBPartsWishPvpResultGetMaterial::~CCBPartsWishPvpResultGetMaterial() {
  // The manager can outlive this view and would otherwise report the end of a timeline to a
  // destroyed object.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishPvpResultGetMaterial::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsWishPvpResultItem", CCBPartsWishPvpResultItemBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsWishPvpMojiBonus", CCBPartsWishPvpMojiBonusBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  // The whole course depends on this: completedAnimationSequenceNamed starts the drops after "in"
  // and reports the end of "out".
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_CCControlHandler CCBPartsWishPvpResultGetMaterial::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedChallenge:")) return cccontrol_selector(&Material::pressedChallenge);
  if (isMemberName(name, "pressedBattleDetail:")) return cccontrol_selector(&Material::pressedBattleDetail);
  if (isMemberName(name, "pressedNext:")) return cccontrol_selector(&Material::pressedNext);
  if (isMemberName(name, "pressedHelpBonus:")) return cccontrol_selector(&Material::pressedHelpBonus);
  if (isMemberName(name, "pressedScreen:")) return cccontrol_selector(&Material::pressedScreen);
  return nullptr;
}

SEL_CallFuncN CCBPartsWishPvpResultGetMaterial::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  // These are called by keyframes inside a timeline, not by buttons.
  if (target != this) return nullptr;
  if (isMemberName(name, "bonus1End:")) return callfuncN_selector(&Material::bonus1End);
  if (isMemberName(name, "bonus2End:")) return callfuncN_selector(&Material::bonus2End);
  if (isMemberName(name, "bonus3End:")) return callfuncN_selector(&Material::bonus3End);
  if (isMemberName(name, "bonus4End:")) return callfuncN_selector(&Material::bonus4End);
  if (isMemberName(name, "bonus5End:")) return callfuncN_selector(&Material::bonus5End);
  return nullptr;
}

bool CCBPartsWishPvpResultGetMaterial::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int slot = 0; slot < WishPvpMaterialDrops::kBannerSlots; ++slot) {
    if (isMemberName(name, kSlotNames[slot])) return bindMember(m_bonusSlots[slot], node, kSource);
  }
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbNodeResult_")) return bindMember(m_result, node, kSource);
  if (isMemberName(name, "ccbNodeGetMaterial_")) return bindMember(m_getMaterial, node, kSource);
  if (isMemberName(name, "ccbNodeLineTop_")) return bindMember(m_lineTop, node, kSource);
  if (isMemberName(name, "ccbNodeLineBottom_")) return bindMember(m_lineBottom, node, kSource);
  if (isMemberName(name, "ccbNodeButtons_")) return bindMember(m_buttons, node, kSource);
  if (isMemberName(name, "ccbNodeCardBelovedUp_")) return bindMember(m_belovedNode, node, kSource);
  if (isMemberName(name, "ccbSpriteWin_")) return bindMember(m_win, node, kSource);
  if (isMemberName(name, "ccbSpriteLose_")) return bindMember(m_lose, node, kSource);
  if (isMemberName(name, "ccbCtlBtnSkip_")) return bindMember(m_skip, node, kSource);
  return false;
}

bool CCBPartsWishPvpResultGetMaterial::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value || !isMemberName(name, "ccbPropItemInDuration_")) return false;
  // The time in seconds between two drops, set in the layout and used by startDrops.
  m_interval = value->getFloatValue();
  return true;
}

CCNode* CCBPartsWishPvpResultGetMaterial::getBonusSlot(int n) const {
  // Slots are asked for by their number in the layout: 1 gives index 0 and 6 gives index 5, while
  // 0 and 7 give null.
  if (n < 1 || n > WishPvpMaterialDrops::kBannerSlots) return nullptr;
  return m_bonusSlots[n - 1].get();
}

const char* CCBPartsWishPvpResultGetMaterial::timelineName(int type) {
  if (type < 0 || type >= kTimelineCount) return "";
  return kTimelines[type];
}

void CCBPartsWishPvpResultGetMaterial::playAnimation(eAnimType type) {
  // Keeps a value outside the enum from reading past the table.
  if (type < 0 || type >= kTimelineCount) return;
  m_animType = type;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishPvpResultGetMaterial::onEnter() {
  CCNode::onEnter();
  // A second entry must not fill the view again: it would add the banners twice and replace
  // m_drops with a full queue.
  if (m_entered) return;
  m_entered = true;
  layoutForTallScreen();
  Data::WishGameData record;
  if (!Data::GameDataManager::sharedManager()->getWishGameData(&record)) {
    CCLogError("%s: no wish hand-over record, nothing won is shown", kSource);
    // An empty queue is set instead of none. With a null m_drops, itemIn would stop without
    // reaching the buttons, while an empty one can still say what comes next.
    m_drops = std::make_unique<WishPvpMaterialDrops>(std::vector<int>(), 0, 0);
    sizeContent(0);
    return;
  }
  fillFrom(record.pvpResult);
}

void CCBPartsWishPvpResultGetMaterial::layoutForTallScreen() {
  // Hidden on every screen, not only a tall one, until showButtons is called.
  if (m_buttons) m_buttons->setVisible(false);
  if (!ScreenConst::isTallScreen()) return;
  const float shift = ScreenConst::kTallScreenShift;
  for (CCNode* node : { m_result.get(), m_getMaterial.get(), m_lineTop.get() }) shiftY(node, shift);
  // The cast gives the list one common element type, which the loop needs to deduce it.
  for (CCNode* node : { static_cast<CCNode*>(m_scrollView.get()), m_lineBottom.get(), m_buttons.get() }) {
    shiftY(node, -shift);
  }
  if (m_scrollView) {
    const CCSize view = m_scrollView->getViewSize();
    // The upper parts went up by the shift and the lower ones down by it, so the view between them
    // gains twice as much: a shift of 40 adds 80. This has to come before sizeContent, which reads
    // the view size.
    m_scrollView->setViewSize(CCSize(view.width, view.height + 2 * shift));
  }
}

void CCBPartsWishPvpResultGetMaterial::fillFrom(const Work::ApiWishQuestPvpExecuteParam& result) {
  addBanners(result);
  std::vector<int> items = WishPvpMaterials::itemList(result.rewardList);
  // The count is taken while the list is still here: it is moved into the queue below. The content
  // gets its full height at once, so it does not grow as items fall.
  sizeContent(static_cast<int>(items.size()));
  // Mixes the items, so they do not fall in the order of the reward list.
  WishPvpMaterials::shuffle(items);
  // The bonus count is the full length of the list, even when addBanners has fewer slots to show
  // them in.
  m_drops = std::make_unique<WishPvpMaterialDrops>(std::move(items), result.normalGetCount,
                                                   static_cast<int>(result.wishPvpBonusInfoList.size()));
  // Kept in members because the record is local to onEnter, while the bond animation and popup
  // come much later.
  m_belovedFlag = result.isCardBelovedUp;
  m_belovedResult = result.cardBelovedUpResult;
  SoundManager::sharedSoundManager()->playJingle(result.win ? kWinJingle : kLoseJingle);
  if (m_win) m_win->setVisible(result.win);
  if (m_lose) m_lose->setVisible(!result.win);
  const int type = Data::CommonDataWork::getMConfigValueInt(kBelovedTypeKey);
  // A setting of zero or less leaves the type at the value it had.
  if (type > 0) m_belovedType = type;
}

void CCBPartsWishPvpResultGetMaterial::addBanners(const Work::ApiWishQuestPvpExecuteParam& result) {
  const int count = static_cast<int>(result.wishPvpBonusInfoList.size());
  // The layout has six slots: a longer list fills those and its banners beyond them are not shown.
  const int used = WishPvpMaterialDrops::slotsUsed(count);
  if (count > used) CCLogError("%s: %d bonuses for %d banner slots", kSource, count, used);
  for (int i = 0; i < used; ++i) {
    const Work::WishPvpBonusInfo& bonus = result.wishPvpBonusInfoList[static_cast<size_t>(i)];
    const std::string layout = CCBPartsWishPvpMojiBonus::layoutOf(bonus.bonusType);
    // An unknown kind leaves its slot empty and the later banners do not move up: if the second
    // bonus is unknown, the third still goes to slot 3.
    if (layout.empty() || !m_bonusSlots[i]) continue;
    // One class serves all the banner layouts; only the layout name changes with the bonus kind.
    auto* banner = dynamic_cast<CCBPartsWishPvpMojiBonus*>(Util::loadCustomParts(
        "CCBPartsWishPvpMojiBonus", layout.c_str(), CCBPartsWishPvpMojiBonusBuilderLoader::loader()));
    if (!banner) continue;
    m_bonusSlots[i]->addChild(banner);
    banner->setBonusValue(bonus.rate);
  }
}

void CCBPartsWishPvpResultGetMaterial::sizeContent(int count) {
  if (!m_scrollView) return;
  const CCSize view = m_scrollView->getViewSize();
  CCNode* content = CCNode::create();
  // As wide as the view, so there is nothing to scroll sideways. The count is 0 when there is no
  // record.
  content->setContentSize(CCSize(view.width, WishPvpMaterials::contentHeight(count, view.height)));
  m_scrollView->setContainer(content);
  m_content.reset(content);
  // The content's origin is at its bottom, so the lowest offset shows its top: content 1000 high
  // in a view of 400 starts at -600. It is set without animation.
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBPartsWishPvpResultGetMaterial::startDrops() {
  // Several paths lead here: the end of "in", the bond popup, a banner's keyframe and the end of
  // "bonus". The flag lets the first one start the timer and the others pass.
  if (m_dropping) return;
  m_dropping = true;
  schedule(schedule_selector(&Material::itemIn), m_interval);
}

void CCBPartsWishPvpResultGetMaterial::stopDrops() {
  // The flag and the timer have to change together; with the flag left set, startDrops would
  // refuse to run again.
  m_dropping = false;
  unschedule(schedule_selector(&Material::itemIn));
}

void CCBPartsWishPvpResultGetMaterial::itemIn(float /*dt*/) {
  WishPartsSupport::playSe(kDropSe);
  if (!m_drops) return stopDrops();
  const WishPvpMaterialDrops::Drop drop = m_drops->drop();
  // Adding an item and deciding what follows are separate: one tick can add an item and also end
  // the run.
  if (drop.added) addItem(drop);
  if (drop.after == WishPvpMaterialDrops::kGoOn) return;
  // Stopped before the bonus timeline starts, so that its keyframes or its end can start the timer
  // again.
  stopDrops();
  if (drop.after == WishPvpMaterialDrops::kRunBonus) return playAnimation(kBonus);
  showButtons();
}

void CCBPartsWishPvpResultGetMaterial::addItem(const WishPvpMaterialDrops::Drop& drop) {
  if (!m_content) return;
  auto* item = dynamic_cast<CCBPartsWishPvpResultItem*>(
      Util::loadCustomParts(CCBPartsWishPvpResultItem::kLayout, CCBPartsWishPvpResultItemBuilderLoader::loader()));
  if (!item) return;
  const WishPvpMaterials::Point at =
      WishPvpMaterials::position(drop.index, m_content->getContentSize().height);
  item->setPosition(CCPoint(at.x, at.y));
  item->setItem(drop.itemId);
  m_content->addChild(item);
}

void CCBPartsWishPvpResultGetMaterial::showButtons() {
  if (m_buttons) m_buttons->setVisible(true);
}

void CCBPartsWishPvpResultGetMaterial::bannerEnded(int n) {
  // After a skip the banners are over: their keyframes no longer restart the drops.
  if (!m_drops || !m_drops->hasBonus() || !m_drops->bannerEnded(n)) return;
  // Leaves the "bonus" timeline before the drops go on.
  playAnimation(kNone);
  startDrops();
}

// A keyframe callback passes only the node, not a number, so each banner needs a handler of its
// own.
void CCBPartsWishPvpResultGetMaterial::bonus1End(CCNode* /*sender*/) { bannerEnded(1); }
void CCBPartsWishPvpResultGetMaterial::bonus2End(CCNode* /*sender*/) { bannerEnded(2); }
void CCBPartsWishPvpResultGetMaterial::bonus3End(CCNode* /*sender*/) { bannerEnded(3); }
void CCBPartsWishPvpResultGetMaterial::bonus4End(CCNode* /*sender*/) { bannerEnded(4); }
void CCBPartsWishPvpResultGetMaterial::bonus5End(CCNode* /*sender*/) { bannerEnded(5); }

void CCBPartsWishPvpResultGetMaterial::completedAnimationSequenceNamed(const char* name) {
  // The manager reports a timeline by name. The ends of "loop", "in_effects", "bonus_out" and
  // "none" need no action.
  switch (WishPartsSupport::timelineIndex(name, kTimelines, kTimelineCount)) {
    case kBonus:
      // Covers a "bonus" timeline that ran to its end. If a keyframe has already started the
      // timer, startDrops does nothing, and after a skip hasBonus keeps the drops from starting
      // again.
      if (m_drops && m_drops->hasBonus()) startDrops();
      return;
    case kOut:
      // The delegate may remove this view inside the call, so nothing follows it.
      if (m_delegate) m_delegate->endOutAnim();
      return;
    case kIn:
      // The drops wait here for the bond rise; endRemovePopupAnimation starts them when its popup
      // has closed.
      if (m_belovedFlag) return showBeloved();
      startDrops();
      return;
    default: return;
  }
}

void CCBPartsWishPvpResultGetMaterial::showBeloved() {
  // The type comes from the server's settings and picks one of two animations. Any other value
  // shows neither the animation nor the popup and goes straight to the drops.
  switch (m_belovedType) {
    case 1: return playBelovedAnime();
    case 2: return playBelovedAnimeZv();
    default: startDrops(); return;
  }
}

void CCBPartsWishPvpResultGetMaterial::playBelovedAnime() {
  CCBPartsCardBelovedUpAnime* anime = m_belovedNode ? CCBPartsCardBelovedUpAnime::createFromCCB() : nullptr;
  // Without a node or an animation the popup opens at once, so the rise is still told and the way
  // to the drops stays open.
  if (!anime) return openBelovedPopup();
  anime->setTag(kBelovedAnimeTag);
  m_belovedNode->addChild(anime);
  anime->setDelegate(this);
  anime->createCard(m_belovedResult.userCardId);
  anime->setPoints(m_belovedResult.beforeCardBelovedPoint, m_belovedResult.afterCardBelovedPoint,
                   m_belovedResult.maxCardBelovedPoint);
  anime->initBelovedUpAnimation(m_belovedResult.cardBelovedAnimationType, false);
  // Comes after the card and the animation have been set up, so that buttons they may add to the
  // tree get the priority too.
  Zorvik::CCB::Parts::setTreeButtonsTouchPriority(anime, Util::getPopupContainerButtonToucnPriority());
  anime->playBelovedUpAnimation();
}

void CCBPartsWishPvpResultGetMaterial::playBelovedAnimeZv() {
  CCBPartsCardBelovedUpAnimeZv* anime = m_belovedNode ? CCBPartsCardBelovedUpAnimeZv::createFromCCB() : nullptr;
  // The same way round as in playBelovedAnime. This animation reports its end to
  // belovedAnimZvCallback instead of endCardBelovedAnime.
  if (!anime) return openBelovedPopup();
  m_belovedNode->addChild(anime);
  anime->setZvDelegate(this);
  anime->setUserCardId(m_belovedResult.userCardId);
  anime->setPoints(m_belovedResult.beforeCardBelovedPoint, m_belovedResult.afterCardBelovedPoint,
                   m_belovedResult.maxCardBelovedPoint);
  anime->setButtonTouchPriority(Util::getPopupContainerButtonToucnPriority());
  anime->playBelovedUpAnim(m_belovedResult.cardBelovedAnimationType);
}

void CCBPartsWishPvpResultGetMaterial::logUnexpectedType() const {
  CCLogAssert("unexcepted type belovedAnimFixType_ = %d", m_belovedType);
}

void CCBPartsWishPvpResultGetMaterial::endCardBelovedAnime() {
  // Each animation has its own end callback. One that does not match the type is logged and goes
  // no further, so it opens no popup.
  if (m_belovedType != 1) return logUnexpectedType();
  // Here the node is only hidden; its children stay until the view itself goes.
  if (m_belovedNode) m_belovedNode->setVisible(false);
  openBelovedPopup();
}

void CCBPartsWishPvpResultGetMaterial::belovedAnimZvCallback() {
  if (m_belovedType != 2) return logUnexpectedType();
  openBelovedPopup();
  // The animation tells its end from inside its own call: it leaves the node once that has returned.
  scheduleOnce(schedule_selector(&Material::clearBelovedNode), 0);
}

void CCBPartsWishPvpResultGetMaterial::clearBelovedNode(float /*dt*/) {
  if (m_belovedNode) m_belovedNode->removeAllChildren();
}

void CCBPartsWishPvpResultGetMaterial::openBelovedPopup() {
  // The view is the popup's delegate, which is how endRemovePopupAnimation gets to know that it
  // has closed.
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kMediumHeaderPopup, this);
  // With no popup there is nothing to close, so the drops have to start from here.
  if (!popup) return startDrops();
  const Work::CardBelovedUpResult& up = m_belovedResult;
  // If the content cannot be loaded the popup is still shown empty, and closing it leads on to the
  // drops as usual.
  if (auto* content = dynamic_cast<CCBPartsContainerCardBelovedUp*>(Util::loadCustomParts(
          "CCBPartsContainerCardBelovedUp", CCBPartsContainerCardBelovedUpBuilderLoader::loader()))) {
    content->setData(up.userCardId, up.cardBelovedAnimationType, up.beforeCardBelovedPoint, up.afterCardBelovedPoint,
                     up.maxCardBelovedPoint, finalMaxBelovedPoint(up.userCardId), up.beforeCardBelovedOffenseBonus,
                     up.afterCardBelovedOffenseBonus, up.beforeCardBelovedDefenseBonus, up.afterCardBelovedDefenseBonus);
    MConfig limit {};
    if (Data::CommonDataWork::getMConfig(kBelovedLimitKey, &limit)) {
      // The setting is put into the sentence as text: a value of "5" gives
      // "※対抗戦での親愛度アップは1日5回までです". Without the setting the warning is left out.
      const std::string warning = std::string("※対抗戦での親愛度アップは1日") + limit.value + "回までです";
      content->setWarningMessage(warning.c_str(), kWarningColor);
    }
    popup->setContainer(content);
  }
  WishPartsSupport::addToRunningScene(popup, kBelovedPopupTag);
}

void CCBPartsWishPvpResultGetMaterial::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                               PopupMasterTypes::PopupButtonType /*type*/) {
  // The battle detail and bonus help popups report here as well. They are added with -1 instead of
  // this tag, so closing them does not start the drops.
  if (popup && popup->getTag() == kBelovedPopupTag) startDrops();
}

void CCBPartsWishPvpResultGetMaterial::pressedScreen(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // One skip is enough: the button stays off from here on.
  if (m_skip) m_skip->setEnabled(false);
  // The timer stops before the queue is emptied, so no later tick asks it for more.
  stopDrops();
  playAnimation(kLoop);
  if (m_drops) {
    // The queue hands over all that is left, and each drop carries its index, so the items land
    // where they would have fallen one by one.
    for (const WishPvpMaterialDrops::Drop& drop : m_drops->skip()) addItem(drop);
  }
  showButtons();
}

void CCBPartsWishPvpResultGetMaterial::pressedNext(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The view does not leave by itself: the delegate answers by playing "out", whose end is then
  // reported through endOutAnim.
  if (m_delegate) m_delegate->pressedNext();
}

void CCBPartsWishPvpResultGetMaterial::pressedChallenge(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kChallengeScene, false);
}

void CCBPartsWishPvpResultGetMaterial::pressedBattleDetail(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Comes before the content is created: the content is given no data here, so the battle has to
  // be in the PvP game data by then.
  Work::WishWork::copyWishGameDataToPvpGameData();
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup(kClose, kDetailTitle, "", PopupUtil::kLargeHeaderPopup, this);
  if (!popup) return;
  if (auto* content = dynamic_cast<CCBPartsWishContainerPvpResult*>(Util::loadCustomParts(
          CCBPartsWishContainerPvpResult::kLayout, CCBPartsWishContainerPvpResultBuilderLoader::loader()))) {
    popup->setContainer(content);
  }
  WishPartsSupport::addToRunningScene(popup, -1);
}

void CCBPartsWishPvpResultGetMaterial::pressedHelpBonus(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kBonusHelpPage, 0);
  // Added with -1 and not the bond popup's tag, so closing the help page leaves the drops as they
  // are.
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kBonusHelpTitle, url, nullptr, this), -1);
}
