// @file The casino hall (scene 24000).
#include "Classes/ccb/scene/casino/CCBSceneCasinoTop.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetCell.h"
#include "Classes/ccb/parts/casino/CCBPartsCharaBalloon.h"
#include "Classes/ccb/parts/casino/CasinoDigitSprites.h"
#include "Classes/ccb/parts/casino/CasinoPokerRules.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/container/CCBPartsShopListContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OUserPurchaseData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the casino hall from entry to exit. Entering reads the stored casino and game, picks a
// dealer at random, opens the game list or the table list and sends a request whose answer fills
// the numbers and brings in the dealer. Movement between views is a chain of timelines: a press
// starts an "out" timeline, and its end, reported to completedAnimationSequenceNamed, starts the
// matching "in" one. The view type, chosen game and shop flag decide where a press or a finished
// timeline leads. Buying chips is a separate path of popup, confirmation, request and refresh.
constexpr const char* kSource = "Classes/ccb/scene/casino/CCBSceneCasinoTop";
constexpr const char* kGameIn = "gameIn";
constexpr const char* kGameOut = "gameOut";
constexpr const char* kBetIn = "betIn";
constexpr const char* kBetOut = "betOut";
constexpr const char* kShopMenuIn = "shopMenuIn";
constexpr const char* kShopMenuOut = "shopMenuOut";
constexpr int kTagShopMenu = 100;
constexpr int kTagChipPurchase = 200;
constexpr int kTagBackToGames = 400;
constexpr int kTagHelp = 500;
constexpr float kTallCharaShift = 20.0f;
// The dealer stands in the standing pose.
constexpr int kDealerPose = 1;

void changeScene(int sceneId) { SceneManager::getInstance()->changeScene(sceneId, false); }

CCScene* runningScene() { return CCDirector::sharedDirector()->getRunningScene(); }

// The popup gets no delegate, so closing it calls nothing back here. Without a running scene no
// message appears.
void showClosePopup(const std::string& text) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", text.c_str(), PopupUtil::kSmallPopup, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (popup && running) running->addChild(popup);
}

// Shifts relative to where the layout put the node, so calling it twice moves the node twice.
// Nodes missing from the layout are skipped.
void moveY(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

// Anything other than the table list maps to the game list footer.
CCBPartsSchoolMapFooter::eViewType footerType(int viewType) {
  return viewType == CCBSceneCasinoTop::kViewTableList ? CCBPartsSchoolMapFooter::kViewTypeCasinoTable
                                                        : CCBPartsSchoolMapFooter::kViewTypeCasinoGameList;
}

}  // namespace

CCBSceneCasinoTop* CCBSceneCasinoTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneCasinoTop>(parent, reader);
}

// Takes this screen out of each object that could still call it, since those may be kept alive
// elsewhere after the screen is gone. The animation manager is only cleared if it still points
// here, so a delegate set by someone else is left in place.
CCBSceneCasinoTop::~CCBSceneCasinoTop() {
  m_work.setDelegate(nullptr);
  if (m_footer) m_footer->setDelegate(nullptr);
  if (m_chara) m_chara->setDelegate(nullptr);
  if (m_betNode) m_betNode->setDelegate(nullptr);
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBSceneCasinoTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The nested parts are custom classes, so the reader needs their loaders registered under the
  // layout names before it can build them.
  library->registerCCNodeLoader(CCBPartsCharaBalloon::kLayout, CCBPartsCharaBalloonBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsSchoolMapFooter::kLayout, CCBPartsSchoolMapFooterBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsSchoolMapHeader::kLayout, CCBPartsSchoolMapHeaderBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // The whole timeline chain depends on this: without the delegate no "out" timeline would ever
  // lead on to its "in" timeline.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_CCControlHandler CCBSceneCasinoTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The one selector name this screen answers to. All its buttons share it and are told apart by
  // tag in pressed.
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBSceneCasinoTop::pressed);
  return nullptr;
}

