// @file The compact card detail.
#include "Classes/ccb/parts/card/CCBPartsCardDetailSmall.h"

#include "Classes/Work/CardWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/card/CCBPartsCardDetailSmallDelegate.h"
#include "Classes/ccb/parts/card/CCBPartsCardSkillDetail.h"
#include "Classes/ccb/parts/card/CardDetailLook.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using L = CardDetailLook;

namespace {

// Fills a compact card view from one held user-card record, m_card. The layout reader first binds
// labels, sprites and nested parts by name; the caller then sets the card by user id or as a
// branch form, and onEnter fills the page from that record plus master data. The support section
// is filled last because it needs the joined card built in setCardData. After that the lock state
// is read back from the lock sprite, and a lock tap goes out through m_protectWork and returns
// through one of three callbacks, which free the button again.
const char* const kSource = "Classes/ccb/parts/card/CCBPartsCardDetailSmall";

// These names serve twice: onAssignCCBMemberVariable accepts a label when its name is listed here,
// and label() uses the same text as the map key. A name missing here is never bound as a label, so
// label() returns null for it.
const char* const kLabelMembers[] = {
  "ccbLabelRarity_", "ccbLabelName_", "ccbLabelLevel_", "ccbLabelCost_", "ccbLabelAtk1_", "ccbLabelAtk2_",
  "ccbLabelDef1_", "ccbLabelDef2_", "ccbLabelSkillLevel_", "ccbLabelSkillName_", "ccbLabelSupportSkillLevel_",
  "ccbLabelSupportSkillName_", "ccbLabelSupportSkillInfo_", "ccbLabelSupportSkillInfoEevee_", "ccbLabelSupportNotice_",
};
const char* const kSpriteMembers[] = {
  "ccbSpriteAttributeIcon_", "ccbProtectSprite_", "ccbSpriteWSkill_", "ccbSpriteBG_", "ccbSpriteSupportNotice_",
};

}  // namespace

// The bound members release themselves; the protect work goes with the part.
CCBPartsCardDetailSmall::~CCBPartsCardDetailSmall() = default;

// Runs as part of layout loading, with the reader that is building the parent.
CCBPartsCardDetailSmall* CCBPartsCardDetailSmall::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCardDetailSmall>(parent, reader);
}

// The cast also gives null when the root of the layout is some other node type.
CCBPartsCardDetailSmall* CCBPartsCardDetailSmall::createFromCCB() {
  return dynamic_cast<CCBPartsCardDetailSmall*>(
      Util::loadCustomParts(kLayout, CCBPartsCardDetailSmallBuilderLoader::loader()));
}

bool CCBPartsCardDetailSmall::init() { return CCNode::init(); }

// The layout nests these three custom classes, so their loaders have to be in the reader's library
// before it builds the child nodes. Without a reader or library nothing is registered.
void CCBPartsCardDetailSmall::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeCardBeloved", CCBPartsGaugeCardBelovedBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCardDetailSmall::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCardDetailSmall::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedProtect:")) return cccontrol_selector(&CCBPartsCardDetailSmall::pressedProtect);
  return nullptr;
}

// Labels and sprites are matched against the two tables and stored under the table's own string;
// the remaining members have a field each. Returning false tells the reader that this part does
// not own the name.
bool CCBPartsCardDetailSmall::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (const char* member : kLabelMembers) {
    if (isMemberName(name, member)) return bindMember(m_labels[member], node, kSource);
  }
  for (const char* member : kSpriteMembers) {
    if (isMemberName(name, member)) return bindMember(m_sprites[member], node, kSource);
  }
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeCardBeloved_")) return bindMember(m_belovedGauge, node, kSource);
  if (isMemberName(name, "ccbNodeSkillDetail_")) return bindMember(m_skillDetailHolder, node, kSource);
  if (isMemberName(name, "ccbProtectButton_")) return bindMember(m_protectButton, node, kSource);
  return false;
}

// Uses find rather than the index operator, so asking for an unbound member gives null and adds no
// empty entry. The map compares string contents, so any equal text finds the label.
CCLabelTTF* CCBPartsCardDetailSmall::label(const char* member) const {
  auto found = m_labels.find(member);
  return found == m_labels.end() ? nullptr : found->second.get();
}

CCSprite* CCBPartsCardDetailSmall::sprite(const char* member) const {
  auto found = m_sprites.find(member);
  return found == m_sprites.end() ? nullptr : found->second.get();
}

