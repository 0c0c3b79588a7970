// @file The profile panel.
#include "Classes/ccb/parts/mypage/CCBPartsMyData.h"

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/mypage/CCBPartsMyDataDelegate.h"
#include "Classes/ccb/parts/mypage/ProfileTextures.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/mydata/CCBPartsPopupCommentContainer.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/StringData.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/IGuild.h"
#include "platform/FeatureServices.h"
#include "data/user/IGuildMember.h"
#include "data/work/GuildDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a layout-built profile panel from cached or fetched user data and routes its buttons to
// other scenes. The layout loading binds nodes and button handlers by name; entering then picks
// the viewed player, blanks the panel and either fills it at once or waits for ApiConnectResponse.
// Both paths meet in setData, whose steps read the top, center and footer records from m_userWork
// under one own-or-other flag. The button handlers rely on what the filling left behind, such as
// which buttons are enabled or hidden.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMyData";
const char* const kClose = "閉じる";
const char* const kNoGuild = "サークル未所属";
// Shown on the guild button for invitation state 0, and the next text for state 1; a player
// already in a guild gets the guild's name instead.
const char* const kInvite = "勧誘する";
const char* const kWithdraw = "勧誘を取り消す";
const char* const kBelovedImage = "ui_my_data_btn_cardinfo.png";
const char* const kBelovedDisabledImage = "ui_my_data_btn_cardinfo_desable.png";
constexpr int kNetworkErrorText = 85;
// These ids go to SceneManager::changeScene from the badge, beloved and partner buttons, in that
// order.
constexpr int kSceneBadgeSetting = 1006;
constexpr int kSceneAlbum = 3000;
constexpr int kSceneCardList = 2301;

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

// The helpers here accept null because a node that the layout does not name leaves its member
// empty; the panel then skips that part instead of crashing.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

std::string number(int value) { return std::to_string(value); }

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setEnabled(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

// Popups are attached to the running scene, not to this panel, and are dropped when no scene is
// running.
void addToRunningScene(CCNode* node) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (node && running) running->addChild(node);
}

// The player's own guild by the cached membership: its id and name, empty when none.
std::pair<std::string, std::string> ownGuild() {
  // Both a missing membership record and an empty guild id count as having no guild, so callers
  // need to test only the first string of the pair.
  Data::GuildDataWork guilds;
  IGuildMember member {};
  if (!guilds.getIGuildMember(Work::MyUserWork::getUserId(), &member) || !*member.guildId) return {};
  IGuild guild {};
  // A membership whose guild record is not cached still returns its id, with an empty name: the
  // guild button then works but carries no text.
  const std::string name = guilds.getIGuild(member.guildId, &guild) ? guild.name : "";
  return { member.guildId, name };
}

// An empty id asks for the player's own guild top. Nothing happens while no handler has been
// installed in FeatureServices.
void openGuildTop(const std::string& guildId) {
  auto& open = FeatureServices::get().changeSceneGuildTop;
  if (open) open(guildId);
}

}  // namespace

CCBPartsMyData* CCBPartsMyData::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsMyData>(parent, reader);
}

// Defined here because this file includes the full card, label, button and sprite types, which the
// header only forward declares and the retained members need when they are released.
CCBPartsMyData::~CCBPartsMyData() = default;

bool CCBPartsMyData::init() { return CCLayer::init(); }

// Has to run before the layout is read, since the reader finds the classes of nested custom nodes
// through this library.
void CCBPartsMyData::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsMyData::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// The names, trailing colon included, must match the layout's text exactly. A name with no match
// gives null, so a handler renamed on one side only is not connected.
SEL_CCControlHandler CCBPartsMyData::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedGuildButton:")) return cccontrol_selector(&CCBPartsMyData::pressedGuildButton);
  if (isMemberName(name, "pressedPartnerButton:")) return cccontrol_selector(&CCBPartsMyData::pressedPartnerButton);
  if (isMemberName(name, "pressedCommentButton:")) return cccontrol_selector(&CCBPartsMyData::pressedCommentButton);
  if (isMemberName(name, "pressedBelovedButton:")) return cccontrol_selector(&CCBPartsMyData::pressedBelovedButton);
  if (isMemberName(name, "pressedBadgeButton:")) return cccontrol_selector(&CCBPartsMyData::pressedBadgeButton);
  return nullptr;
}

