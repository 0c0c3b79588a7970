// @file The footer menu: six global navigation buttons, their menu panels and the campaign badges.
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuScroll.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

namespace {

// Turns presses on the footer into scene changes or menu panels, with at most one panel open in a
// holder node beside the footer. footerBtnClicked sorts the presses; showMenu and hideMenu keep
// the open panel type, the highlighted button and the listener in step. Apart from that, entering
// the scene schedules setBadge, which builds the badges from the campaign data and the gold-sale
// flag. It also stores the first campaign's button and image, which showMenu hands to the Student
// panel when that is opened later.
const char* const kSource = "jni/../../Classes/ccb/parts/common/CCBScenePartsFooter";
const char* const kGoldSaleImage = "ui_menu_info_sale_001.png";
constexpr float kBadgeDelay = 0.1f;
constexpr int kSchoolMapSceneId = 5000;
constexpr float kGachaVoiceDelay = 1.0f;
// Campaigns shown on the footer: the change-target types 1 and 2.
constexpr Data::eCHANGE_TARGET_TYPE kFooterCampaignFirst = Data::eCHANGE_TARGET_TYPE_ENHANCE;
constexpr Data::eCHANGE_TARGET_TYPE kFooterCampaignSecond = static_cast<Data::eCHANGE_TARGET_TYPE>(2);

CCBScenePartsFooter::Hooks defaultHooks() {
  CCBScenePartsFooter::Hooks hooks;
  // The manager is asked at each call, so a later setBadge sees a sale that has begun or ended
  // since.
  hooks.isGoldSale = [] { return Data::GameDataManager::sharedManager()->isGoldSale(); };
  return hooks;
}

// Button types and panel types are numbered differently: Friend is button 3 but panel 1, the
// global menu is button 6 but panel 4, and only Student is 2 in both. A button without a panel
// logs an assertion and gives kMenuPanelNone, for which showMenu opens nothing.
int panelTypeOf(CCBScenePartsFooter::EFooterBtnType type) {
  switch (type) {
    case CCBScenePartsFooter::FOOTER_BTN_TYPE_FRIEND: return CCBScenePartsFooter::kMenuPanelFriend;
    case CCBScenePartsFooter::FOOTER_BTN_TYPE_GLOBAL_MENU: return CCBScenePartsFooter::kMenuPanelGlobal;
    case CCBScenePartsFooter::FOOTER_BTN_TYPE_STUDENT: return CCBScenePartsFooter::kMenuPanelStudent;
    default:
      engine::assertFailed("type error@CommonFooter");
      return CCBScenePartsFooter::kMenuPanelNone;
  }
}

}  // namespace

// One set of hooks, built at first use and shared by all footers, so a replaced function stays in
// force until resetHooks.
CCBScenePartsFooter::Hooks& CCBScenePartsFooter::hooks() {
  static Hooks hooks = defaultHooks();
  return hooks;
}

void CCBScenePartsFooter::resetHooks() { hooks() = defaultHooks(); }

CCBScenePartsFooter* CCBScenePartsFooter::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBScenePartsFooter>(parent, reader);
}

CCBScenePartsFooter::~CCBScenePartsFooter() {
  m_menuListener = nullptr;
}

bool CCBScenePartsFooter::init() { return CCLayer::init(); }

void CCBScenePartsFooter::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBScenePartsFooter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBScenePartsFooter::onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) {
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "footerBtnClicked:")) return cccontrol_selector(&CCBScenePartsFooter::footerBtnClicked);
  return nullptr;
}

// A member that the layout does not name stays null, and the methods that use these members check
// for that.
bool CCBScenePartsFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbControlButtonMypage_")) return bindMember(ccbControlButtonMypage_, node, kSource);
  if (isMemberName(name, "ccbControlButtonStudent_")) return bindMember(ccbControlButtonStudent_, node, kSource);
  if (isMemberName(name, "ccbControlButtonFrined_")) return bindMember(ccbControlButtonFrined_, node, kSource);
  if (isMemberName(name, "ccbControlButtonSchool_")) return bindMember(ccbControlButtonSchool_, node, kSource);
  if (isMemberName(name, "ccbControlButtonGacha_")) return bindMember(ccbControlButtonGacha_, node, kSource);
  if (isMemberName(name, "ccbControlButtonGlobalMenu_")) return bindMember(ccbControlButtonGlobalMenu_, node, kSource);
  if (isMemberName(name, "ccbNodeCampaign_")) return bindMember(ccbNodeCampaign_, node, kSource);
  if (isMemberName(name, "ccbNodeGoldSale_")) return bindMember(ccbNodeGoldSale_, node, kSource);
  return false;
}