bool CCBSceneCasinoTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  struct Binding {
    const char* name;
    engine::RetainPtr<CCNode>* member;
  };
  // Pairs each plain node's layout name with its member, so a further plain node needs only a row
  // here. Members of a more specific class are bound one by one below, since the table can hold
  // only CCNode pointers.
  const Binding nodes[] = {
    { "ccb4inchDownNode_", &m_downNode }, { "ccb4inchDownNode2_", &m_downNode2 }, { "ccb4inchUpNode_", &m_upNode },
    { "ccb4inchUpNode2_", &m_upNode2 }, { "ccbCharaNode_", &m_charaNode }, { "ccbChipNode_", &m_chipNode },
    { "ccbContainerNode_", &m_containerNode }, { "ccbJackPotNode_", &m_jackPotNode },
    { "ccbShopScrollNode_", &m_shopScrollNode },
  };
  for (const Binding& binding : nodes) {
    if (isMemberName(name, binding.name)) return bindMember(*binding.member, node, kSource);
  }
  if (isMemberName(name, "ccbCharaBalloon_")) return bindMember(m_balloon, node, kSource);
  if (isMemberName(name, "ccbGameScroolView_")) return bindMember(m_gameScrollView, node, kSource);
  if (isMemberName(name, "ccbHighScoreLabel_")) return bindMember(m_highScoreLabel, node, kSource);
  if (isMemberName(name, "ccbTotalChipLabel_")) return bindMember(m_totalChipLabel, node, kSource);
  if (isMemberName(name, "ccbPartsSchoolMapFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbPartsSchoolMapHeader_")) return bindMember(m_header, node, kSource);
  return false;
}

// ---- entry ----

void CCBSceneCasinoTop::onEnter() {
  CCLayer::onEnter();
  // Set on each entry because onExit clears it.
  m_work.setDelegate(this);
  Data::CasinoGameData casino;
  Data::GameDataManager::sharedManager()->getCasinoGameData(&casino);
  // A stored casino id of 0 means none has been chosen yet and falls back to casino 1; any other
  // id is taken as it is.
  m_casinoId = casino.casinoId == 0 ? 1 : casino.casinoId;
  m_casinoGameId = casino.casinoGameId;
  if (ScreenConst::isTallScreen()) {
    moveY(m_upNode.get(), ScreenConst::kTallScreenShift);
    moveY(m_upNode2.get(), ScreenConst::kTallScreenShift);
    moveY(m_downNode.get(), -ScreenConst::kTallScreenShift);
    moveY(m_downNode2.get(), -ScreenConst::kTallScreenShift);
    moveY(m_charaNode.get(), kTallCharaShift);
    if (m_gameScrollView) {
      const CCSize view = m_gameScrollView->getViewSize();
      // The list grows by the same amount the upper nodes move, so it fills the added height
      // instead of leaving a gap.
      m_gameScrollView->setViewSize(CCSize(view.width, view.height + ScreenConst::kTallScreenShift));
    }
    moveY(m_upNode2.get(), -ScreenConst::kTallScreenShift);
  }
  if (m_header) {
    m_header->setViewType(CCBPartsSchoolMapHeader::kViewTypeNormal);
    m_header->setAreaPlaceName(kPlaceName);
  }
  if (m_footer) {
    m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypeCasinoGameList);
    m_footer->setDelegate(this);
  }
  // The balloon stays hidden until the dealer has loaded; endCharaDL shows it.
  if (m_balloon) m_balloon->setVisible(false);
  setUserStatus();

  const std::vector<MCasino> dealers = Work::CasinoWork::getMCasinoList(m_casinoId);
  // Without a dealer the screen goes home. The return also protects the pick below, where an empty
  // list would mean a division by zero.
  if (dealers.empty()) {
    CCLogError("%s: casino %d has no dealer", kSource, m_casinoId);
    changeScene(kSceneIdHome);
    return;
  }
  // The remainder keeps the index inside the list: with 3 dealers, a random word of 7 gives index
  // 1.
  m_dealer = dealers[engine::Random::getInstance()->nextWord() % dealers.size()];

  // A stored game means the table list should open at once, so the tables are built before their
  // timeline starts. With 0 the view type keeps its initial value, the game list.
  if (m_casinoGameId != 0) {
    setBetGameList(m_casinoGameId);
    m_viewType = kViewTableList;
    showBalloonLines(ZelvothCommon::CasinoDisplayTypeTableList);
    if (m_footer) m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypeCasinoTable);
    playTimeline(kBetIn);
  } else {
    setGameList();
    playTimeline(kGameIn);
  }
  // The numbers shown so far come from local data. The answer brings the jackpot, refreshes the
  // numbers and starts loading the dealer.
  m_work.ApiRequestCasinoTop();

  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Opens the help page by itself once; the flag is kept in the user defaults and so outlasts the
  // visit. Later the page is reached through its button.
  if (!defaults->getBoolForKey(kHelpShownKey, false)) {
    openHelp();
    defaults->setBoolForKey(kHelpShownKey, true);
  }
}

