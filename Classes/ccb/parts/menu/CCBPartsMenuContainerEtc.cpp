// @file The menu of everything else.
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerEtc.h"

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BannerWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopup.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothContactLog.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the menu of remaining entries: it arranges them on entering and turns button tags into
// scene changes, popups or web pages. onEnter() places the banner, dresses the PvP button, folds
// away some entries and sets the gold-sale mark, moving nodes and changing the container's height
// to suit. The banner chosen there is kept in m_banner for its button. The contact entry is a
// chain of popups that report back to this class, and their tags tell which question was answered.
const char* const kSource = "Classes/ccb/parts/menu/CCBPartsMenuContainerEtc";
constexpr int kSceneSettings = 10000;
constexpr int kHelpPage = 337;
constexpr float kBannerGap = 20;
constexpr float kDefaultMenuShift = 10;
constexpr int kPvpCampaignType = 2;
constexpr const char* kPvpEventImage = "ui_menudakai_btn_other_pvproyale.png";
// The replaced PvP image is set for all three states, so the button does not fall back to the
// layout's picture when pressed or disabled.
const CCControlState kButtonStates[] = { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled };
const char* const kNoNetwork = "Network_NON";

void addToRunningScene(CCNode* node) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (node && running) running->addChild(node);
}

void addPopup(CCBPartsPopupMaster* popup, int tag) {
  // Popups come from factory calls, and a null one is dropped here. The tag is what the answer
  // handlers later use to tell the popups apart.
  if (!popup) return;
  popup->setTag(tag);
  addToRunningScene(popup);
}

// A negative amount shrinks the node, which foldEnjoyEntries() relies on.
void growHeight(CCNode* node, float by) {
  CCSize size = node->getContentSize();
  size.height += by;
  node->setContentSize(size);
}

}  // namespace

CCBPartsMenuContainerEtc* CCBPartsMenuContainerEtc::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMenuContainerEtc>(parent, reader);
}

CCBPartsMenuContainerEtc* CCBPartsMenuContainerEtc::createFromCCB() {
  return dynamic_cast<CCBPartsMenuContainerEtc*>(
      readContainer(kLayout, kLayout, CCBPartsMenuContainerEtcBuilderLoader::loader(), kSource));
}

bool CCBPartsMenuContainerEtc::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The names below must match the layout's letter for letter, unusual spellings included; a name
  // that matches none is reported as not taken.
  if (target != this) return false;
  if (isMemberName(name, "ccbBannerNode_")) return bindMember(ccbBannerNode_, node, kSource);
  if (isMemberName(name, "ccbDefalutMenuNode_")) return bindMember(ccbDefalutMenuNode_, node, kSource);
  if (isMemberName(name, "ccbBtnPvp_")) return bindMember(ccbBtnPvp_, node, kSource);
  if (isMemberName(name, "ccbNodeGoldSale_")) return bindMember(ccbNodeGoldSale_, node, kSource);
  if (isMemberName(name, "ccbBannerFrame_")) return bindMember(ccbBannerFrame_, node, kSource);
  if (isMemberName(name, "ccbOpenRecButton_")) return bindMember(ccbOpenRecButton_, node, kSource);
  if (isMemberName(name, "ccbMusicNode_")) return bindMember(ccbMusicNode_, node, kSource);
  if (isMemberName(name, "ccbEnjoyDownNode_")) return bindMember(ccbEnjoyDownNode_, node, kSource);
  if (isMemberName(name, "ccbEnjoyNode_")) return bindMember(ccbEnjoyNode_, node, kSource);
  if (isMemberName(name, "ccbSrialCodeButton_")) return bindMember(ccbSrialCodeButton_, node, kSource);
  if (isMemberName(name, "ccbButtonMinivoth_")) return bindMember(ccbButtonMinivoth_, node, kSource);
  return false;
}

void CCBPartsMenuContainerEtc::onEnter() {
  CCBPartsMenuContainer::onEnter();
  // The banner and fold steps shift by relative amounts, so their effects add up. With a banner
  // node 100 high and an enjoy block 80 high, the banner node ends 100 - 80 = 20 higher and the
  // container grows by 100 + 20 - 80 = 40.
  showBanner();
  showPvpImage();
  foldEnjoyEntries();
  if (isReviewMode()) {
    if (ccbSrialCodeButton_) ccbSrialCodeButton_->setVisible(false);
    if (ccbButtonMinivoth_) ccbButtonMinivoth_->setVisible(false);
  }
  updateGoldSale();
  // Enabling is separate from the hiding above: the button's enabled state is set even while it is
  // invisible.
  if (ccbButtonMinivoth_) ccbButtonMinivoth_->setEnabled(Work::VothTutorialWork::isMiniVothButtonEnable());
}

