// @file The full-size card art.
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/core/movie/CCManaSpriteBatchNode.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows the picture of one card and can lay a looping movie over it. The player-card calls turn
// their row into a card id and limit-break count and join the master-card path, which ends in
// showEvolution. These paths use the sprite made in init without a check, so init has to succeed
// first. The movie is independent of the card: showing another card leaves it running.
constexpr int kManaZ = 1;
}  // namespace

CCBPartsCardFull::~CCBPartsCardFull() { m_delegate = nullptr; }

CCBPartsCardFull* CCBPartsCardFull::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCardFull>(parent, reader);
}

CCBPartsCardFull* CCBPartsCardFull::createFromCCB() {
  return dynamic_cast<CCBPartsCardFull*>(Util::loadCustomParts("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader()));
}

CCBPartsCardFull* CCBPartsCardFull::createUtil(const Data::DetailCardData* card, const CCPoint& position, float scale,
                                               bool flag) {
  CCBPartsCardFull* full = createFromCCB();
  // Falls back to a bare part when the layout gives none, so null comes back only if both ways
  // fail.
  if (!full) full = create(nullptr, nullptr);
  if (!full) return nullptr;
  full->setPosition(position);
  full->setScale(scale);
  // Done before the card is created, so that showEvolution already finds variant 1 remembered.
  if (flag) full->setVisibleType(1, true);
  // The limit-break count serves as the evolution step. With a null record the part is still
  // returned, placed and scaled but without a picture.
  if (card) full->createCardWithCardIdToDetailCardData(card->mCardEvolution.cardId, card->mCardEvolution.limitBreakCount, 0, 0);
  return full;
}

bool CCBPartsCardFull::init() {
  if (!CCNode::init()) return false;
  m_cardSprite = CCSprite::create();
  addChild(m_cardSprite, 0);
  return true;
}

void CCBPartsCardFull::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsCardFull::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCardFull::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
bool CCBPartsCardFull::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }

void CCBPartsCardFull::showEvolution(const MCardEvolution& evolution) {
  m_cardId = evolution.cardId;
  const bool shown = showLookedUpImage(m_cardSprite, evolution.cardImagePath);
  // Empty when the picture was not found, while m_cardId still names the card.
  m_imageName = shown ? evolution.cardImagePath : "";
  m_cardSprite->setVisible(shown);
  const CCSize& size = getContentSize();
  m_cardSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
  // -1 means nothing is remembered. After setVisibleType(2, true) and then setVisibleType(0,
  // false) the variant is 0, and the next card shown brings back 2.
  if (m_rememberedType >= 0) m_visibleType = m_rememberedType;
}

void CCBPartsCardFull::createCardWithCardIdToDetailCardData(int cardId, int evolutionStep, int /*spare1*/,
                                                            int /*spare2*/) {
  MCardEvolution evolution;
  // Without a row the old picture is hidden, so it cannot pass for the requested card, whose id is
  // kept all the same.
  if (!Data::CardDataWork().getMCardEvolution(&evolution, cardId, evolutionStep)) {
    m_cardId = cardId;
    m_imageName.clear();
    m_cardSprite->setVisible(false);
    return;
  }
  showEvolution(evolution);
}

void CCBPartsCardFull::createCardWithUserCardIdToDetailCardData(const char* userCardId) {
  IUserCard card;
  // An unknown player card changes nothing: the card shown before stays, unlike a missing
  // evolution row, which hides it.
  if (!Data::CardDataWork().getIUserCard(&card, userCardId)) return;
  createCardWithCardIdToDetailCardData(card.cardId, card.limitBreakCount, 0, 0);
}

void CCBPartsCardFull::createCardWithUserCardIdToDetailCardDataMypage(const char* userCardId) {
  createCardWithUserCardIdToDetailCardData(userCardId);
}

void CCBPartsCardFull::setVisibleType(int type, bool remember) {
  m_visibleType = type;
  if (remember) m_rememberedType = type;
}

void CCBPartsCardFull::createManaSprite(const char* path) {
  // Removing first means there is at most one movie, and it lets a null or empty path serve as
  // plain removal.
  removeManaSprite();
  if (!path || !*path) return;
  m_mana = CCManaSpriteBatchNode::create(path);
  if (!m_mana) return;
  m_mana->setLoop(true);
  const CCSize& size = getContentSize();
  m_mana->setPosition(CCPoint(size.width / 2, size.height / 2));
  // Above the card sprite, which init adds at 0.
  addChild(m_mana, kManaZ);
  m_mana->start();
}

void CCBPartsCardFull::removeManaSprite() {
  if (!m_mana) return;
  m_mana->stop();
  // The parent may hold the last reference, so the movie is stopped before this and the pointer
  // cleared right after.
  m_mana->removeFromParent();
  m_mana = nullptr;
}