// Cuts off both work objects, so an answer that arrives after leaving does not reach a screen that
// is no longer shown.
void CCBSceneCasinoTop::onExit() {
  m_work.setDelegate(nullptr);
  m_characterWork.delegate = nullptr;
  CCLayer::onExit();
}

// Reads everything afresh and keeps no copy, so it can be called whenever chips may have changed:
// on entry, after the hall's answer and after purchases.
void CCBSceneCasinoTop::setUserStatus() {
  CasinoDigitSprites::show(CasinoDigitSprites::digitsOf(m_chipNode.get()), Work::MyUserWork().getChip(), false);
  if (m_highScoreLabel) m_highScoreLabel->setString(Work::CasinoWork::getAllHighScore().c_str());
  if (m_totalChipLabel) m_totalChipLabel->setString(Work::CasinoWork::getTotalChip().c_str());
}

// ---- answers ----

void CCBSceneCasinoTop::callbackApiCasinoTop(Work::ApiCasinoTopParam param) {
  for (const Work::CasinoJackPotInfo& jackpot : param.jackpotList) {
    // The answer can hold jackpots of several games; only poker's has a place on this screen. If
    // none is for poker, the digits stay as they are.
    if (jackpot.gameType != CasinoPokerRules::kGameTypePoker) continue;
    CasinoDigitSprites::show(CasinoDigitSprites::digitsOf(m_jackPotNode.get()), jackpot.jackpotNum, true);
  }
  setUserStatus();
  loadDealer();
}

void CCBSceneCasinoTop::loadDealer() {
  // Makes repeated answers harmless: nothing happens if the dealer already stands there, is still
  // being fetched or has no node to stand on.
  if (m_chara || m_dealerDownloading || !m_charaNode) return;
  if (Work::CharacterWork::isStandImageExist(m_dealer.characterId, m_dealer.costumeType, kDealerPose)) {
    showDealer();
    return;
  }
  // The download takes a list of dictionaries. A dictionary holds objects rather than plain
  // numbers, so the three ids go in as decimal strings.
  CCDictionary* entry = CCDictionary::create();
  entry->setObject(CCString::createWithFormat("%d", m_dealer.characterId), "characterId");
  entry->setObject(CCString::createWithFormat("%d", m_dealer.costumeType), "costumeType");
  entry->setObject(CCString::createWithFormat("%d", kDealerPose), "poseType");
  CCArray* missing = CCArray::create();
  missing->addObject(entry);
  // Set before the request, so that a completion arriving during the call can clear it and is not
  // overwritten afterwards.
  m_dealerDownloading = true;
  m_characterWork.delegate = this;
  m_characterWork.ApiRequestDownloadCharacterList(missing);
}

void CCBSceneCasinoTop::callBackDownloadCharacterListComplete() {
  m_dealerDownloading = false;
  showDealer();
}

