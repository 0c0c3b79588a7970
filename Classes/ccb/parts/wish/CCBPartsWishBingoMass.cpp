// @file One cell of the full bingo sheet.
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMass.h"

#include <string>

#include "Classes/ccb/parts/wish/WishBingoProgress.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/RewardUtil.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns one master row into a visible bingo cell. The layout reader binds the nodes by name and
// supplies the animation manager; setBingoMass then resets what an earlier row left and takes one
// of two paths. A free row gets fixed art and the cleared loop, while a task row is followed
// through its clear condition to a background, a text and, for challenge and material tasks, a
// picture. Progress text is written separately by setProgress, so it has to follow setBingoMass.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishBingoMass";
constexpr int kRewardConsumeItem = 1;

struct KindLook {
  const char* background;
  const char* text;
};

// The background and the task text of a task kind; null for an unknown kind.
const KindLook* lookOf(int kind) {
  // Indexed by kind - 1, so kind 3 reads kLooks[2], the third entry. Static storage keeps the
  // returned pointer valid after the call.
  static const KindLook kLooks[] = {
      { "ui_wish_event_wishsheet_cell_pvp.png", "ライバル生徒\nに勝利する" },
      { "ui_wish_event_wishsheet_cell_pvp.png", "ライバル生徒\nと戦う" },
      { "ui_wish_event_wishsheet_cell_challenge_01.png", "これを作る" },
      { "ui_wish_event_wishsheet_cell_material_01.png", "この素材を\n集める" },
      { "ui_wish_event_wishsheet_cell_treasure.png", "宝箱を開く" },
  };
  // This bound and the table must grow together; kind 0 or 6 returns null here and does not reach
  // the array.
  if (kind < 1 || kind > 5) return nullptr;
  return &kLooks[kind - 1];
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsWishBingoMass* CCBPartsWishBingoMass::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishBingoMass>(parent, reader);
}

CCBPartsWishBingoMass::~CCBPartsWishBingoMass() {
  // Detaches only while this cell is still the delegate, so a delegate set later by another object
  // stays in place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishBingoMass::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsWishBingoMass::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMass_")) return bindMember(m_mass, node, kSource);
  if (isMemberName(name, "ccbLabelCondition_")) return bindMember(m_conditionLabel, node, kSource);
  if (isMemberName(name, "ccbLabelProgress_")) return bindMember(m_progressLabel, node, kSource);
  if (isMemberName(name, "ccbNodeClear_")) return bindMember(m_clearNode, node, kSource);
  if (isMemberName(name, "ccbSpriteStar_")) return bindMember(m_star, node, kSource);
  if (isMemberName(name, "ccbSpriteItemIcon_")) return bindMember(m_itemIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteClearStamp_")) return bindMember(m_clearStamp, node, kSource);
  return false;
}

void CCBPartsWishBingoMass::setBingoMass(const MWishBingoMass& row, int eventId) {
  m_row = row;
  // Star and picture start hidden because the later steps only turn them on; otherwise a cell
  // reused for another task would keep showing the old ones.
  show(m_star.get(), false);
  show(m_itemIcon.get(), false);
  // Undoes the hiding done by setFreeMass if this cell showed a free row before.
  show(m_conditionLabel.get(), true);
  show(m_progressLabel.get(), true);
  // Free rows stop here, so no condition, challenge or item row is looked up for them.
  if (row.defaultClearFlg) {
    setFreeMass();
    return;
  }
  Data::WishDataWork wish;
  // Emptied first so that a failed lookup does not leave the previous task's condition in use.
  m_condition = MWishBingoMassClearCondition {};
  if (!wish.getMWishBingoMassClearCondition(row.clearConditionId, &m_condition)) {
    CCLog("Assert failed: clearConditionIdが無い %d", row.clearConditionId);
  }
  const KindLook* look = lookOf(m_condition.bingoChallengeType);
  if (!look) CCLog("Assert failed: ビンゴ課題タイプが不正 %d", m_condition.bingoChallengeType);
  if (look && m_conditionLabel) m_conditionLabel->setString(look->text);
  // The meaning of targetValue depends on the kind: here it is a challenge id, whose row gives the
  // rarity and leads to the group holding the picture; for a material task it is an item id.
  if (m_condition.bingoChallengeType == WishBingoProgress::kKindChallenge) {
    MWishChallenge challenge {};
    if (!wish.getMWishChallenge(eventId, m_condition.targetValue, &challenge)) {
      CCLog("Assert failed: targetValueが不正 %d", m_condition.targetValue);
    }
    MWishChallengeGroup group {};
    if (!wish.getMWishChallengeGroup(eventId, challenge.challengeGroupId, &group)) {
      CCLog("Assert failed: challengeGroupIdが不正 %d", challenge.challengeGroupId);
    }
    setChallenge(challenge.wishChallengeRarityType, group.imagePath);
  }
  if (m_condition.bingoChallengeType == WishBingoProgress::kKindMaterial) setMaterial(m_condition.targetValue);
  // Needed for every task row, because setFreeMass may have put the free stamp on this same
  // sprite.
  WishPartsSupport::setTexture(m_clearStamp.get(), "ui_wish_event_clear_01.png");
  if (look) WishPartsSupport::setTexture(m_mass.get(), look->background);
}

// A free cell looks cleared from the start: it runs the cleared loop here rather than waiting for
// a server result.
void CCBPartsWishBingoMass::setFreeMass() {
  WishPartsSupport::setTexture(m_clearStamp.get(), "ui_wish_event_free_01.png");
  WishPartsSupport::setTexture(m_mass.get(), "ui_wish_event_wishsheet_cell_free.png");
  show(m_itemIcon.get(), false);
  show(m_conditionLabel.get(), false);
  show(m_progressLabel.get(), false);
  clearedBingoMass();
}

void CCBPartsWishBingoMass::setMaterial(int itemId) {
  WishPartsSupport::setTexture(m_itemIcon.get(), RewardUtil::getRewardItem(kRewardConsumeItem, itemId, 0).thumbnailPath);
  show(m_itemIcon.get(), true);
}

void CCBPartsWishBingoMass::setChallenge(int rarity, const char* imagePath) {
  // Rarity 3 gives "ui_wish_event_create_star_03.png"; the zero is fixed text, so the pattern fits
  // one-digit rarities.
  WishPartsSupport::setTexture(m_star.get(), "ui_wish_event_create_star_0" + std::to_string(rarity) + ".png");
  WishPartsSupport::setTexture(m_itemIcon.get(), imagePath ? imagePath : "");
  show(m_star.get(), true);
  show(m_itemIcon.get(), true);
}

void CCBPartsWishBingoMass::setProgress(int value, int target) {
  if (m_progressLabel) m_progressLabel->setString(WishBingoProgress::text(value, target).c_str());
}

void CCBPartsWishBingoMass::playAnimation(const char* name) { WishPartsSupport::runTimeline(m_animationManager, name); }
