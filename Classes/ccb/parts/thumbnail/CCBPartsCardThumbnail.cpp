// @file The card art of a tile.
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Composes a card picture from stacked child sprites, with the special mark and the number sharing
// the top layer. Both ways of setting a card end in showCard, which looks up the evolution stage
// and then sets art, frame, mark and number; a missing stage falls back to the placeholder of
// removeCard. The sprites exist only after init, and the drawing methods use them unchecked.
// Positions come from the content size at the time of each call, so a later resize moves nothing
// until the parts are shown again.
constexpr int kZArt = 0;
constexpr int kZFrame = 1;
constexpr int kZBurst = 2;
constexpr int kZMarks = 3;
constexpr float kBurstBlinkSeconds = 0.5f;

const char* attributeWord(int attribute) {
  switch (attribute) {
    case 1: return "rose";
    case 2: return "lily";
    case 3: return "sun";
    default: return nullptr;
  }
}

// By rarity ÷ 10: N, R, SR, SSR, LG.
const char* rarityWord(int rarityType) {
  static const char* const kWords[] = { "n", "r", "sr", "ssr", "lg" };
  // Division truncates toward zero, so -5 still gets index 0 and "n"; frameImageName turns such
  // values down by their negative step.
  const int index = rarityType / 10;
  return index >= 0 && index < 5 ? kWords[index] : nullptr;
}

CCSprite* makeSprite(CCNode* parent, int z) {
  CCSprite* sprite = CCSprite::create();
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace

CCBPartsCardThumbnail* CCBPartsCardThumbnail::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCardThumbnail>(parent, reader);
}

CCBPartsCardThumbnail* CCBPartsCardThumbnail::create() { return create(nullptr, nullptr); }

bool CCBPartsCardThumbnail::init() {
  if (!CCNode::init()) return false;
  m_art = makeSprite(this, kZArt);
  m_frame = makeSprite(this, kZFrame);
  m_kizunaBurst = makeSprite(this, kZBurst);
  m_special = makeSprite(this, kZMarks);
  m_belovedNumber = makeSprite(this, kZMarks);
  m_kizunaBurst->setVisible(false);
  m_special->setVisible(false);
  m_belovedNumber->setVisible(false);
  return true;
}

void CCBPartsCardThumbnail::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

std::string CCBPartsCardThumbnail::frameImageName(int attribute, int rarityType) {
  const char* attributeName = attributeWord(attribute);
  const char* rarityName = rarityWord(rarityType);
  const int step = rarityType % 10;
  // Attribute 2 with rarity 32 splits into "lily", "ssr" and step 2, giving
  // "card_thumb_flame_lily_ssr2.png"; rarity 30 has step 0 and gives no name.
  if (!attributeName || !rarityName || (step != 1 && step != 2)) return "";
  return std::string("card_thumb_flame_") + attributeName + "_" + rarityName + std::to_string(step) + ".png";
}

int CCBPartsCardThumbnail::belovedBreakCount(const MCard& card, int maxBelovedPoint) {
  // The first test also keeps the division below from dividing by zero. A started step does not
  // count: an initial limit of 100, 50 per break and a limit of 230 give 130 / 50 = 2.
  if (card.convergeAddMaxCardBelovedPoint <= 0 || maxBelovedPoint <= card.initialMaxCardBelovedPoint) return 0;
  return (maxBelovedPoint - card.initialMaxCardBelovedPoint) / card.convergeAddMaxCardBelovedPoint;
}

void CCBPartsCardThumbnail::centre(CCSprite* sprite) const {
  const CCSize& size = getContentSize();
  sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
}

void CCBPartsCardThumbnail::showArt(const char* name) {
  // A failed lookup hides the sprite and clears the stored name, and getImageSize then reports
  // zero.
  m_hasArt = showLookedUpImage(m_art, name);
  m_artImage = m_hasArt ? name : "";
  m_art->setVisible(m_hasArt);
  centre(m_art);
}