void CCBSceneCasinoTop::showDealer() {
  // Checked again because time may have passed since loadDealer; a second figure is never added.
  if (m_chara || !m_charaNode) return;
  auto* chara = dynamic_cast<CCBPartsCommonChara*>(
      Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()));
  if (!chara) {
    CCLogError("%s: the dealer's layout cannot be read", kSource);
    return;
  }
  // The member and the delegate are both in place before setCharacter, because endCharaDL may
  // follow from that call and uses m_chara.
  m_chara.reset(chara);
  chara->setDelegate(this);
  m_charaNode->addChild(chara);
  chara->setCharacter(m_dealer.characterId, m_dealer.costumeType, kDealerPose, m_dealer.faceType, false, false);
}

void CCBSceneCasinoTop::callbackApiError(int /*code*/, std::string message) { showClosePopup(message); }

// Runs whether or not loading succeeded, so the dealer's lines appear even when the picture
// failed. The lines are set before the balloon becomes visible, so it never shows up with old
// text.
void CCBSceneCasinoTop::endCharaDL(bool /*success*/) {
  if (m_chara) m_chara->playActionAnime(kDealerAction);
  if (!m_balloon) return;
  showBalloonLines(ZelvothCommon::CasinoDisplayTypeGameList);
  m_balloon->setVisible(true);
  m_balloon->playAnime(true);
}

void CCBSceneCasinoTop::showBalloonLines(ZelvothCommon::eCasinoDisplayType displayType) {
  if (!m_balloon) return;
  // The lines depend on the casino, the kind of view and the dealer, so each change of view needs
  // a new list.
  m_balloon->setMessageList(Work::CasinoWork::getCasinoSerif(m_casinoId, displayType, m_dealer.characterId));
  m_balloon->playMessageByList();
}

// ---- games and tables ----

void CCBSceneCasinoTop::setGameList() {
  CCNode* container = m_gameScrollView ? m_gameScrollView->getContainer() : nullptr;
  // Called on entry and again whenever the table list has left. The tag of the button marks the
  // list as filled, so a second call adds nothing.
  if (!container || container->getChildByTag(kGameButtonTag)) return;
  for (const MCasinoGame& game : Work::CasinoWork::getCasinoGameEnableList()) {
    // Only the first enabled poker game gets a button; the return after adding it ends the search.
    if (game.gameType != ZelvothCommon::CasinoGameTypePoker) continue;
    CCBPartsCasinoGameButton* button = CCBPartsCasinoGameButton::createFromCCB();
    if (!button) return;
    button->setGameType(game.casinoGameId, ZelvothCommon::CasinoGameTypePoker);
    button->setDelegate(this);
    button->setTag(kGameButtonTag);
    // Only x is set, to half the visible width: a view 600 wide puts the button at 300.
    button->setPositionX(m_gameScrollView->getViewSize().width / 2);
    container->addChild(button);
    CCLog("CCBSceneCasinoTop: the hall lists the poker game %d", game.casinoGameId);
    return;
  }
}

void CCBSceneCasinoTop::setBetGameList(int casinoGameId) {
  if (!m_containerNode) return;
  // The old table list is detached before it is dropped, so it cannot report a press for the
  // previous game. The new one replaces it in both the member and the container.
  if (m_betNode) m_betNode->setDelegate(nullptr);
  m_betNode.reset();
  m_containerNode->removeAllChildren();
  CCBPartsCasinoBetNode* node = CCBPartsCasinoBetNode::createFromCCB();
  if (!node) return;
  m_betNode.reset(node);
  // The game is set before the list starts its animation and joins the container.
  node->setCasinoGameId(casinoGameId, ZelvothCommon::CasinoGameTypePoker);
  node->setDelegate(this);
  node->playAnime();
  m_containerNode->addChild(node);
  CCLog("CCBSceneCasinoTop: the tables of game %d are listed", casinoGameId);
}