void CCBPartsCardDetailSmall::setUserCardId(const char* userCardId) {
  // A null id is logged as an empty string, since passing null to %s is undefined.
  if (!Data::CardDataWork().getIUserCard(&m_card, userCardId)) {
    engine::assertFailed(engine::formatLine("userCardIdが無い %s", userCardId ? userCardId : ""));
  }
}

// Builds a stand-alone record from master data, with no user card id. Both lookups must succeed
// before the first field is written, so a failed one leaves m_card as it was.
void CCBPartsCardDetailSmall::setEeveeCard(int cardId) {
  Data::CardDataWork work;
  MCardEvolution awakened;
  MCard master;
  if (!work.getMCardEvolution(&awakened, cardId, L::kAwakenedStep) || !work.getMCard(&master, cardId)) return;
  m_card.cardId = cardId;
  m_card.limitBreakCount = awakened.limitBreakCount;
  m_card.level = awakened.maxLevel;
  m_card.cost = master.cost;
  m_card.offense = master.maxOffense;
  m_card.defense = master.maxDefense;
  // Level 1 makes setCardData show the battle skill; 0 would select the "no skill" text.
  m_card.skillLevel = 1;
  m_card.maxCardBelovedPoint = master.initialMaxCardBelovedPoint;
}

// Works on bound members, so the layout has to be loaded first. Only the x position of the figures
// changes.
void CCBPartsCardDetailSmall::setEeveeSelectView() {
  L::showLookedUpBackground(sprite("ccbSpriteBG_"), kEeveeEvolutionPopupBG);
  for (const char* moved : { "ccbLabelLevel_", "ccbLabelAtk1_", "ccbLabelDef1_" }) {
    if (CCLabelTTF* figure = label(moved)) figure->setPositionX(kEeveeLabelX);
  }
  // Hiding the sprite also disarms pressedProtect, which ignores taps while the lock is invisible.
  L::setVisible(sprite("ccbProtectSprite_"), false);
  L::setVisible(m_protectButton.get(), false);
}

void CCBPartsCardDetailSmall::setProtectVisible(bool visible) { L::setVisible(sprite("ccbProtectSprite_"), visible); }

void CCBPartsCardDetailSmall::setProtect(int protect) { L::showProtect(sprite("ccbProtectSprite_"), protect); }

bool CCBPartsCardDetailSmall::isProtect() const { return L::isProtect(sprite("ccbProtectSprite_")); }

// The touch priority is set on each entry, so the lock button takes touches at the popup
// foreground level. A card id of 0 means no card was set, and the page then keeps what the layout
// gave it.
void CCBPartsCardDetailSmall::onEnter() {
  CCNode::onEnter();
  if (m_protectButton) m_protectButton->setTouchPriority(Util::getPopupForegroundToucnPriority());
  if (m_card.cardId != 0) setCardData();
}

