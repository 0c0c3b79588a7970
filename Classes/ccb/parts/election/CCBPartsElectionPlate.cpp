// @file The podium's name plate.
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"

#include <cstdio>

#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/election/CCBPartsElectionHeart.h"
#include "Classes/ccb/parts/election/ElectionListRules.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one ranked student on a plate and passes presses on the plate and on its heart to two
// separate callbacks. The static functions turn ranks into image names, while setRankPlate and
// setCharacterData apply them to the nodes bound from the layout. Both of these write the plate
// image, so the later call wins. The heart is a part of its own, loaded on first need and then
// kept and reused.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionPlate";

}  // namespace

const char* CCBPartsElectionPlate::plateImage(int rank) {
  switch (rank) {
    case 1: return "ui_sousenkyo_nameplate_gold_001.png";
    case 2: return "ui_sousenkyo_nameplate_silver_001.png";
    case 3: return "ui_sousenkyo_nameplate_bronze_001.png";
    // Also taken for rank 0, which setCharacterData passes on purpose to get the neutral plate
    // while ranks are hidden.
    default: return "ui_sousenkyo_nameplate_white_001.png";
  }
}

const char* CCBPartsElectionPlate::badgeImage(int rank, int beforeRank) {
  // The order must match the values of getChangerank, which is used directly as the index: 0 stay,
  // 1 up, 2 down.
  static const char* const kBadges[] = {
    "ui_sousenkyo_badge_ranking_stay_001.png",
    "ui_sousenkyo_badge_ranking_up_001.png",
    "ui_sousenkyo_badge_ranking_down_001.png",
  };
  return kBadges[ElectionListRules::getChangerank(rank, beforeRank)];
}

std::string CCBPartsElectionPlate::heartImage(int rank, bool resultAnnounced) {
  // An empty name means that the rank has no heart, and setRankPlate hides the heart on it. Rank 2
  // gives the vote image before the result and "ui_sousenkyo_btn_ranking_002.png" after it.
  if (rank < 1 || rank > kHeartRanks) return std::string();
  if (!resultAnnounced) return kHeartBeforeResult;
  char name[64];
  std::snprintf(name, sizeof name, kHeartResultFormat, rank);
  return name;
}

CCBPartsElectionPlate::~CCBPartsElectionPlate() = default;

CCBPartsElectionPlate* CCBPartsElectionPlate::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionPlate>(parent, reader);
}

CCBPartsElectionPlate* CCBPartsElectionPlate::createFromCCB() {
  return dynamic_cast<CCBPartsElectionPlate*>(
      Util::loadCustomParts("CCBPartsElectionPlate", CCBPartsElectionPlateBuilderLoader::loader()));
}

bool CCBPartsElectionPlate::init() { return CCNode::init(); }
void CCBPartsElectionPlate::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsElectionPlate::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsElectionPlate::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsElectionPlate::pressed);
  return nullptr;
}

bool CCBPartsElectionPlate::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpritePlate_")) return bindMember(m_spritePlate, node, kSource);
  if (isMemberName(name, "ccbSpriteBadge_")) return bindMember(m_spriteBadge, node, kSource);
  if (isMemberName(name, "ccbLabelVote_")) return bindMember(m_labelVote, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbButtonPlate_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNodeHeart_")) return bindMember(m_nodeHeart, node, kSource);
  return false;
}

// Loads the heart at most once. If the layout cannot be read m_heart stays null, and a later call
// tries again.
void CCBPartsElectionPlate::ensureHeart() {
  if (m_heart || !m_nodeHeart) return;
  m_heart.reset(CCBPartsElectionHeart::createFromCCB());
  if (!m_heart) return;
  // The heart reports to the plate, which looks up onPressedHeart at the moment of the press, so
  // the owner may set or replace that callback after the heart exists.
  m_heart->onPressed = [this] { pressedHeart(); };
  m_nodeHeart->addChild(m_heart.get());
}

void CCBPartsElectionPlate::setRankPlate(int rank) {
  m_plateImage = plateImage(rank);
  if (m_spritePlate) Zorvik::CCB::Parts::showLookedUpImage(m_spritePlate.get(), m_plateImage.c_str());
  const std::string heart = heartImage(rank, ElectionCommon::isResult());
  if (heart.empty()) {
    setHeartVisible(false);
    return;
  }
  // The heart has to exist before its image can be set. It is made visible here whatever the
  // caller showed before, so a caller that wants it hidden must call setHeartVisible(false)
  // afterwards.
  ensureHeart();
  if (m_heart) m_heart->setButtonImage(heart);
  setHeartVisible(true);
}

void CCBPartsElectionPlate::setCharacterData(int rank, const Work::CharacterRanking& ranking, bool showRank) {
  // With hidden ranks this replaces a medal plate set by setRankPlate. Calling the two in the
  // opposite order would bring the medal back and give the rank away.
  m_plateImage = showRank ? plateImage(rank) : plateImage(0);
  if (m_spritePlate) Zorvik::CCB::Parts::showLookedUpImage(m_spritePlate.get(), m_plateImage.c_str());
  // The badge compares the rank passed in, not ranking.rank, with the rank before. The name is
  // stored even while the sprite is hidden.
  m_badgeImage = badgeImage(rank, ranking.beforeRank);
  if (m_spriteBadge) {
    Zorvik::CCB::Parts::showLookedUpImage(m_spriteBadge.get(), m_badgeImage.c_str());
    m_spriteBadge->setVisible(showRank && !ElectionCommon::isResult());
  }
  if (m_labelVote) {
    char text[64];
    std::snprintf(text, sizeof text, kVoteFormat, ranking.point);
    m_labelVote->setString(text);
  }
  MCharacter character;
  const bool found = Data::CharacterDataWork().getMCharacter(&character, ranking.characterId);
  // A student missing from the master data gets an empty name, so the text of the previous student
  // does not remain.
  if (m_labelName) m_labelName->setString(found ? character.name : "");
}

void CCBPartsElectionPlate::setHeartVisible(bool visible) {
  if (m_heart) m_heart->setVisible(visible);
}

void CCBPartsElectionPlate::setVoteLabelVisible(bool visible) {
  if (m_labelVote) m_labelVote->setVisible(visible);
}

// Plate and heart are switched together, because both lead to the same kind of action and one left
// active could still be pressed.
void CCBPartsElectionPlate::setEnabled(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
  if (m_heart) m_heart->setEnabled(enabled);
}

void CCBPartsElectionPlate::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (onPressed) onPressed();
}

void CCBPartsElectionPlate::pressedHeart() {
  if (onPressedHeart) onPressedHeart();
}