// Each name binds one node to the retained member of the same name. False tells the caller that
// the name or the target does not belong to this panel.
bool CCBPartsMyData::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsCardFull_")) return bindMember(ccbPartsCardFull_, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(ccbLabelLevel_, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(ccbLabelName_, node, kSource);
  if (isMemberName(name, "ccbLabelUserId_")) return bindMember(ccbLabelUserId_, node, kSource);
  if (isMemberName(name, "ccbGuildButton_")) return bindMember(ccbGuildButton_, node, kSource);
  if (isMemberName(name, "ccbLabelGuildName_")) return bindMember(ccbLabelGuildName_, node, kSource);
  if (isMemberName(name, "ccbLabelComment_")) return bindMember(ccbLabelComment_, node, kSource);
  if (isMemberName(name, "ccbButtonEdit_")) return bindMember(ccbButtonEdit_, node, kSource);
  if (isMemberName(name, "ccbButtonSelectPartner_")) return bindMember(ccbButtonSelectPartner_, node, kSource);
  if (isMemberName(name, "ccbLabelTotalPoint_")) return bindMember(ccbLabelTotalPoint_, node, kSource);
  if (isMemberName(name, "ccbLabelAtkTotal_")) return bindMember(ccbLabelAtkTotal_, node, kSource);
  if (isMemberName(name, "ccbLabelDefTotal_")) return bindMember(ccbLabelDefTotal_, node, kSource);
  if (isMemberName(name, "ccbLabelPartyPoint_")) return bindMember(ccbLabelPartyPoint_, node, kSource);
  if (isMemberName(name, "ccbLabelBelovedCount_")) return bindMember(ccbLabelBelovedCount_, node, kSource);
  if (isMemberName(name, "ccbLabelBelovedCountMax_")) return bindMember(ccbLabelBelovedCountMax_, node, kSource);
  if (isMemberName(name, "ccbSpriteBeloveBackImage_")) return bindMember(ccbSpriteBeloveBackImage_, node, kSource);
  if (isMemberName(name, "ccbButtonBelove_")) return bindMember(ccbButtonBelove_, node, kSource);
  if (isMemberName(name, "ccbNodeBadgeNonSet_")) return bindMember(ccbNodeBadgeNonSet_, node, kSource);
  if (isMemberName(name, "ccbSpriteBadgeNonBackImage_")) return bindMember(ccbSpriteBadgeNonBackImage_, node, kSource);
  if (isMemberName(name, "ccbSpriteBadgeNonFrontImage_")) {
    return bindMember(ccbSpriteBadgeNonFrontImage_, node, kSource);
  }
  if (isMemberName(name, "ccbNodeBadgeSet_")) return bindMember(ccbNodeBadgeSet_, node, kSource);
  if (isMemberName(name, "ccbSpriteBadgeImage_")) return bindMember(ccbSpriteBadgeImage_, node, kSource);
  if (isMemberName(name, "ccbButtonBadge_")) return bindMember(ccbButtonBadge_, node, kSource);
  if (isMemberName(name, "ccbSpriteRookieImage_")) return bindMember(ccbSpriteRookieImage_, node, kSource);
  return false;
}

// With an own id of 12, the ids 0 and 12 are the own profile and 13 is another player's.
bool CCBPartsMyData::isOwnProfile(int viewedUserId) {
  return viewedUserId == 0 || viewedUserId == Work::MyUserWork::getUserId();
}

// ---- entry and exit ----

void CCBPartsMyData::onEnter() {
  CCLayer::onEnter();
  if (!m_userWork) m_userWork = std::make_unique<Work::MyUserWork>();
  if (ScreenConst::isTallScreen()) {
    // A layout height of 400 becomes 433 on a tall screen; the width stays as it is.
    const CCSize size = getContentSize();
    setContentSize(CCSizeMake(size.width, size.height + kTallGrowth));
  }
  // The target is copied because onExit overwrites the shared value, while isOther and the guild
  // button need the id for as long as the panel is shown.
  m_viewedUserId = gameData()->getMyDataUserId();
  // Blanking comes before either path, so a slow or failed request never leaves an earlier
  // player's data on the panel.
  setDataWait(true);
  if (isOther()) {
    // setDataWait does not touch this button, so it is hidden here for the time until the answer
    // arrives.
    showNode(ccbButtonSelectPartner_.get(), false);
    // The answer comes back through the ApiConnect methods below. On an error or a failed
    // connection only a message opens and the panel stays blank.
    m_userWork->ApiRequestUserData(m_viewedUserId, this);
    return;
  }
  setData(1, false);
  showNode(ccbButtonSelectPartner_.get(), true);
}