// Joins the held record with its master data and writes every section. Unbound labels are passed
// on as null to the look helpers, while the thumbnail, gauge and skill holder are checked here.
void CCBPartsCardDetailSmall::setCardData() {
  Data::CardDataWork work;
  // Raised skill effects belong to one player's card, so if either id is set the lookup goes by
  // user card id. Otherwise card id and stage are enough, which also covers the branch forms that
  // have no user id.
  Data::CompleteCardData card = m_card.raiseSkillEffect1Id != 0 || m_card.raiseSkillEffect2Id != 0
                                    ? work.getCardDataOfComplete(m_card.userCardId)
                                    : work.getCardDataOfComplete(m_card.cardId, m_card.limitBreakCount);
  // The held record replaces the looked-up one before any helper reads the card, so values written
  // by setEeveeCard are the ones shown.
  card.iUserCard = m_card;
  L::showHeading(card, sprite("ccbSpriteAttributeIcon_"), label("ccbLabelRarity_"), label("ccbLabelName_"));
  if (m_thumb) {
    m_thumb->setCardId(static_cast<unsigned>(m_card.cardId), m_card.limitBreakCount, m_card.cardBelovedPoint,
                       m_card.maxCardBelovedPoint);
    const std::string partner = Work::MyUserWork::getPartnerUserCardId();
    // The empty check matters for a card without a user id: it would otherwise equal an empty
    // partner id and be marked as the reader.
    m_thumb->setReader(!partner.empty() && partner == m_card.userCardId);
  }
  if (m_belovedGauge) {
    m_belovedGauge->setPoint(static_cast<unsigned>(m_card.cardBelovedPoint), static_cast<unsigned>(m_card.maxCardBelovedPoint),
                             static_cast<unsigned>(card.mCard.finalMaxCardBelovedPoint));
  }
  L::setText(label("ccbLabelLevel_"), engine::formatLine("%d/%d", m_card.level, card.mCardEvolution.maxLevel));
  // A held cost of 0 counts as not filled in: with a held cost of 0 and a master cost of 12 the
  // label shows 12, with a held cost of 9 it shows 9.
  L::setText(label("ccbLabelCost_"), std::to_string(m_card.cost != 0 ? m_card.cost : card.mCard.cost));
  L::setText(label("ccbLabelAtk1_"), std::to_string(m_card.offense));
  L::setText(label("ccbLabelDef1_"), std::to_string(m_card.defense));
  // The bonus helper also receives the base figure's label, so the base figures are written first.
  L::showBonus(label("ccbLabelAtk2_"), label("ccbLabelAtk1_"), m_card.cardBelovedOffenseBonus);
  L::showBonus(label("ccbLabelDef2_"), label("ccbLabelDef1_"), m_card.cardBelovedDefenseBonus);
  // Skill level 0 stands for a card with no battle skill: the name label carries the notice and
  // the level is hidden. At level 3 of 10 the level label reads "3/10".
  if (m_card.skillLevel == 0) {
    L::setText(label("ccbLabelSkillName_"), kNoSkillText);
    L::setVisible(label("ccbLabelSkillLevel_"), false);
  } else {
    L::setText(label("ccbLabelSkillLevel_"),
               engine::formatLine("%d/%d", m_card.skillLevel, card.mCardEvolution.cardBattleSkillMaxLevel));
    L::setVisible(label("ccbLabelSkillLevel_"), true);
    L::setText(label("ccbLabelSkillName_"), card.mCardBattleSkill.name);
    L::setVisible(label("ccbLabelSkillName_"), true);
  }
  L::showDoubleSkill(sprite("ccbSpriteWSkill_"), card, "MCardEvolutionがありません。 iUserCard_.cardId = ");
  // The detail view is created once and reused if the page is filled again. The holder owns it as
  // its child, and m_skillDetail is a plain pointer to it.
  if (!m_skillDetail && m_skillDetailHolder) {
    m_skillDetail = CCBPartsCardSkillDetail::create();
    if (m_skillDetail) m_skillDetailHolder->addChild(m_skillDetail);
  }
  // The card is a local of this method, so the pointer passed here is valid only until the method
  // returns.
  if (m_skillDetail) m_skillDetail->setData(&card);
  setProtect(m_card.protectionFlg);
  fillSupport(card);
}