void CCBScenePartsFooter::onEnter() {
  CCLayer::onEnter();
  // Touch handlers with a lower number are asked first, so popups come before the footer. A
  // priority set before entering is replaced here.
  setTouchPriority(Util::getPopupToucnPriority() + 1);
  scheduleOnce(schedule_selector(&CCBScenePartsFooter::setBadgeLater), kBadgeDelay);
}

void CCBScenePartsFooter::setBadgeLater(float /*delay*/) { setBadge(); }

void CCBScenePartsFooter::setTouchPriority(int priority) {
  CCLayer::setTouchPriority(priority);
  CCArray* children = getChildren();
  // Without a child there is no button to reach yet; the layer's own priority is stored all the
  // same.
  if (!children || children->count() == 0) return;
  setChildButtonsTouchPriority(dynamic_cast<CCNode*>(children->objectAtIndex(0)), priority);
}

void CCBScenePartsFooter::setTouchEnable(bool enable, EFooterBtnType type) {
  if (CCControlButton* button = getFooterButton(type)) button->setTouchEnabled(enable);
}

// This switches the buttons themselves and is independent of setEnable, which lets a press arrive
// and has footerBtnClicked drop it.
void CCBScenePartsFooter::setTouchEnableAll(bool enable) {
  for (EFooterBtnType type : { FOOTER_BTN_TYPE_MYPAGE, FOOTER_BTN_TYPE_SCHOOL, FOOTER_BTN_TYPE_STUDENT,
                               FOOTER_BTN_TYPE_FRIEND, FOOTER_BTN_TYPE_GACHA, FOOTER_BTN_TYPE_GLOBAL_MENU }) {
    setTouchEnable(enable, type);
  }
}

void CCBScenePartsFooter::setIconLight(int panelType, bool light) {
  CCControlButton* button = nullptr;
  switch (panelType) {
    case kMenuPanelStudent: button = ccbControlButtonStudent_.get(); break;
    case kMenuPanelGlobal: button = ccbControlButtonGlobalMenu_.get(); break;
    case kMenuPanelFriend: button = ccbControlButtonFrined_.get(); break;
    // kMenuPanelNone ends here too, so showMenu and hideMenu test for it before they call.
    default: engine::assertFailed("type Error@CommonFooter"); return;
  }
  if (button) button->setHighlighted(light);
}

CCControlButton* CCBScenePartsFooter::getFooterButton(EFooterBtnType type) const {
  switch (type) {
    case FOOTER_BTN_TYPE_MYPAGE: return ccbControlButtonMypage_.get();
    case FOOTER_BTN_TYPE_STUDENT: return ccbControlButtonStudent_.get();
    case FOOTER_BTN_TYPE_FRIEND: return ccbControlButtonFrined_.get();
    case FOOTER_BTN_TYPE_SCHOOL: return ccbControlButtonSchool_.get();
    case FOOTER_BTN_TYPE_GACHA: return ccbControlButtonGacha_.get();
    case FOOTER_BTN_TYPE_GLOBAL_MENU: return ccbControlButtonGlobalMenu_.get();
    default: return nullptr;
  }
}

// Translates the campaign data's menu numbers, which are not the button numbers: 4 is Student,
// while 2, 5 and 6 all lead to the global-menu button. A number outside 1-6 gives
// FOOTER_BTN_TYPE_NONE, for which getFooterButton returns null and no badge is added.
CCBScenePartsFooter::EFooterBtnType CCBScenePartsFooter::functionMenuTypeToFooterBtnType(int functionMenuType) {
  switch (functionMenuType) {
    case 1: return FOOTER_BTN_TYPE_MYPAGE;
    case 2: return FOOTER_BTN_TYPE_GLOBAL_MENU;
    case 3: return FOOTER_BTN_TYPE_GACHA;
    case 4: return FOOTER_BTN_TYPE_STUDENT;
    case 5: return FOOTER_BTN_TYPE_GLOBAL_MENU;
    case 6: return FOOTER_BTN_TYPE_GLOBAL_MENU;
    default: return FOOTER_BTN_TYPE_NONE;
  }
}