void CCBPartsMyData::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // Played after the transition has finished, not in onEnter, so the voice does not start while
  // the scenes are still changing.
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoice(kSceneVoiceMyData, 0);
}

void CCBPartsMyData::onExit() {
  // The next profile opened without a target shows the own one.
  gameData()->setMyDataUserId(Work::MyUserWork::getUserId());
  CCLayer::onExit();
}

// ---- filling ----

void CCBPartsMyData::setDataWait(bool /*wait*/) {
  // The element type is spelled out because the pointers have different classes, from which a
  // plain braced list could not deduce a common type.
  for (CCNode* node : std::initializer_list<CCNode*>{ ccbPartsCardFull_.get(), ccbGuildButton_.get(),
                                                       ccbButtonEdit_.get(), ccbNodeBadgeNonSet_.get(),
                                                       ccbNodeBadgeSet_.get(), ccbSpriteRookieImage_.get() }) {
    showNode(node, false);
  }
  for (CCLabelTTF* label : { ccbLabelName_.get(), ccbLabelLevel_.get(), ccbLabelUserId_.get(),
                             ccbLabelGuildName_.get(), ccbLabelComment_.get(), ccbLabelTotalPoint_.get(),
                             ccbLabelAtkTotal_.get(), ccbLabelDefTotal_.get(), ccbLabelPartyPoint_.get(),
                             ccbLabelBelovedCount_.get(), ccbLabelBelovedCountMax_.get() }) {
    setText(label, "");
  }
  // Disabled but left visible, unlike the nodes above; setDataOfCommentBelovedBadge enables it
  // again for the own profile.
  setEnabled(ccbButtonBelove_.get(), false);
}

// Needs m_userWork, so it may run only after onEnter has created it, and for another player only
// after the answer has arrived.
void CCBPartsMyData::setData(int useType, bool other) {
  setDataOfUserInfo(other);
  // Only 1 and 2 are accepted: a call with 5 stores 1 and shows the strength for 1.
  m_useType = useType == 1 || useType == 2 ? useType : 1;
  setDataOfCombatPower(m_useType, other);
  setDataOfCommentBelovedBadge(other);
  showNode(ccbButtonSelectPartner_.get(), !other);
}

void CCBPartsMyData::setDataOfUserInfo(bool other) {
  Work::MyUserDataTop top;
  m_userWork->getUserDataTop(&top, other);
  setText(ccbLabelLevel_.get(), number(top.level));
  // The id is shown on the own profile alone, for example as "ID: 123"; for another player the
  // label stays empty.
  setText(ccbLabelUserId_.get(), other ? std::string() : "ID: " + number(top.userId));
  setText(ccbLabelName_.get(), top.name);
  if (top.rookie) {
    // Adds to the height the panel has now, so 400 becomes 410, or 433 becomes 443 after the
    // tall-screen growth. Calling this method again for the same rookie would grow the panel
    // again.
    const CCSize size = getContentSize();
    setContentSize(CCSizeMake(size.width, size.height + kRookieGrowth));
  }
  showNode(ccbSpriteRookieImage_.get(), top.rookie);
  if (ccbPartsCardFull_) {
    // The card is built first and made visible last, which undoes the hiding done by setDataWait.
    ccbPartsCardFull_->createCardWithCardIdToDetailCardData(top.cardId, top.limitBreakCount, 0, 0);
    ccbPartsCardFull_->setVisibleType(0, true);
    ccbPartsCardFull_->setVisible(true);
  }
  // Visible for every player; setDataOfGuildButton decides whether it can be pressed.
  showNode(ccbGuildButton_.get(), true);
  if (other) {
    setOtherGuildButton();
  } else {
    setOwnGuildButton();
  }
}

void CCBPartsMyData::setOtherGuildButton() {
  const Work::OtherUserData& data = m_userWork->getOtherUserData();
  m_guildId = data.guildId;
  // Membership is tested first, so the invitation value of a player in a guild is ignored and
  // m_inviteState keeps its previous value.
  if (data.inGuild) return setDataOfGuildButton(data.guildName.c_str(), kGuildButtonImage, true);
  // 1 means an invitation is out and can be withdrawn, 0 that the player can be invited, and -1
  // that neither is possible, which is why that button alone is disabled. Another value changes
  // nothing, so the text stays blank from setDataWait.
  switch (data.isGuildInvited) {
    case 1:
      m_inviteState = 1;
      return setDataOfGuildButton(kWithdraw, kGuildButtonImage, true);
    case 0:
      m_inviteState = 0;
      return setDataOfGuildButton(kInvite, kGuildButtonImage, true);
    case -1:
      m_inviteState = -1;
      return setDataOfGuildButton(kNoGuild, kNoGuildButtonImage, false);
    default:
      return;
  }
}