void CCBPartsMenuContainerEtc::showBanner() {
  const std::vector<MBanner> banners = Data::CommonDataWork::getMBannerEnableList(kBannerInstallationType);
  // Without a banner nothing moves and the container keeps its height.
  if (banners.empty()) return;
  // The banner of the lowest priority is the one kept (the list runs from the lowest up).
  m_banner = banners.front();
  // m_banner is already set at this point, so the banner entry has its data even if the image
  // cannot be loaded.
  CCSprite* sprite = CCSprite::create(m_banner.bannerImagePath);
  if (!sprite || !ccbBannerNode_) return;
  ccbBannerNode_->setVisible(true);
  const CCSize node = ccbBannerNode_->getContentSize();
  const CCSize image = sprite->getContentSize();
  // Guards the divisions. The axes scale separately, so the image fills the node without keeping
  // its proportions: 640 x 200 in a node of 320 x 80 gives scales of 0.5 and 0.4.
  if (image.width > 0 && image.height > 0) {
    sprite->setScaleX(node.width / image.width);
    sprite->setScaleY(node.height / image.height);
  }
  ccbBannerNode_->setPositionY(ccbBannerNode_->getPositionY() + node.height);
  // The room added is the banner's height plus a gap of 20, so a node 100 high adds 120.
  growHeight(this, node.height + kBannerGap);
  if (ccbDefalutMenuNode_) ccbDefalutMenuNode_->setPositionY(ccbDefalutMenuNode_->getPositionY() + kDefaultMenuShift);
  if (ccbBannerFrame_) sprite->setPosition(ccbBannerFrame_->getPosition());
  ccbBannerNode_->addChild(sprite);
}

void CCBPartsMenuContainerEtc::showPvpImage() {
  if (!ccbBtnPvp_) return;
  // A running PvP event dresses the entry in its own image, else a running PvP campaign's
  // balloon image.
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  if (Work::PvpWork::isOpenedPvpEvent()) {
    CCTexture2D* texture = resources->getDBTexture(kPvpEventImage, true);
    // An open event settles the matter: if its image is missing the button keeps its layout
    // picture, and the campaign is not tried.
    if (!texture) return;
    const CCSize size = texture->getContentSize();
    for (CCControlState state : kButtonStates) {
      CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
      if (frame) ccbBtnPvp_->setBackgroundSpriteFrameForState(frame, state);
    }
    return;
  }
  MCalculationApply campaign;
  // The call fills `campaign` when one is running; otherwise the button stays as the layout made
  // it.
  if (!Data::CommonDataWork::getMCalculationApply(static_cast<Data::eCHANGE_TARGET_TYPE>(kPvpCampaignType), campaign)) {
    return;
  }
  CCTexture2D* texture = resources->getDBTexture(campaign.balloonImagePath, true);
  if (!texture) return;
  const CCSize size = texture->getContentSize();
  const CCSize button = ccbBtnPvp_->getContentSize();
  for (CCControlState state : kButtonStates) {
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    // Each state gets a background of its own, because a node can have only one parent.
    CCScale9Sprite* background =
        frame ? CCScale9Sprite::createWithSpriteFrame(frame, CCRect(0, 0, button.width, button.height)) : nullptr;
    if (background) ccbBtnPvp_->setBackgroundSpriteForState(background, state);
  }
}

// Hides the music, recording and enjoy entries and closes the gap the enjoy block leaves. The
// nodes below and the banner go down by the block's height and the container loses the same
// amount. Without the enjoy block nothing moves.
void CCBPartsMenuContainerEtc::foldEnjoyEntries() {
  if (ccbMusicNode_) ccbMusicNode_->setVisible(false);
  if (ccbOpenRecButton_) ccbOpenRecButton_->setVisible(false);
  if (!ccbEnjoyNode_) return;
  ccbEnjoyNode_->setVisible(false);
  const float height = ccbEnjoyNode_->getContentSize().height;
  if (ccbEnjoyDownNode_) ccbEnjoyDownNode_->setPositionY(ccbEnjoyDownNode_->getPositionY() - height);
  if (ccbBannerNode_) ccbBannerNode_->setPositionY(ccbBannerNode_->getPositionY() - height);
  growHeight(this, -height);
}

void CCBPartsMenuContainerEtc::updateGoldSale() {
  if (!ccbNodeGoldSale_) return;
  const bool sale = Data::GameDataManager::sharedManager()->isGoldSale();
  // The child count serves as the record of whether the mark is up, so repeated calls do not stack
  // marks. The node must therefore hold nothing but the mark. If the image fails to load the count
  // stays 0 and the next call tries again.
  const bool shown = ccbNodeGoldSale_->getChildrenCount() > 0;
  if (sale && !shown) {
    if (CCSprite* mark = CCSprite::create(kGoldSaleImage)) ccbNodeGoldSale_->addChild(mark);
  } else if (!sale && shown) {
    ccbNodeGoldSale_->removeAllChildrenWithCleanup(true);
  }
}