void CCBSceneCasinoTop::pressedGameSelectButton(int casinoGameId, ZelvothCommon::eCasinoGameType /*gameType*/) {
  // Ignores a second tap while the game list is still leaving: toggleShowType has already switched
  // the view to the table list by then.
  if (m_viewType != kViewGameList) return;
  m_casinoGameId = casinoGameId;
  setBetGameList(casinoGameId);
  toggleShowType();
}

// Starts the leaving timeline and switches the state at once, not when the timeline ends. The view
// type therefore names the view being moved to, and later presses are judged by that.
void CCBSceneCasinoTop::toggleShowType() {
  if (m_viewType == kViewGameList) {
    playTimeline(kGameOut);
    m_viewType = kViewTableList;
    showBalloonLines(ZelvothCommon::CasinoDisplayTypeTableList);
  } else {
    playTimeline(kBetOut);
    // Back on the game list no game is chosen. pressedBetNode relies on this id, so it must be set
    // again before the tables return, which pressedGameSelectButton does.
    m_casinoGameId = 0;
    m_viewType = kViewGameList;
    showBalloonLines(ZelvothCommon::CasinoDisplayTypeGameList);
  }
  if (m_footer) m_footer->setViewType(footerType(m_viewType));
}

void CCBSceneCasinoTop::pressedBetNode(int casinoGameTableId) {
  // Having exactly the base bet is enough: with a base bet of 100, 100 chips open the table and 99
  // bring up the message.
  if (Work::MyUserWork().getChip() < Work::CasinoWork::getBaseBet(m_casinoGameId, casinoGameTableId)) {
    showClosePopup("チップが足りません。");
    return;
  }
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::CasinoGameData casino;
  // Reads the stored record first and changes only game and table, so the other fields, such as
  // the casino id, survive being written back.
  manager->getCasinoGameData(&casino);
  casino.casinoGameId = m_casinoGameId;
  casino.casinoGameTableId = casinoGameTableId;
  manager->setCasinoGameData(&casino);
  changeScene(kSceneIdPoker);
}

void CCBSceneCasinoTop::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  // Copied into a string so that names are compared by content; comparing the pointers would not
  // be reliable.
  const std::string timeline = name;
  if (timeline == kBetOut) {
    setGameList();
    playTimeline(kGameIn);
  } else if (timeline == kGameOut) {
    // The tables were built while the game list was still leaving, so their animation is started
    // again now that they come into view.
    if (m_betNode) m_betNode->playAnime();
    playTimeline(kBetIn);
  } else if (timeline == kShopMenuOut) {
    // The shop menu never changes the view type, so closing it leads back to the list it was
    // opened from. The end of an "in" timeline matches no branch, which is where each chain stops.
    playTimeline(m_viewType == kViewTableList ? kBetIn : kGameIn);
    if (m_footer) m_footer->setViewType(footerType(m_viewType));
  }
}

// ---- buttons ----

void CCBSceneCasinoTop::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagShopMenu:
      showChipShopView();
      return;
    case kTagChipPurchase:
      showChipBuyPopoup(false);
      return;
    case kTagBackToGames:
      // Does nothing on the game list, where toggling would go forward to the tables instead of
      // back.
      if (m_viewType == kViewTableList) toggleShowType();
      return;
    case kTagHelp:
      openHelp();
      return;
    default:
      return;
  }
}

void CCBSceneCasinoTop::footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) {
  if (action == CCBPartsSchoolMapFooter::kActionMypage) {
    changeScene(kSceneIdHome);
    return;
  }
  if (action != CCBPartsSchoolMapFooter::kActionBack) return;
  // Back undoes one layer at a time: first the shop menu, then the table list, and from the game
  // list it leaves for the school map. The flag is cleared before the timeline starts, so a
  // further press acts on the list underneath.
  if (m_shopMenuOpen) {
    m_shopMenuOpen = false;
    playTimeline(kShopMenuOut);
    return;
  }
  if (m_viewType == kViewGameList) {
    changeScene(kSceneIdSchoolMap);
    return;
  }
  toggleShowType();
}

