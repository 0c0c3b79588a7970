// @file The long-login info screen's featured card panel.
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampPickup.h"

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/RarityUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a panel with one card's picture, belt, name, voice, values and battle skill. The layout
// read registers the nested card part's loader and binds the nodes, and setContent() then looks
// the card up by id and evolution step. The card part is given the ids and draws by itself, while
// the labels are filled from a separately read data record. Nodes the layout does not bind are
// skipped one by one.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampPickup";

// Lets the callers pass labels the layout may not have bound.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// The skill's name and its effects' texts (the effect rows carry their text as their name).
void showSkill(CCLabelTTF* nameLabel, CCLabelTTF* textLabel, const Data::CompleteCardData& card) {
  // Skill id 0 stands for a card without a battle skill; both labels then show the same notice.
  if (card.mCardBattleSkill.cardBattleSkillId == 0) {
    setText(nameLabel, CCBPartsLongLoginStampPickup::kNoSkill);
    setText(textLabel, CCBPartsLongLoginStampPickup::kNoSkill);
    return;
  }
  setText(nameLabel, card.mCardBattleSkill.name);
  std::string text = card.mCardBattleSkillEffect1.name;
  // The second effect is optional, with id 0 for none, and goes on a line of its own. The length
  // limit applies to the joined text, not to each effect.
  if (card.mCardBattleSkill.cardBattleSkillEffect2Id != 0) text += std::string("\n") + card.mCardBattleSkillEffect2.name;
  setText(textLabel, CCBPartsLongLoginStampPickup::cutOnCharacter(text, CCBPartsLongLoginStampPickup::kSkillTextBytes));
}

}  // namespace

CCBPartsLongLoginStampPickup* CCBPartsLongLoginStampPickup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsLongLoginStampPickup>(parent, reader);
}

CCBPartsLongLoginStampPickup* CCBPartsLongLoginStampPickup::createFromCCB() {
  return dynamic_cast<CCBPartsLongLoginStampPickup*>(
      Util::loadCustomParts(kLayout, CCBPartsLongLoginStampPickupBuilderLoader::loader()));
}

const char* CCBPartsLongLoginStampPickup::beltImage(int attribute) {
  switch (attribute) {
    case 1: return "ui_gacha_pickup_belt_rose.png";
    case 2: return "ui_gacha_pickup_belt_lily.png";
    case 3: return "ui_gacha_pickup_belt_sunflower.png";
    // An empty string rather than null, because setContent() reads the first byte.
    default: return "";
  }
}

std::string CCBPartsLongLoginStampPickup::cutOnCharacter(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // The text is longer than the limit here, so text[end] exists. With three-byte kana and a limit
  // of 511, byte 511 is the second byte of the 171st character; the loop steps back to 510 and 170
  // whole characters remain.
  size_t end = bytes;
  // Step back over continuation bytes so that the cut falls before a character's first byte.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void CCBPartsLongLoginStampPickup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout names the nested card by this class name, and m_cardFull needs a node of that type.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
}

bool CCBPartsLongLoginStampPickup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbAttributeBelt")) return bindMember(m_attributeBelt, node, kSource);
  if (isMemberName(name, "ccbPartsCardFull")) return bindMember(m_cardFull, node, kSource);
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelCv")) return bindMember(m_labelCv, node, kSource);
  if (isMemberName(name, "ccbLabelRank")) return bindMember(m_labelRank, node, kSource);
  if (isMemberName(name, "ccbLabelMaxAtk")) return bindMember(m_labelMaxAtk, node, kSource);
  if (isMemberName(name, "ccbLabelMaxDef")) return bindMember(m_labelMaxDef, node, kSource);
  if (isMemberName(name, "ccbLabelCost")) return bindMember(m_labelCost, node, kSource);
  if (isMemberName(name, "ccbLabelSkillName")) return bindMember(m_labelSkillName, node, kSource);
  if (isMemberName(name, "ccbLabelSkillInfo")) return bindMember(m_labelSkillInfo, node, kSource);
  return false;
}

void CCBPartsLongLoginStampPickup::setContent(int cardId, int evolutionStep) {
  if (m_cardFull) {
    m_cardFull->createCardWithCardIdToDetailCardData(cardId, evolutionStep, 0, 0);
    m_cardFull->setVisibleType(0, true);
  }
  // The evolution step matters here as well: the name below is taken from the evolution row, while
  // cost and maximum values come from the card row.
  const Data::CompleteCardData card = Data::CardDataWork().getCardDataOfComplete(cardId, evolutionStep);
  const char* belt = beltImage(card.mCard.attribute);
  // For an attribute without a belt, or a texture that cannot be had, the belt keeps the picture
  // it already has.
  if (m_attributeBelt && belt[0] != '\0') {
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(belt, true)) {
      setWholeTexture(m_attributeBelt.get(), texture);
    }
  }
  setText(m_labelName.get(), card.mCardEvolution.name);
  MCharacter character;
  // When no character is found the voice label keeps its present text, so no bare "CV:" appears.
  if (Data::CharacterDataWork().getMCharacter(&character, card.mCard.characterId)) {
    setText(m_labelCv.get(), std::string("CV:") + character.voiceActorName);
  }
  setText(m_labelRank.get(), RarityUtil::getRarityString(card.mCardRarity));
  setText(m_labelCost.get(), std::to_string(card.mCard.cost));
  setText(m_labelMaxAtk.get(), std::to_string(card.mCard.maxOffense));
  setText(m_labelMaxDef.get(), std::to_string(card.mCard.maxDefense));
  showSkill(m_labelSkillName.get(), m_labelSkillInfo.get(), card);
}