// The tags are given to the buttons in the layout, so a number changed here must change there too.
// Unlisted tags do nothing.
void CCBPartsMenuContainerEtc::pressedTag(int tag) {
  switch (tag) {
    // Uses the banner picked by showBanner() on entering.
    case 100: Work::BannerWork::bannerPressedAction(m_banner, false); return;
    case 200: changeScene(7005); return;
    case 201: changeScene(5000); return;
    case 202: changeScene(6000); return;
    case 203: changeScene(24000); return;
    // While Minivoth is not accessible, this leads to the same scene as tag 201.
    case 204: changeScene(Work::VothTutorialWork::isAccessibleMinivoth() ? 30000 : 5000); return;
    case 300: {
      // Without a scene manager the id is 0, which matches none of the PvP scenes below.
      const int current = SceneManager::getInstance() ? SceneManager::getInstance()->getCurrentSceneId() : 0;
      // The PvP hand-over data survives the next clearing of its group.
      if (current == 6004 || current == 6001 || current == 6002) {
        // Must be set before the scene change is requested, so that the count is in place when the
        // change takes effect.
        Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(1);
      }
      changeScene(1003);
      return;
    }
    case 301: changeScene(10200); return;
    case 400: changeScene(10100); return;
    case 401: addToRunningScene(PopupUtil::paymentProductItemList(nullptr)); return;
    case 600: changeScene(10400); return;
    case 601: openDataTransfer(); return;
    case 700:
      SceneMusicManager::sharedSceneMusicManager()->playSceneVoiceFromSceneId(kSceneSettings, 1.0f);
      changeScene(kSceneSettings);
      return;
    case 701: openHelp(); return;
    case 702: startContact(); return;
    case 703: changeScene(8501); return;
    default: return;
  }
}

void CCBPartsMenuContainerEtc::openDataTransfer() {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!running) return;
  // The popup is looked up among the running scene's direct children, so a second press reuses the
  // one already there instead of adding another.
  auto* transfer = dynamic_cast<CCBPartsPopup*>(running->getChildByTag(kTagDataTransfer));
  if (!transfer) {
    transfer = dynamic_cast<CCBPartsPopup*>(Util::loadCustomParts("CCBPartsPopup", CCBPartsPopupBuilderLoader::loader()));
    if (!transfer) {
      CCLog("%s: the data-transfer popup cannot be read", kSource);
      return;
    }
    // This tag is what the lookup above finds on the next press.
    transfer->setTag(kTagDataTransfer);
    transfer->setNavigationController(kTagDataTransfer);
    transfer->setTitleText("データ移行");
    running->addChild(transfer);
  }
  // Reached for a new popup and a reused one alike; the latter may have been hidden since.
  transfer->setVisible(true);
  transfer->showAnimation();
}

void CCBPartsMenuContainerEtc::openHelp() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(kHelpPage);
  // The popup gets no listener, so nothing comes back to this class when it closes.
  addToRunningScene(PopupUtil::webviewPopup("ヘルプ", url, nullptr, nullptr));
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoice(static_cast<ESceneVoiceId>(5), 1.0f);
}

void CCBPartsMenuContainerEtc::startContact() {
  // Checked before anything is asked. The error popup has a single button and no listener, so the
  // chain ends there.
  if (OSPluginManager::getNetworkType() == kNoNetwork) {
    addPopup(PopupUtil::singleButtonPopup("閉じる", "通信エラーが発生しました\nネットワーク状況を確認して下さい",
                                          PopupUtil::kSmallPopup, nullptr),
             kTagNoNetwork);
    return;
  }
  // Passing `this` brings the answer to the two handlers below, which recognise the question by
  // its tag.
  addPopup(PopupUtil::doubleButtonPopup("はい", "いいえ", "お問い合わせのためメーラーを起動します",
                                        PopupUtil::kSmallPopup, this),
           kTagContactAsk);
}

void CCBPartsMenuContainerEtc::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Agreeing to start the mailer leads to a second question, whether game information may be
  // attached; agreeing to that one opens the contact with logs.
  if (popup->getTag() == kTagContactAsk) {
    addPopup(PopupUtil::doubleButtonPopup("はい", "いいえ", "お問い合わせに対する調査のためにお客様のゲーム情報を添付します",
                                          PopupUtil::kSmallPopup, this),
             kTagContactAttach);
    return;
  }
  if (popup->getTag() == kTagContactAttach) openContactWithLogs();
}

void CCBPartsMenuContainerEtc::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  // Refusing the attachment still opens the contact, but with the user id and without the logs.
  // Refusing the first question ends the chain, since its tag is not handled here.
  if (popup && popup->getTag() == kTagContactAttach) OSPluginManager::openContact(Work::MyUserWork::getUserId());
}

void CCBPartsMenuContainerEtc::openContactWithLogs() {
  ZelvothContactLog::getInstance()->openContactWithLogs("MenuContainer Contact");
}