void CCBPartsCardThumbnail::showCard(int cardId, int limitBreakCount, int maxBelovedPoint) {
  m_cardId = cardId;
  m_characterImagePath.clear();
  Data::CardDataWork cards;
  MCard card;
  // The master card and its stage are looked up separately: a stage without a master card still
  // shows its art, but no frame, mark or number.
  const bool known = cards.getMCard(&card, cardId);
  MCardEvolution evolution;
  if (!cards.getMCardEvolution(&evolution, cardId, limitBreakCount)) {
    removeCard();
    // removeCard has set the id to 0, so it is stored again; getCardId keeps naming the requested
    // card while the placeholder shows.
    m_cardId = cardId;
    return;
  }
  // From here on the burst frame keeps its state; only the fallback above switches it off.
  showArt(evolution.iconImagePath);
  if (known) {
    showFrame(card.attribute, evolution.rarityType);
  } else {
    m_frameImage.clear();
    m_frame->setVisible(false);
  }
  // A config value of 1 hides the mark even on cards of the special type.
  const bool specialShown = known && card.cardType == kSpecialCardType &&
                            Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::DISENABLE_NATIVE_SPECIAL_MARK) != 1;
  if (specialShown) showLookedUpImage(m_special, kSpecialMarkImage);
  m_special->setVisible(specialShown);
  centre(m_special);
  setBelovedPoint(known ? belovedBreakCount(card, maxBelovedPoint) : 0);
}

void CCBPartsCardThumbnail::createCardWithCardIdToDetailCardData(int cardId, int limitBreakCount, int /*spare*/,
                                                                 int maxBelovedPoint) {
  showCard(cardId, limitBreakCount, maxBelovedPoint);
}

void CCBPartsCardThumbnail::createCardWithUserCardIdToDetailCardData(const char* userCardId) {
  IUserCard card;
  if (!Data::CardDataWork().getIUserCard(&card, userCardId)) return;
  showCard(card.cardId, card.limitBreakCount, card.maxCardBelovedPoint);
}

void CCBPartsCardThumbnail::setKizunaBurst(bool on) {
  // Stopping first keeps repeated calls with true from piling up endless blink actions on the
  // sprite.
  m_kizunaBurst->stopAllActions();
  m_kizunaBurst->setVisible(on);
  if (!on) return;
  showLookedUpImage(m_kizunaBurst, kKizunaBurstImage);
  centre(m_kizunaBurst);
  // A stopped fade can leave the sprite half transparent, so each blink starts from full opacity;
  // one cycle takes a second, half of it down to 64 and half back.
  m_kizunaBurst->setOpacity(255);
  m_kizunaBurst->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
      CCFadeTo::create(kBurstBlinkSeconds, 64), CCFadeTo::create(kBurstBlinkSeconds, 255))));
}

void CCBPartsCardThumbnail::setBelovedPoint(int breakCount) {
  if (breakCount < 1) {
    m_belovedImage.clear();
    m_belovedNumber->setVisible(false);
    return;
  }
  char name[64];
  // The literal 0 precedes a two-digit field: 3 ends in "_003.png" and 12 in "_012.png".
  std::snprintf(name, sizeof name, "ui_common_shinaidotoppa_s_number_0%02u.png", static_cast<unsigned>(breakCount));
  m_belovedImage = name;
  showLookedUpImage(m_belovedNumber, name);
  const CCSize& size = getContentSize();
  m_belovedNumber->setPosition(CCPoint(size.width * 0.8f, size.height * 0.2f));
  m_belovedNumber->setVisible(true);
}

void CCBPartsCardThumbnail::setFrameVisible(bool visible) { m_frame->setVisible(visible); }

void CCBPartsCardThumbnail::showFrame(int attribute, int rarityType) {
  m_frameImage = frameImageName(attribute, rarityType);
  const bool framed = !m_frameImage.empty() && showLookedUpImage(m_frame, m_frameImage.c_str());
  m_frame->setVisible(framed);
  centre(m_frame);
}

void CCBPartsCardThumbnail::removeCard() {
  m_cardId = 0;
  showArt(kDummyImage);
  m_frameImage.clear();
  m_frame->setVisible(false);
  m_special->setVisible(false);
  setKizunaBurst(false);
  setBelovedPoint(0);
}

void CCBPartsCardThumbnail::setCharacterImageTexture(const char* path) {
  // Has to come before showArt, since it puts the placeholder into the same art sprite. It also
  // clears the card id, frame, mark, number and burst of an earlier card.
  removeCard();
  showArt(path);
  m_characterImagePath = path ? path : "";
}

CCSize CCBPartsCardThumbnail::getImageSize() const { return m_hasArt ? m_art->getContentSize() : CCSizeZero; }

void CCBPartsCardThumbnail::setColor(const ccColor3B& color) {
  m_art->setColor(color);
  m_frame->setColor(color);
}