// Chooses between three states: no support skill at all, a skill still locked, and an unlocked
// skill with its rate. The skill is taken from the awakened stage even when the held card has not
// reached it.
void CCBPartsCardDetailSmall::fillSupport(const Data::CompleteCardData& card) {
  Data::CardDataWork work;
  CCLabelTTF* name = label("ccbLabelSupportSkillName_");
  CCLabelTTF* info = label("ccbLabelSupportSkillInfo_");
  CCLabelTTF* rate = label("ccbLabelSupportSkillLevel_");
  // A branch card at stage 0 may have no awakened row of its own, so the failed lookup is not
  // logged for it.
  const bool branchAtStart = card.mCard.cardType == L::kBranchCardType && m_card.limitBreakCount == 0;
  MCardEvolution awakened;
  if (!work.getMCardEvolution(&awakened, card.mCardEvolution.cardId, L::kAwakenedStep) && !branchAtStart) {
    engine::assertFailed(engine::formatLine("覚醒後MCardEvolutionがありません。 completeCardData.mCardEvolution_.cardId = %d",
                                            card.mCardEvolution.cardId));
  }
  // Needs both conditions: a raised support effect on the held card keeps the section in use even
  // when the awakened stage names no skill.
  if (awakened.cardSupportSkillId == 0 && m_card.raiseSupportSkillEffect1Id == 0) {
    L::setColour(name, L::kGreyText);
    L::setColour(info, L::kGreyText);
    L::showLookedUpBackground(sprite("ccbSpriteBG_"), kLockedSupportBG);
    L::setVisible(rate, false);
    L::setVisible(name, false);
    // Exactly one of the two info labels stays visible: the branch text if the card's branch forms
    // have a support skill, the plain one otherwise.
    const bool branch = work.hasSupportSkillForEevee(m_card.cardId);
    L::setVisible(info, !branch);
    L::setVisible(label("ccbLabelSupportSkillInfoEevee_"), branch);
    return;
  }
  // The converge count is not read from a field here but worked out from how the card's bond
  // ceiling lies between the master's initial and final ceilings.
  const int count = Work::CardWork::calcConvergeCount(card.mCard.initialMaxCardBelovedPoint, m_card.maxCardBelovedPoint,
                                                      card.mCard.finalMaxCardBelovedPoint,
                                                      card.mCard.convergeAddMaxCardBelovedPoint);
  MCardSupportSkill skill;
  const bool hasSkill = work.getMCardSupportSkill(awakened.cardSupportSkillId, &skill);
  // A count of 0 greys the texts, shows the notice and hides the rate; from 1 upwards the texts
  // are dark and the rate appears.
  const bool unlocked = count > 0;
  L::setColour(name, unlocked ? L::kDarkText : L::kGreyText);
  L::setColour(info, unlocked ? L::kDarkText : L::kGreyText);
  L::setVisible(label("ccbLabelSupportNotice_"), !unlocked);
  L::setVisible(sprite("ccbSpriteSupportNotice_"), !unlocked);
  if (unlocked) {
    if (!hasSkill) engine::assertFailed(engine::formatLine("supportSkillIdが不正:%d", awakened.cardSupportSkillId));
    // The rate is a config value looked up by effect and converge count. A stored value of "15" is
    // shown as "15%"; a missing key leaves just "%".
    const std::string key = L::supportRateKey(skill.cardSupportSkillEffect1Id, count);
    const char* value = Data::CommonDataWork::getMConfigValue(key.c_str());
    L::setText(rate, engine::formatLine("%s%%", value ? value : ""));
    L::setVisible(rate, true);
  } else {
    L::showLookedUpBackground(sprite("ccbSpriteBG_"), kLockedSupportBG);
    L::setVisible(rate, false);
  }
  if (!hasSkill) {
    engine::assertFailed(engine::formatLine(
        "サポートスキルのMCardSupportSkillがありません。 dstMCardEvlution.cardSupportSkillId = %d", awakened.cardSupportSkillId));
  }
  // Name and effect are written in the locked state too, so the player can read in grey what
  // converging will unlock.
  L::setText(name, skill.name);
  L::setText(info, L::supportEffectText(m_card, skill, true,
                                        "サポートスキルMCardBattleSkillEffectがありません。 dstMCardSupportSkill.cardSupportSkillEffect1Id = %d"));
}

// ---- lock

void CCBPartsCardDetailSmall::pressedProtect(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCSprite* lock = sprite("ccbProtectSprite_");
  // No request leaves while the lock is hidden, as in the branch-form view.
  if (!lock || !lock->isVisible()) return;
  SoundManager::sharedSoundManager()->playSe("se_1000.mp3", false);
  // Disabled before the request goes out, so a second tap cannot send another and an answer always
  // finds the button ready to be enabled again.
  if (m_protectButton) m_protectButton->setEnabled(false);
  // Sends the opposite of what the sprite shows: an unlocked card sends true, a locked one false.
  m_protectWork.ApiRequestProtectCard({ { m_card.userCardId, !isProtect() } }, this);
}

// The new state comes from the server's answer, not from the value that was sent. The sprite is
// updated before the delegate is told; a flag of 1 reaches it as true, any other value as false.
void CCBPartsCardDetailSmall::ApiCallBackCardProtect(std::vector<Work::UserCard> cards) {
  const int flag = L::answeredProtectFlag(cards, m_card.userCardId);
  if (m_protectButton) m_protectButton->setEnabled(true);
  setProtect(flag);
  if (m_delegate) m_delegate->changeProtectFlag(flag == 1);
}

// The sprite was not touched when the request was sent, so a refusal has nothing to roll back.
void CCBPartsCardDetailSmall::ApiCallBackErrorCardProtect() {
  if (m_protectButton) m_protectButton->setEnabled(true);
}

void CCBPartsCardDetailSmall::onApiConnectFailed() {
  if (m_protectButton) m_protectButton->setEnabled(true);
}