void CCBSceneCasinoTop::showChipShopView() {
  // The shop is built on first opening and kept as the only child of its node, so later openings
  // reuse it.
  if (m_shopScrollNode && m_shopScrollNode->getChildrenCount() == 0) {
    if (CCBPartsShopListContainer* shop = CCBPartsShopListContainer::createFromCCB()) {
      shop->setDelegate(this);
      m_shopScrollNode->addChild(shop);
    }
  }
  CCArray* children = m_shopScrollNode ? m_shopScrollNode->getChildren() : nullptr;
  auto* shop = children && children->count() ? dynamic_cast<CCBPartsShopListContainer*>(children->objectAtIndex(0))
                                              : nullptr;
  // Repeated on each opening, for a reused shop as well as a new one.
  if (shop) shop->setStatus(ZelvothCommon::SHOP_TYPE_CASINO_EXCHANGE);
  // The shop borrows the footer of the table list, even over the game list. When the closing
  // timeline ends, the footer goes back to the one that fits the view.
  if (m_footer) m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypeCasinoTable);
  m_shopMenuOpen = true;
  playTimeline(kShopMenuIn);
}

void CCBSceneCasinoTop::openHelp() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(kHelpTitle, url, nullptr, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (popup && running) running->addChild(popup);
}

// Plays a timeline of the screen; one the layout lacks counts as ended at once.
void CCBSceneCasinoTop::playTimeline(const char* name) {
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
    return;
  }
  // Keeps the chain moving: if the layout has no "betOut", this call fills the game list and
  // starts "gameIn" before returning. State that a finished timeline reads must therefore be set
  // before playTimeline is called.
  completedAnimationSequenceNamed(name);
}

// ---- the chip purchase ----

void CCBSceneCasinoTop::showChipBuyPopoup(bool reopen) {
  CCScene* running = runningScene();
  if (!running) return;
  if (reopen) {
    // After a purchase the old popup is taken away first, so the rebuilt one with new counts does
    // not lie on top of it.
    if (CCNode* open = running->getChildByTag(kBuyPopupTag)) open->removeFromParent();
  }
  m_shopWork.initialize(kShopTypeChip);
  const std::vector<MShopArticle>& articles = m_shopWork.getMShopArticleList();
  Data::OUserPurchaseData* purchases = Data::OtherDataManager::sharedManager()->getOUserPurchaseData();
  CCNode* stack = CCNode::create();
  float height = 0;
  // Goes through the articles backwards because y grows upwards: the last article lands at 0 and
  // the first ends up on top. With two cells 100 high they sit at 0 and 100, and the head at 200.
  for (auto article = articles.rbegin(); article != articles.rend(); ++article) {
    int rest = 0;
    // A maximum of 0 or less means no limit: the article is always listed and its cell gets a rest
    // of 0.
    if (article->maxPurchaseCount > 0) {
      OUserPurchase bought {};
      // No purchase record means nothing bought yet. With a maximum of 5 and 3 bought, 2 remain;
      // at 5 bought the rest is 0 and the article is left out without leaving a gap, since the
      // height only grows for cells that are added.
      if (!purchases || !purchases->getOUserPurchase(article->shopArticleId, &bought)) bought.count = 0;
      rest = article->maxPurchaseCount - bought.count;
      if (rest <= 0) continue;
    }
    CCBPartsItemBuyCell* cell = CCBPartsItemBuyCell::createFromCCB();
    if (!cell) break;
    cell->setMShopArticle(*article);
    cell->setRestCount(rest);
    cell->setDelegate(this);
    cell->setPositionY(height);
    height += cell->getContentSize().height;
    stack->addChild(cell);
  }
  if (CCNode* head = Util::loadParts("CCBPartsCasinoChipCell")) {
    head->setPositionY(height);
    const char* limit = Data::CommonDataWork::getMMessageValue("shop_chip_max_exchange");
    // The labels are found by tag inside the loaded layout. If one is missing or of another class,
    // only its text is skipped.
    auto* message = dynamic_cast<CCLabelTTF*>(head->getChildByTag(kChipCellMessageTag));
    if (message && limit) message->setString(limit);
    auto* coins = dynamic_cast<CCLabelTTF*>(head->getChildByTag(kChipCellCoinTag));
    if (coins) coins->setString(std::to_string(Work::MyUserWork().getCoin()).c_str());
    height += head->getContentSize().height;
    stack->addChild(head);
  }
  // The height is the sum of all the parts added, so the popup's container knows how much there is
  // to show. The width is left alone.
  stack->setContentSize(CCSize(stack->getContentSize().width, height));
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup("閉じる", "チップ購入", "", PopupUtil::kLargeHeaderPopup, nullptr);
  if (!popup) return;
  popup->setContainer(stack);
  // The tag is what lets the next rebuild find this popup.
  popup->setTag(kBuyPopupTag);
  running->addChild(popup);
}

