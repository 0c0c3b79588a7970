// @file The home screen's card panel.
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainer.h"

#include <cstring>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyPageWork/MyPageTopWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainerDelegate.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/RarityUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "data/user/IUser.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the card panel of the home screen. The layout reader first hands over its animation manager
// and binds the named nodes and the button handler to the panel; setCardInfo then fills those
// nodes from the stored card data. Presses arrive in one handler, which sorts them by tag and
// passes them to the delegate. Timelines run through play, and their completion comes back by
// name, which is when m_buttonsVisible changes. The delegate has to be set before the panel first
// enters a scene, because loadedCardTexture is sent once, at that moment.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageCardContainer";
constexpr const char* kPreloadedImage = "ui_mypagedakai_btn_cardinfo_002.png";

// Shifts relative to the present position, so repeated calls add up: y 100 with dy 32 gives 132,
// then 164. The m_entered guard in onEnter keeps the shift to one.
void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// The empty check matters: without it a card with no id would match a user who has no partner set.
bool isPartner(const std::string& userCardId) {
  Data::MyUserData* mine = Data::UserDataManager::sharedManager()->getMyUserData();
  IUser* user = mine ? mine->getMyUser() : nullptr;
  return user && !userCardId.empty() && userCardId == user->partnerUserCardId;
}

}  // namespace

CCBPartsMypageCardContainer::~CCBPartsMypageCardContainer() {
  // The animation manager holds a plain pointer to this panel, so it is detached here; otherwise a
  // timeline ending later would call back into a destroyed object.
  m_delegate = nullptr;
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsMypageCardContainer* CCBPartsMypageCardContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageCardContainer>(parent, reader);
}

CCBPartsMypageCardContainer* CCBPartsMypageCardContainer::createFromCCB() {
  return dynamic_cast<CCBPartsMypageCardContainer*>(
      Util::loadCustomParts(kLayoutName, CCBPartsMypageCardContainerBuilderLoader::loader()));
}

bool CCBPartsMypageCardContainer::init() { return CCNode::init(); }

void CCBPartsMypageCardContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader m_animationManager stays null, and play then does nothing.
  if (!reader) return;
  // The layout names the gauge by its class, so its loader has to be in the reader's library
  // before the reader comes to that node.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeCardBeloved",
                                                         CCBPartsGaugeCardBelovedBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsMypageCardContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageCardContainer::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Handlers are resolved only for names aimed at this panel itself; for another target null is
  // returned.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsMypageCardContainer::pressed);
  return nullptr;
}

bool CCBPartsMypageCardContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbVoiceButton_")) return bindMember(m_voiceButton, node, kSource);
  if (isMemberName(name, "ccbEpisodeButton_")) return bindMember(m_episodeButton, node, kSource);
  if (isMemberName(name, "ccbUpperNode_")) return bindMember(m_upperNode, node, kSource);
  if (isMemberName(name, "ccbDownNode_")) return bindMember(m_downNode, node, kSource);
  if (isMemberName(name, "ccbCardLabel_")) return bindMember(m_cardLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteAttributeIcon_")) return bindMember(m_attributeIcon, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeCardBeloved_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbLabelRarity_")) return bindMember(m_labelRarity, node, kSource);
  if (isMemberName(name, "ccbPartnerSprite_")) return bindMember(m_partnerSprite, node, kSource);
  return false;
}

void CCBPartsMypageCardContainer::onEnter() {
  CCNode::onEnter();
  // onEnter runs on each entry into a scene, and m_entered is not reset, so everything below
  // happens on the first entry alone. A second pass would move the upper and lower nodes another
  // 32 units apart from their places.
  if (m_entered) return;
  m_entered = true;
  if (ScreenConst::isTallScreen()) {
    moveY(m_upperNode.get(), kTallShift);
    moveY(m_downNode.get(), -kTallShift);
  }
  if (m_gauge) m_gauge->setLabePositionType(CCBPartsGaugeCardBeloved::kLabelPositionBeside);
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCTextureCache::sharedTextureCache()->addImage(kPreloadedImage);
  if (m_delegate) m_delegate->loadedCardTexture();
}