// Looked up at each call and not stored. On null the callers return before they change the open
// panel type, the highlight or the listener's view.
CCNode* CCBScenePartsFooter::findMenuHolder() const {
  CCNode* parent = getParent();
  CCNode* holder = parent ? parent->getChildByTag(kTagMenuHolder) : nullptr;
  if (!holder) engine::assertFailed("footerのタグ設定がおかしいです");
  return holder;
}

void CCBScenePartsFooter::tellListener(bool opened) {
  if (m_menuListener) m_menuListener->footerMenuChanged(opened);
}

// Works as a toggle. With Student open, a Friend press empties the holder, unlights Student, opens
// the Friend panel and tells the listener true once; a second Friend press finds its own panel
// open, closes it and tells false.
void CCBScenePartsFooter::showMenu(EFooterBtnType type) {
  const int panelType = panelTypeOf(type);
  CCNode* holder = findMenuHolder();
  if (!holder) return;
  if (holder->getChildrenCount() > 0) {
    holder->removeAllChildrenWithCleanup(true);
    // Kept aside before the reset, because both the highlight and the toggle test below need the
    // type that was open.
    const int closed = m_openMenuType;
    m_openMenuType = kMenuPanelNone;
    if (closed != kMenuPanelNone) setIconLight(closed, false);
    // The open panel's own button closes it.
    if (closed == panelType) {
      tellListener(false);
      return;
    }
  }
  if (panelType == kMenuPanelNone) return;
  CCBPartsMenuScroll* panel = CCBPartsMenuScroll::createFromCCB(panelType);
  if (!panel) return;
  // After onEnter the footer is at the popup priority + 1, which puts the panel at + 3. The
  // footer's buttons are therefore asked before the panel and can still close or switch it.
  panel->setTouchPriority(getTouchPriority() + 2);
  holder->addChild(panel);
  m_openMenuType = panelType;
  setIconLight(panelType, true);
  // Only a first campaign with functionMenuType 4 passes this test. Until setBadge has run, the
  // stored type is FOOTER_BTN_TYPE_NONE and the panel keeps its own image.
  if (panelType == kMenuPanelStudent && m_campaignFooterBtnType == FOOTER_BTN_TYPE_STUDENT &&
      !m_campaignImageName.empty()) {
    panel->setCampainImage(m_campaignImageName);
  }
  tellListener(true);
}

void CCBScenePartsFooter::hideMenu() {
  CCNode* holder = findMenuHolder();
  if (!holder) return;
  if (holder->getChildrenCount() > 0) {
    holder->removeAllChildrenWithCleanup(true);
    if (m_openMenuType != kMenuPanelNone) setIconLight(m_openMenuType, false);
    m_openMenuType = kMenuPanelNone;
  }
  // Told even when no panel was open, so a listener must accept a close without an open before it.
  tellListener(false);
}

void CCBScenePartsFooter::setBadge() {
  // The old badges go first, so that repeated calls do not pile them up.
  if (ccbNodeCampaign_) ccbNodeCampaign_->removeAllChildrenWithCleanup(true);
  // An empty hook counts as no sale.
  const bool goldSale = hooks().isGoldSale && hooks().isGoldSale();
  MCalculationApply campaign;
  if (Data::CommonDataWork::getMCalculationApply(kFooterCampaignFirst, campaign)) {
    m_campaignFooterBtnType = functionMenuTypeToFooterBtnType(campaign.functionMenuType);
    m_campaignImageName = campaign.balloonImagePath;
    addCampaignBadge(static_cast<EFooterBtnType>(m_campaignFooterBtnType), campaign.balloonImagePath, goldSale);
  }
  // The second campaign only gets a badge; the stored button and image remain those of the first.
  if (Data::CommonDataWork::getMCalculationApply(kFooterCampaignSecond, campaign)) {
    addCampaignBadge(functionMenuTypeToFooterBtnType(campaign.functionMenuType), campaign.balloonImagePath, goldSale);
  }
  updateGoldSaleBadge(goldSale);
}