void CCBSceneCasinoTop::pressedBuyCell(int articleId, CCBPartsItemBuyCell* /*cell*/) {
  CCScene* running = runningScene();
  // While a question is open, further taps on a cell are ignored. This keeps m_articleId equal to
  // the article named in the question.
  if (!running || running->getChildByTag(kConfirmPopupTag)) return;
  for (const MShopArticle& article : m_shopWork.getMShopArticleList()) {
    if (article.shopArticleId != articleId) continue;
    m_articleId = articleId;
    char text[512];
    // snprintf cuts a title that is too long for the buffer and still ends the text with a zero.
    std::snprintf(text, sizeof text, "%sを購入しますか？", article.title);
    CCBPartsPopupMaster* popup = PopupUtil::YesNoButtonPopup("はい", "いいえ", text, PopupUtil::kSmallPopup, this);
    if (!popup) return;
    popup->setTag(kConfirmPopupTag);
    running->addChild(popup);
    return;
  }
}

void CCBSceneCasinoTop::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // Only the purchase question carries this tag, so a positive answer from another popup buys
  // nothing.
  if (!popup || popup->getTag() != kConfirmPopupTag) return;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  // Orders one piece of the article remembered by pressedBuyCell. The loading indicator shown just
  // before is hidden again by each of the answer methods.
  m_shopWork.ApiRequest(kShopTypeChip, static_cast<unsigned int>(m_articleId), 1, this);
}

void CCBSceneCasinoTop::ApiConnectResponse() {
  SceneManager::getInstance()->hideLoadingIndicator();
  // Rebuilds the list so that the remaining counts and the coins are current. The success message
  // is added after it and so lies on top.
  showChipBuyPopoup(true);
  showClosePopup("購入完了しました");
  setUserStatus();
  CCArray* children = m_shopScrollNode ? m_shopScrollNode->getChildren() : nullptr;
  auto* shop = children && children->count() ? dynamic_cast<CCBPartsShopListContainer*>(children->objectAtIndex(0))
                                              : nullptr;
  // An exchange list that has been opened before is refreshed too, as it stays in the scene
  // between openings. If it was never built there is nothing to do.
  if (shop) shop->setStatus(ZelvothCommon::SHOP_TYPE_CASINO_EXCHANGE);
}

void CCBSceneCasinoTop::ApiConnectResponseWithError(CCDictionary* answer) {
  const auto* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  // The server's text is used only if it is a non-empty string. A null answer, a missing entry or
  // another type falls back to the fixed purchase failure text.
  showPurchaseFailure(message && message->length() ? message->getCString() : "購入に失敗しました。");
}

void CCBSceneCasinoTop::ApiConnectFailed() { showPurchaseFailure("通信に失敗しました。"); }

void CCBSceneCasinoTop::ApiConnectRetryError() { showPurchaseFailure("通信に失敗しました。"); }

// Leaves the purchase popup open and its counts unchanged, so the player can try again from there.
void CCBSceneCasinoTop::showPurchaseFailure(const std::string& text) {
  SceneManager::getInstance()->hideLoadingIndicator();
  showClosePopup(text);
}