// Can be called again for another card: each bound node is rewritten, and the voice button,
// attribute icon, partner mark and episode button are also shown or hidden anew, so no state of
// the former card carries over. Nodes the layout did not bind are skipped.
void CCBPartsMypageCardContainer::setCardInfo(const std::string& userCardId) {
  Data::CardDataWork cards;
  const Data::CompleteCardData card = cards.getCardDataOfComplete(userCardId.c_str());
  if (m_labelRarity) {
    m_labelRarity->setString(RarityUtil::getRarityString(card.mCardEvolution.rarityType).c_str());
    m_labelRarity->setColor(RarityUtil::getRarityColorFrom(card.mCardEvolution.rarityType));
  }
  const bool hasChatVoice =
      !MyPageManager::sharedManager()->getMyPageTopWork()->getCharaVoicePathListChat(userCardId).empty();
  if (m_voiceButton) m_voiceButton->setVisible(hasChatVoice);
  if (m_gauge) {
    const auto now = static_cast<unsigned int>(card.iUserCard.cardBelovedPoint);
    const auto max = static_cast<unsigned int>(card.iUserCard.maxCardBelovedPoint);
    m_gauge->setPoint(now, max, max);
  }
  if (m_attributeIcon) {
    const std::string icon = CharacterAttributeUtil::getAttributeIconPath(card.mCard.attribute);
    // The icon is visible only if the lookup reports success, so an attribute without a picture
    // does not leave the previous card's icon on view.
    m_attributeIcon->setVisible(Zorvik::CCB::Parts::showLookedUpImage(m_attributeIcon.get(), icon.c_str()));
  }
  if (m_partnerSprite) m_partnerSprite->setVisible(isPartner(userCardId));
  if (m_cardLabel) m_cardLabel->setString(card.mCardEvolution.name);
  MCardEpisodeNovel episode;
  // The lookup takes the limit break count as well as the card id, so the episode button can
  // differ between two copies of one card. Only the result counts here; the filled record is
  // dropped.
  const bool hasEpisode = cards.getMCardEpisodeNovel(&episode, card.iUserCard.cardId, card.iUserCard.limitBreakCount);
  if (m_episodeButton) m_episodeButton->setVisible(hasEpisode);
}

void CCBPartsMypageCardContainer::play(const char* timeline) {
  // A timeline the layout lacks is skipped silently. No completion follows in that case, so
  // m_buttonsVisible keeps its value.
  if (m_animationManager && m_animationManager->hasSequenceNamed(timeline)) {
    m_animationManager->runAnimationsForSequenceNamed(timeline);
  }
}

// The spelling counts: capital "In" and small "out" are compared exactly in
// completedAnimationSequenceNamed.
void CCBPartsMypageCardContainer::runAnimation(bool out) { play(out ? "out" : "In"); }

// The delegate hears the coming state at once, while the flag follows when the timeline ends. With
// the buttons visible, "buttonOut" starts and the delegate gets false, yet isCardContainerVisible
// still answers true until "buttonOut" completes.
void CCBPartsMypageCardContainer::toggleContainerVisible() {
  play(m_buttonsVisible ? "buttonOut" : "buttonIn");
  if (m_delegate) m_delegate->toggleCardContainer(!m_buttonsVisible);
}

void CCBPartsMypageCardContainer::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, "In") == 0) {
    if (m_delegate) m_delegate->endAnimationCallbackMypageContainer(false);
  } else if (std::strcmp(name, "out") == 0) {
    if (m_delegate) m_delegate->endAnimationCallbackMypageContainer(true);
  } else if (std::strcmp(name, "buttonIn") == 0) {
    m_buttonsVisible = true;
  } else if (std::strcmp(name, "buttonOut") == 0) {
    m_buttonsVisible = false;
  }
}

void CCBPartsMypageCardContainer::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // The tags come from the layout and have to agree with the kTag constants; a button with any
  // other tag is ignored.
  switch (node->getTag()) {
    case kTagToggle: toggleContainerVisible(); return;
    case kTagVoice:
      if (m_delegate) m_delegate->pressedPlayVoice();
      return;
    case kTagEpisode:
      if (m_delegate) m_delegate->pressedEpisode();
      return;
    case kTagDetail:
      // Detail and album share one callback and are told apart by the scene number: tag 400 sends
      // 2300, tag 500 sends 3001.
      if (m_delegate) m_delegate->pressedCardContainerChangeScene(kSceneCardDetail);
      return;
    case kTagAlbum:
      if (m_delegate) m_delegate->pressedCardContainerChangeScene(kSceneAlbumDetail);
      return;
    default: return;
  }
}