void CCBPartsMyData::setOwnGuildButton() {
  // The own guild comes from the cached membership and not from m_userWork, which supplies the
  // rest of the own profile.
  const auto guild = ownGuild();
  m_guildId = guild.first;
  // Without a guild the button still leads to the guild top, where one can be found.
  if (guild.first.empty()) return setDataOfGuildButton(kNoGuild, kNoGuildButtonImage, true);
  setDataOfGuildButton(guild.second.c_str(), kGuildButtonImage, true);
}

// A null image or one that fails to load keeps the current background, while the enabled state and
// the text still change.
void CCBPartsMyData::setDataOfGuildButton(const char* text, const char* image, bool enabled) {
  setEnabled(ccbGuildButton_.get(), enabled);
  CCTexture2D* texture = image ? CCTextureCache::sharedTextureCache()->addImage(image) : nullptr;
  if (ccbGuildButton_ && texture) {
    // The width follows the image and the height stays the button's own: a 300 by 80 image on a
    // button 60 high is passed as 300 and 60.
    ProfileTextures::setButtonBackground(ccbGuildButton_.get(), texture, texture->getContentSize().width,
                                         ccbGuildButton_->getContentSize().height);
  }
  setText(ccbLabelGuildName_.get(), text ? text : "");
}

void CCBPartsMyData::setDataOfCombatPower(int useType, bool other) {
  Work::MyUserDataCenter center;
  m_userWork->getUserDataCenter(&center, useType, other);
  setText(ccbLabelTotalPoint_.get(), number(center.total()));
  setText(ccbLabelAtkTotal_.get(), number(center.offenceTotal()));
  setText(ccbLabelDefTotal_.get(), number(center.defenceTotal()));
  // Two ints take at most 11 characters each and the separator 3, so 25 characters and the
  // terminator fit easily.
  char cost[64];
  std::snprintf(cost, sizeof cost, "%d / %d", center.deckCost, center.deckCostLimit);
  // The deck cost of another player is masked with dashes; the own one reads like "45 / 60".
  setText(ccbLabelPartyPoint_.get(), other ? "- / -" : cost);
}

// Also run alone after a comment edit, so it must stay repeatable: it sets every value afresh and
// leaves the panel's size alone.
void CCBPartsMyData::setDataOfCommentBelovedBadge(bool other) {
  Work::MyUserDataFooter footer;
  m_userWork->getUserDataFooter(&footer, other);
  setText(ccbLabelComment_.get(), footer.comment);
  showNode(ccbButtonEdit_.get(), !other);
  setText(ccbLabelBelovedCount_.get(), number(footer.cardKindCount));
  setText(ccbLabelBelovedCountMax_.get(), number(footer.finalMaxBelovedKindCount));
  setEnabled(ccbButtonBelove_.get(), !other);
  CCTextureCache* textures = CCTextureCache::sharedTextureCache();
  ProfileTextures::showWholeTexture(ccbSpriteBeloveBackImage_.get(), textures->addImage(other ? kBelovedDisabledImage : kBelovedImage));
  // Badge id 0 means no badge. Exactly one of the two badge nodes is shown after this, where
  // setDataWait had hidden both.
  const bool hasBadge = footer.badgeId != 0;
  showNode(ccbNodeBadgeNonSet_.get(), !hasBadge);
  showNode(ccbNodeBadgeSet_.get(), hasBadge);
  if (hasBadge) {
    const std::string path = Work::MyUserWork::getBadgeImagePath(footer.badgeId);
    ProfileTextures::showWholeTexture(ccbSpriteBadgeImage_.get(), Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true));
  } else {
    // The placeholder differs by viewer, because only the own profile's badge button can be
    // pressed to choose one.
    ProfileTextures::showWholeTexture(ccbSpriteBadgeNonFrontImage_.get(),
                textures->addImage(other ? kOtherBadgePlaceholder : kOwnBadgePlaceholder));
  }
  setEnabled(ccbButtonBadge_.get(), !other);
}

// Refills only the section that holds the comment; a full setData would apply the rookie growth a
// second time.
void CCBPartsMyData::updateCommentData() { setDataOfCommentBelovedBadge(false); }

// ---- answers ----