void CCBScenePartsFooter::addCampaignBadge(EFooterBtnType type, const char* image, bool goldSale) {
  CCControlButton* button = getFooterButton(type);
  if (!button || !ccbNodeCampaign_) return;
  // The gold-sale badge takes the global-menu button's place while a sale runs.
  if (type == FOOTER_BTN_TYPE_GLOBAL_MENU && goldSale) return;
  // The resource manager's lookup (downloaded files first) takes over here once it exists.
  CCSprite* badge = CCSprite::create(image);
  if (!badge) return;
  // The badge is a child of the campaign node, so the button's x is made relative to that node: a
  // button at 500 and a node at 320 give 180. This relies on both having the same parent and on
  // the node being unscaled.
  badge->setPositionX(button->getPositionX() - ccbNodeCampaign_->getPositionX());
  ccbNodeCampaign_->addChild(badge);
}

void CCBScenePartsFooter::updateGoldSaleBadge(bool goldSale) {
  if (!ccbNodeGoldSale_) return;
  // The child count serves as the shown flag, so a badge that is still right is kept and never
  // added twice.
  const bool shown = ccbNodeGoldSale_->getChildrenCount() > 0;
  if (goldSale && !shown) {
    if (CCSprite* badge = CCSprite::create(kGoldSaleImage)) ccbNodeGoldSale_->addChild(badge);
  } else if (!goldSale && shown) {
    ccbNodeGoldSale_->removeAllChildrenWithCleanup(true);
  }
}

void CCBScenePartsFooter::guardAndOpenGacha() {
  // The guard goes in before the scene change is requested, so later taps cannot reach the screen
  // being left. It belongs to that running scene, not to the footer.
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) {
    CCBPartsTouchGuard* guard = CCBPartsTouchGuard::create();
    guard->setTag(kTagTouchGuard);
    running->addChild(guard);
  }
  if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(SceneConst::kSceneIdGachaTop, false);
  SceneMusicManager* music = SceneMusicManager::sharedSceneMusicManager();
  music->playSceneVoiceFromSceneId(SceneConst::kSceneIdGachaTop, kGachaVoiceDelay);
}

void CCBScenePartsFooter::footerBtnClicked(CCObject* sender, CCControlEvent /*event*/) {
  if (!m_enable) return;
  // A scene change may take the footer off the screen while the press is handled.
  engine::RetainPtr<CCBScenePartsFooter> keep(this);
  // Stays off until the end of the method, so a press that arrives during the handling is dropped
  // by the check above.
  m_enable = false;
  SoundManager::sharedSoundManager()->playSe("se_1000.mp3", false);
  // Happens on every accepted press, not only on the way to the gacha.
  Data::GameDataManager::sharedManager()->clearGachaGameData();
  auto* node = dynamic_cast<CCNode*>(sender);
  // The buttons' tags in the layout have to equal EFooterBtnType. A sender that is no node gives
  // 0, which matches no button and ends in the default case.
  const int tag = node ? node->getTag() : 0;
  SceneManager* manager = SceneManager::getInstance();
  switch (tag) {
    case FOOTER_BTN_TYPE_MYPAGE:
      if (manager) manager->changeScene(SceneConst::kSceneIdMypage, false);
      break;
    case FOOTER_BTN_TYPE_SCHOOL:
      if (manager) manager->changeScene(kSchoolMapSceneId, false);
      break;
    case FOOTER_BTN_TYPE_GACHA: guardAndOpenGacha(); break;
    case FOOTER_BTN_TYPE_STUDENT:
    case FOOTER_BTN_TYPE_FRIEND:
    case FOOTER_BTN_TYPE_GLOBAL_MENU: showMenu(static_cast<EFooterBtnType>(tag)); break;
    default: break;
  }
  // This write is what needs the footer kept alive above.
  m_enable = true;
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