void CCBPartsMyData::ApiConnectResponse() {
  // Only another player's data is requested, hence the fixed true. The panel is filled before the
  // delegate hears of the like flag.
  setData(1, true);
  if (m_delegate) m_delegate->callbackLikeTodayFlg(m_userWork->getOtherUserData().todayLikeFlg != 0);
}

void CCBPartsMyData::ApiConnectResponseWithError(CCDictionary* answer) {
  // A missing answer, a missing key and a value that is not a string all end as null, and the
  // popup then opens with empty text.
  auto* message = answer ? dynamic_cast<CCString*>(answer->objectForKey("message")) : nullptr;
  showMessage(message ? message->getCString() : "");
}

void CCBPartsMyData::ApiConnectFailed() { showMessage(getStringDataForNetworkAPI(kNetworkErrorText)); }

void CCBPartsMyData::showMessage(const char* text, CCBPartsPopupMasterDelegate* delegate, int tag) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, text ? text : "", PopupUtil::kSmallPopup, delegate);
  // Tag 0 means untagged. The tag is how pressedPopupNeutralButton tells which message was closed.
  if (popup && tag) popup->setTag(tag);
  addToRunningScene(popup);
}

// ---- buttons ----

void CCBPartsMyData::pressedBadgeButton(CCObject*, CCControlEvent) {
  // No ownership check is needed here or in the next two handlers: other profiles have the badge
  // and beloved buttons disabled and the partner button hidden.
  SceneManager::getInstance()->changeScene(kSceneBadgeSetting, false);
}

void CCBPartsMyData::pressedBelovedButton(CCObject*, CCControlEvent) {
  SceneManager::getInstance()->changeScene(kSceneAlbum, false);
}

void CCBPartsMyData::pressedPartnerButton(CCObject*, CCControlEvent) {
  SceneManager::getInstance()->changeScene(kSceneCardList, false);
}

void CCBPartsMyData::pressedCommentButton(CCObject*, CCControlEvent) {
  using Zorvik::CCB::Parts::Popup::CCBPartsPopupCommentContainer;
  using Zorvik::CCB::Parts::Popup::CCBPartsPopupCommentContainerBuilderLoader;
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonTitlePopup("決定", "閉じる", "", PopupUtil::kLargeHeaderPopup, "自己紹介コメント編集", this);
  if (!popup) return;
  popup->setPositiveCloseFlag(false);
  auto* panel = dynamic_cast<CCBPartsPopupCommentContainer*>(
      Util::loadCustomParts("CCBPartsPopupCommentContainer", CCBPartsPopupCommentContainerBuilderLoader::loader()));
  if (panel) {
    // The comment is read at the press, so a second edit starts from the latest text in
    // m_userWork.
    Work::MyUserDataFooter footer;
    m_userWork->getUserDataFooter(&footer, false);
    panel->setInfo(footer.comment);
    panel->setDelegate(this);
    popup->setContainer(panel);
    // Replaces this panel, given as delegate at creation, so the popup's buttons reach the comment
    // container. The container reports back through updateCommentData.
    popup->setDelegate(panel);
  }
  addToRunningScene(popup);
}

void CCBPartsMyData::pressedGuildButton(CCObject*, CCControlEvent) {
  // The own profile leads to the guild top whether or not the player has a guild.
  if (!isOther()) return openGuildTop("");
  const Work::OtherUserData& data = m_userWork->getOtherUserData();
  if (!data.inGuild) {
    // Inviting a player into the own guild is the guild service's request; until it is built
    // the invitation states show on the button and pressing it does nothing.
    return;
  }
  // Stored before openGuildTop, because that call hands control to another scene.
  gameData()->setGuildTopReturnSceneId(SceneManager::getInstance()->getPreviousSceneId());
  // A player in the same guild opens the own guild top. Without an own guild the id is empty, so
  // it differs and the other guild is opened with the viewed player's id stored.
  if (data.guildId != ownGuild().first) {
    gameData()->setGuildTopViewUserId(m_viewedUserId);
    return openGuildTop(data.guildId);
  }
  openGuildTop("");
}

void CCBPartsMyData::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  // The invitation questions (tags 4000 and 4001) send the guild service's invitation requests,
  // which come with the guild feature.
}

// Closing the invitation result returns to the previous scene; any other popup just closes.
void CCBPartsMyData::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kTagInviteResultPopup) {
    SceneManager::getInstance()->changeScene(SceneManager::getInstance()->getPreviousSceneId(), false);
  }
}
