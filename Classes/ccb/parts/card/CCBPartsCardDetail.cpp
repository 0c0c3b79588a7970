// @file The student-card detail page.
#include "Classes/ccb/parts/card/CCBPartsCardDetail.h"

#include <algorithm>
#include <map>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CardWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/card/CCBPartsCardDetailOwner.h"
#include "Classes/ccb/parts/card/CCBPartsCardSkillDetail.h"
#include "Classes/ccb/parts/card/CardDetailLook.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GrowthUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using L = CardDetailLook;

namespace {

const char* const kSource = "Classes/ccb/parts/card/CCBPartsCardDetail";

// Each name is also the key in Bound::labels. A label that label() is asked for must be listed
// here, otherwise it is never bound and the lookup gives null.
const char* const kLabelMembers[] = {
  "ccbLabelRarity_", "ccbLabelName_", "ccbLabelLevel_", "ccbLabelGrowUp_", "ccbLabelGrowUpType_",
  "ccbLabelAtk1_", "ccbLabelAtk2_", "ccbLabelAtkEnhance_", "ccbLabelDef1_", "ccbLabelDef2_", "ccbLabelDefEnhance_",
  "ccbLabelSkillLevel_", "ccbLabelSkillLevel2_", "ccbLabelSkillName_", "ccbLabelExchangeTicketTitle_",
  "ccbLabelExchangeTicket1_", "ccbLabelExchangeTicket2_", "ccbLabelSupportSkillLevel_", "ccbLabelSupportSkillName_",
  "ccbLabelSupportSkillInfo_", "ccbLabelSupportSkillInfoEevee_", "ccbLabelSupportNotice_", "ccbLabelNoticeBottom_",
};
// The same rule holds for sprite() and Bound::sprites.
const char* const kSpriteMembers[] = {
  "ccbSpriteBG_", "ccbSpriteBGResult_", "ccbSpriteAttributeIcon_", "ccbSpritePartner_", "ccbSpriteWSkill_",
  "ccbProtectSprite_", "ccbSpriteSupportNotice_",
};

// setCostDownNode() uses the first image for step 0, the last for step kCostSteps - 1 and the
// middle one for every step between.
const char* const kCostOnImages[] = { "ui_enhance_cost_bg_left_on.png", "ui_enhance_cost_bg_center_on.png",
                                      "ui_enhance_cost_bg_right_on.png" };
// Where the gauge's gain label goes after a present or a converge; the other types do not move it.
constexpr float kBelovedLabelX = 100.0f;
constexpr float kBelovedLabelY = -15.0f;
constexpr float kEnhanceBonusGap = 5.0f;
// closeUpBtnClicked() looks up the frame by the first tag, then the part inside that frame by the
// second.
constexpr int kPopupFrameTag = 3;
constexpr int kPopupPartTag = 30;

// The failure texts of each screen's support block.
struct SupportTexts {
  // Each text serves as a format string with a single int and must keep its one %d: the card id
  // here, then the support skill id, then the id of the skill's first effect.
  const char* awakenedMissing;
  const char* skillMissing;
  const char* effectMissing;
};
constexpr SupportTexts kPlainTexts { "覚醒後のMCardEvolutionがありません。 completeData.mCardEvolution_.cardId = %d",
                                     "MCardSupportSkillがありません。 dstMCardEvlution.cardSupportSkillId = %d",
                                     "サポートスキルのMCardBattleSkillEffectがありません。 dstMCardSupportSkill.cardSupportSkillEffect1Id = %d" };
constexpr SupportTexts kEnhanceTexts { "覚醒後MCardEvolutionがありません completeData.mCardEvolution_.cardId = %d",
                                       "サポートスキルのMCardSupportSkillがありません dstMCardEvlution.cardSupportSkillId = %d",
                                       "サポートスキルのMCardBattleSkillEffectがありません dstMCardSupportSkill.cardSupportSkillEffect1Id = %d" };
constexpr SupportTexts kEvolutionTexts { "覚醒後MCardEvolutionがありません completeData.mCardEvolution_.cardId = %d",
                                         "サポートスキルのMCardSupportSkillがありません。 dstMCardEvlution.cardSupportSkillId = %d",
                                         "サポートスキルのMCardBattleSkillEffectがありません。 dstMCardSupportSkill.cardSupportSkillEffect1Id = %d" };
// Unlike the texts above this one has no %d, because it goes to showDoubleSkill() as it stands.
const char* const kCommonAwakenedMissing = "MCardEvolutionがありません。 completeCardData.iUserCard_.cardId = ";

// Every type other than the two growth results gets the plain texts. fillMasterSupport() does not
// come through here and uses kEnhanceTexts directly.
const SupportTexts& supportTexts(CCBPartsCardDetail::ECardDetailType type) {
  if (type == CCBPartsCardDetail::TYPE_ENHANCE_RESULT) return kEnhanceTexts;
  if (type == CCBPartsCardDetail::TYPE_EVOLUTION_RESULT) return kEvolutionTexts;
  return kPlainTexts;
}

// Callers must pass figures that are not negative: with a 32-bit int, -1 would print as
// 4294967295.
std::string unsignedText(int value) { return engine::formatLine("%u", static_cast<unsigned>(value)); }

}  // namespace

// The nodes found by name. Each RetainPtr holds its node for as long as the page lives, even if
// the node leaves the tree.
struct CCBPartsCardDetail::Bound {
  std::map<std::string, engine::RetainPtr<CCLabelTTF>> labels;
  std::map<std::string, engine::RetainPtr<CCSprite>> sprites;
};

CCBPartsCardDetail::~CCBPartsCardDetail() {
  // The work is dropped before the page, so no answer reaches a page half gone.
  m_protectWork.reset();
}

CCBPartsCardDetail* CCBPartsCardDetail::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCardDetail>(parent, reader);
}

// Gives null when the loaded root is not a CCBPartsCardDetail, so callers have to check the
// result.
CCBPartsCardDetail* CCBPartsCardDetail::createFromCCB() {
  return dynamic_cast<CCBPartsCardDetail*>(Util::loadCustomParts(kLayout, CCBPartsCardDetailBuilderLoader::loader()));
}

// m_bound has to exist before the reader assigns members, because onAssignCCBMemberVariable(),
// label() and sprite() use it without a null check.
bool CCBPartsCardDetail::init() {
  m_bound = std::make_unique<Bound>();
  return CCNode::init();
}

// A page that leaves the scene and enters again keeps the work it already has, and with it a
// request still under way.
void CCBPartsCardDetail::onEnter() {
  CCNode::onEnter();
  if (!m_protectWork) m_protectWork = std::make_unique<Work::PvpDeckWork>();
}

// The library finds loaders by class name, so these four strings must equal the custom class names
// in the layout. They are registered on the reader that loads the page, for the parts nested in
// it.
void CCBPartsCardDetail::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeCardBeloved", CCBPartsGaugeCardBelovedBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCardDetail::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// The two handlers the layout can reach: the lock button and the close-up button. Other names give
// null.
SEL_CCControlHandler CCBPartsCardDetail::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedProtect:")) return cccontrol_selector(&CCBPartsCardDetail::pressedProtect);
  if (isMemberName(name, "closeUpBtnClicked:")) return cccontrol_selector(&CCBPartsCardDetail::closeUpBtnClicked);
  return nullptr;
}

// Labels and sprites are matched through the name tables, then the six typed members one by one. A
// new label or sprite needs only a table entry, a new kind of part needs a member and a line here.
bool CCBPartsCardDetail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (const char* member : kLabelMembers) {
    // operator[] creates the slot on first use, keyed by the table's spelling of the name, and
    // bindMember() then fills it.
    if (isMemberName(name, member)) return bindMember(m_bound->labels[member], node, kSource);
  }
  for (const char* member : kSpriteMembers) {
    if (isMemberName(name, member)) return bindMember(m_bound->sprites[member], node, kSource);
  }
  if (isMemberName(name, "ccbPartsCardFull_")) return bindMember(m_cardFull, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeCardBeloved_")) return bindMember(m_belovedGauge, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeBarSprite_")) return bindMember(m_growthGauge, node, kSource);
  if (isMemberName(name, "ccbProtectButton_")) return bindMember(m_protectButton, node, kSource);
  if (isMemberName(name, "ccbNodeSkillDetail_")) return bindMember(m_skillDetailHolder, node, kSource);
  if (isMemberName(name, "ccbCostDownNode_")) return bindMember(m_costDownNode, node, kSource);
  return false;
}

// find() is used rather than operator[], which would add an empty entry for each name the layout
// did not bind. Callers must expect null.
CCLabelTTF* CCBPartsCardDetail::label(const char* member) const {
  auto found = m_bound->labels.find(member);
  return found == m_bound->labels.end() ? nullptr : found->second.get();
}

CCSprite* CCBPartsCardDetail::sprite(const char* member) const {
  auto found = m_bound->sprites.find(member);
  return found == m_bound->sprites.end() ? nullptr : found->second.get();
}

CCNode* CCBPartsCardDetail::node(const char* member) const {
  if (CCLabelTTF* found = label(member)) return found;
  return sprite(member);
}

// The owner is looked for exactly two levels up, at the parent of the page's parent. If the page
// is not yet in such a tree, or that node is no owner, the result is null and callers skip the
// screen. An extra wrapper node around the page would therefore cut the link without an error.
CCBPartsCardDetailOwner* CCBPartsCardDetail::owner() const {
  CCNode* parent = getParent();
  return parent ? dynamic_cast<CCBPartsCardDetailOwner*>(parent->getParent()) : nullptr;
}

// ---- filling

void CCBPartsCardDetail::setCardDetailData(ECardDetailType type) {
  // The card to show is not a parameter: the previous screen leaves it in GameDataManager. An
  // empty userCardId means the user does not own it, and the page is then filled from master data,
  // whatever the type.
  Data::CardDetailData handed;
  Data::GameDataManager::sharedManager()->getCardDetailData(&handed);
  if (handed.userCardId.empty()) {
    Data::CardDataWork work;
    int cardId = static_cast<int>(handed.cardId);
    int step = 0;
    MCardEvolution row;
    MCardEvolution preEvolved;
    // When the id has no row at step 0, the pre-evolved row supplies both the card id and the
    // step. For example, if id 120 has no such row and its pre-evolved row says card 100 at step
    // 1, the page shows card 100 at step 1. If that lookup fails too, the handed id stays with
    // step 0.
    if (!work.getMCardEvolution(&row, cardId, 0) && work.getMCardEvolutionPreEvolved(&preEvolved, cardId)) {
      cardId = preEvolved.cardId;
      step = preEvolved.limitBreakCount;
    }
    m_cardId = cardId;
    m_limitBreakCount = step;
    setCardDetailData(cardId, step, false);
    return;
  }
  const Data::CompleteCardData card = Data::CardDataWork().getCardDataOfComplete(handed.userCardId.c_str());
  // Must be set before fillCommon(), which draws the picture and tests for the partner by this id.
  // The lock request and the close-up read it later.
  m_userCardId = handed.userCardId;
  fillCommon(card);
  // The growth results show figures before and after, the remaining types the current ones. The
  // range test below relies on the order of the enumerators; a type outside it gets the common
  // part only.
  if (type == TYPE_ENHANCE_RESULT || type == TYPE_EVOLUTION_RESULT) {
    fillGrowthResult(card, type);
    return;
  }
  if (type >= TYPE_NORMAL && type <= TYPE_PRESENT_RESULT) fillPlain(card, type);
}

// Fills what all owned-card types share. Attack, defence, skill level, tickets and the support
// block are left to fillPlain() and fillGrowthResult().
void CCBPartsCardDetail::fillCommon(const Data::CompleteCardData& card) {
  const IUserCard& owned = card.iUserCard;
  L::showHeading(card, sprite("ccbSpriteAttributeIcon_"), label("ccbLabelRarity_"), label("ccbLabelName_"));
  if (m_cardFull) m_cardFull->createCardWithUserCardIdToDetailCardData(m_userCardId.c_str());
  L::setVisible(sprite("ccbSpritePartner_"), m_userCardId == Work::MyUserWork::getPartnerUserCardId());
  if (m_belovedGauge) {
    m_belovedGauge->setPoint(static_cast<unsigned>(owned.cardBelovedPoint), static_cast<unsigned>(owned.maxCardBelovedPoint),
                             static_cast<unsigned>(card.mCard.finalMaxCardBelovedPoint));
  }
  L::setText(label("ccbLabelLevel_"), engine::formatLine("%d/%d", owned.level, card.mCardEvolution.maxLevel));
  const int growth = L::growthPercent(owned.level, card.mCardEvolution.maxLevel, owned.totalExp);
  if (m_growthGauge) {
    // The growth is a percentage, so the bar's maximum is 100. The label below prints the same
    // number, for example 37 as "37%".
    m_growthGauge->setValueMax(100, true, 0);
    m_growthGauge->setValue(growth, true, 0);
  }
  L::setText(label("ccbLabelGrowUp_"), engine::formatLine("%d%%", growth));
  L::setText(label("ccbLabelGrowUpType_"), GrowthUtil::getGrowthPatternString(card.mCard));
  // An empty skill name means the card has no battle skill: the grey replacement text is shown,
  // and the double-skill mark is hidden without being worked out.
  if (card.mCardBattleSkill.name[0] == '\0') {
    L::setText(label("ccbLabelSkillName_"), kNoBattleSkillText, L::kGreyText);
    L::setVisible(sprite("ccbSpriteWSkill_"), false);
  } else {
    L::setText(label("ccbLabelSkillName_"), card.mCardBattleSkill.name);
    L::showDoubleSkill(sprite("ccbSpriteWSkill_"), card, kCommonAwakenedMissing);
  }
  showSkillDetail(card);
  setCostDownNode(card);
  setProtect(owned.protectionFlg);
}

// The panel is created on the first fill and reused afterwards, so filling the page twice does not
// stack two panels. It is given the address of a card that is a local variable in both
// setCardDetailData() overloads, so it must not keep the pointer after the call.
void CCBPartsCardDetail::showSkillDetail(const Data::CompleteCardData& card) {
  if (!m_skillDetail && m_skillDetailHolder) {
    m_skillDetail = CCBPartsCardSkillDetail::create();
    if (m_skillDetail) m_skillDetailHolder->addChild(m_skillDetail);
  }
  if (m_skillDetail) m_skillDetail->setData(&card);
}

// Shows the level as "3 / 10", with the maximum taken from the card's evolution row. Level 0
// stands for no skill and gives the grey replacement text.
void CCBPartsCardDetail::showOwnedSkillLevel(const Data::CompleteCardData& card) {
  CCLabelTTF* level = label("ccbLabelSkillLevel_");
  if (level && card.iUserCard.skillLevel != 0) {
    level->setString(engine::formatLine("%d / %d", card.iUserCard.skillLevel, card.mCardEvolution.cardBattleSkillMaxLevel).c_str());
    // With the anchor at the right middle the text ends at the position borrowed from the support
    // level label, so a longer text such as "10 / 10" grows to the left.
    level->setAnchorPoint(CCPoint(1.0f, 0.5f));
    if (CCLabelTTF* place = label("ccbLabelSupportSkillLevel_")) level->setPosition(place->getPosition());
  } else {
    L::setText(level, kNoLevelText, L::kGreyText);
  }
  L::setVisible(label("ccbLabelSkillLevel2_"), false);
}

// Also brings back the normal background and the bottom notice through showChangeTicket(false),
// which undoes what a growth result switched on.
void CCBPartsCardDetail::hideTickets() {
  L::setVisible(label("ccbLabelExchangeTicketTitle_"), false);
  L::setVisible(label("ccbLabelExchangeTicket1_"), false);
  L::setVisible(label("ccbLabelExchangeTicket2_"), false);
  showChangeTicket(false);
}

// Shows the card's current figures. The two "Enhance" labels are hidden because they carry the
// after figures of a growth result. A present result and a converge result add their gain on the
// bond gauge.
void CCBPartsCardDetail::fillPlain(const Data::CompleteCardData& card, ECardDetailType type) {
  const IUserCard& owned = card.iUserCard;
  CCLabelTTF* atk1 = label("ccbLabelAtk1_");
  CCLabelTTF* def1 = label("ccbLabelDef1_");
  L::setText(atk1, engine::formatLine("%d", owned.offense));
  L::setText(def1, engine::formatLine("%d", owned.defense));
  L::setVisible(label("ccbLabelAtkEnhance_"), false);
  L::setVisible(label("ccbLabelDefEnhance_"), false);
  showOwnedSkillLevel(card);
  hideTickets();
  if (type == TYPE_PRESENT_RESULT) {
    Data::PresentResultData present;
    Data::GameDataManager::sharedManager()->getPresentResultData(&present);
    const Work::CardBelovedUpResult& result = present.response.cardBelovedUpResult;
    if (m_belovedGauge) {
      m_belovedGauge->setLabelBelovedUp(result.beforeCardBelovedPoint, result.afterCardBelovedPoint, result.maxCardBelovedPoint);
      m_belovedGauge->setLabePosition(CCPoint(kBelovedLabelX, kBelovedLabelY));
    }
    // Writes the bonus as a rise: 20 before and 35 after give "(+20→+35)". The attack and defence
    // texts are set above, before this runs, so placeBeside() works from labels that already hold
    // their final text.
    const auto showRise = [](CCLabelTTF* bonus, CCLabelTTF* anchor, int before, int after) {
      if (!bonus) return;
      bonus->setString(engine::formatLine("(+%d→+%d)", before, after).c_str());
      bonus->setVisible(true);
      L::placeBeside(bonus, anchor, 10.0f);
    };
    showRise(label("ccbLabelAtk2_"), atk1, result.beforeCardBelovedOffenseBonus, result.afterCardBelovedOffenseBonus);
    showRise(label("ccbLabelDef2_"), def1, result.beforeCardBelovedDefenseBonus, result.afterCardBelovedDefenseBonus);
  } else {
    // A converge raises the bond maximum, so only the gauge's label differs here. The bonuses are
    // then shown as for a normal card.
    if (type == TYPE_CONVERGE_RESULT) {
      Data::ConvergeResultData converge;
      Data::GameDataManager::sharedManager()->getConvergeResultData(&converge);
      if (m_belovedGauge) {
        m_belovedGauge->setLabelBelovedMaxUp(converge.response.convergeResult.beforeMaxCardBeloved,
                                             converge.response.convergeResult.afterMaxCardBeloved);
        m_belovedGauge->setLabePosition(CCPoint(kBelovedLabelX, kBelovedLabelY));
      }
    }
    L::showBonus(label("ccbLabelAtk2_"), atk1, owned.cardBelovedOffenseBonus);
    L::showBonus(label("ccbLabelDef2_"), def1, owned.cardBelovedDefenseBonus);
  }
  // The same background serves cards with and without a support skill, and no result image is
  // given.
  fillSupport(card, type, kSupportBackground, nullptr, kSupportBackground, nullptr);
}

// Lays out one line of three labels. From 1200 to 1350 with a bonus of 40 gives "1200 → ", "1350"
// and "(+40)". The order matters: the second label is placed by the first one's text, the third by
// the second one's position and width.
void CCBPartsCardDetail::showBeforeAfter(CCLabelTTF* before, CCLabelTTF* after, CCLabelTTF* bonus, int from, int to,
                                         int bonusValue) {
  L::setText(before, unsignedText(from) + " → ");
  if (after) {
    after->setString(unsignedText(to).c_str());
    after->setVisible(true);
    L::placeBeside(after, before, 0);
  }
  if (!bonus) return;
  bonus->setString(engine::formatLine("(+%d)", bonusValue).c_str());
  // A bonus of 0 still gets its text but stays hidden.
  bonus->setVisible(bonusValue > 0);
  // Position plus width is the right edge of a label anchored at its left: x 200 and width 60 put
  // the bonus at 265.
  if (after) bonus->setPositionX(after->getPositionX() + after->getContentSize().width + kEnhanceBonusGap);
}

// Enhance and evolution answers are different types, so both are first copied into one set of
// figures, and the labels are then filled from that set alone.
void CCBPartsCardDetail::fillGrowthResult(const Data::CompleteCardData& card, ECardDetailType type) {
  struct Figures {
    int beforeOffense, afterOffense, beforeDefense, afterDefense, offenseBonus, defenseBonus;
    int beforeSkillLevel, afterSkillLevel, beforeTickets, afterTickets;
  } figures {};
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  if (type == TYPE_ENHANCE_RESULT) {
    Data::EnhanceResultData enhance;
    manager->getEnhanceResultData(&enhance);
    const Work::PowerUpResult& r = enhance.response.powerUpResult;
    // The values are matched to the fields of Figures by position. They are all numbers, so two
    // swapped entries would still compile and show up only as wrong figures on the page.
    figures = { r.beforeOffense, r.afterOffense, r.beforeDefense, r.afterDefense, r.afterCardBelovedOffenseBonus,
                r.afterCardBelovedDefenseBonus, r.beforeSkillLevel, r.afterSkillLevel,
                enhance.response.beforeExchangeTicket, enhance.response.afterExchangeTicket };
  } else {
    Data::EvolutionResultData evolution;
    manager->getEvolutionResultData(&evolution);
    const Work::LimitBreakResult& r = evolution.response.limitBreakResult;
    // The two zeros fill the skill level fields. They are not read for an evolution, which takes
    // the level from the card through showOwnedSkillLevel().
    figures = { r.beforeOffense, r.afterOffense, r.beforeDefense, r.afterDefense, r.afterCardBelovedOffenseBonus,
                r.afterCardBelovedDefenseBonus, 0, 0, evolution.response.beforeExchangeTicket,
                evolution.response.afterExchangeTicket };
  }
  // Here the "Enhance" label holds the after figure and the "2" label the bonus.
  showBeforeAfter(label("ccbLabelAtk1_"), label("ccbLabelAtkEnhance_"), label("ccbLabelAtk2_"), figures.beforeOffense,
                  figures.afterOffense, figures.offenseBonus);
  showBeforeAfter(label("ccbLabelDef1_"), label("ccbLabelDefEnhance_"), label("ccbLabelDef2_"), figures.beforeDefense,
                  figures.afterDefense, figures.defenseBonus);
  if (type == TYPE_ENHANCE_RESULT) {
    CCLabelTTF* level2 = label("ccbLabelSkillLevel2_");
    // A level of 0 before enhancing means there is no skill to raise, so the second label is
    // hidden and the first shows the grey replacement text.
    if (figures.beforeSkillLevel == 0) {
      L::setText(label("ccbLabelSkillLevel_"), kNoLevelText, L::kGreyText);
      L::setVisible(level2, false);
    } else {
      L::setText(label("ccbLabelSkillLevel_"), unsignedText(figures.beforeSkillLevel) + "→");
      L::setText(level2, unsignedText(figures.afterSkillLevel));
      L::setVisible(level2, true);
      // A level that did not rise, such as 3 → 3, is set to the ordinary text colour so that it
      // does not stand out as a gain.
      if (figures.beforeSkillLevel == figures.afterSkillLevel) L::setColour(level2, L::kDarkText);
    }
  } else {
    showOwnedSkillLevel(card);
  }
  L::setVisible(label("ccbLabelExchangeTicketTitle_"), true);
  L::setText(label("ccbLabelExchangeTicket1_"), unsignedText(figures.beforeTickets) + "→");
  L::setText(label("ccbLabelExchangeTicket2_"), unsignedText(figures.afterTickets));
  L::setVisible(label("ccbLabelExchangeTicket1_"), true);
  L::setVisible(label("ccbLabelExchangeTicket2_"), true);
  showChangeTicket(true);
  // The first pair of images is for a card with a support skill, the second for one without. An
  // enhance result passes the normal background only in the first pair, an evolution result in
  // neither.
  if (type == TYPE_ENHANCE_RESULT) {
    fillSupport(card, type, kSupportBackground, kSupportBackground, nullptr, kSupportBackground);
  } else {
    fillSupport(card, type, nullptr, kSupportBackground, nullptr, kSupportBackground);
  }
}

// Fills the support block of an owned card. The block describes the skill of the awakened step, so
// that row is read whatever step the card has reached. bgImage and bgResultImage go with a support
// skill, the two "Without" images with none.
void CCBPartsCardDetail::fillSupport(const Data::CompleteCardData& card, ECardDetailType type, const char* bgImage,
                                     const char* bgResultImage, const char* bgWithoutImage,
                                     const char* bgResultWithoutImage) {
  const SupportTexts& texts = supportTexts(type);
  Data::CardDataWork work;
  const IUserCard& owned = card.iUserCard;
  MCardEvolution awakened;
  // A missing awakened row is reported as an error, except for cards of kBranchCardType, which may
  // lack one.
  if (!work.getMCardEvolution(&awakened, card.mCardEvolution.cardId, L::kAwakenedStep) &&
      card.mCard.cardType != L::kBranchCardType) {
    engine::assertFailed(engine::formatLine(texts.awakenedMissing, card.mCardEvolution.cardId));
  }
  // Both ids must be 0 for the card to count as having no support skill: a raised effect on the
  // user's own card is enough to go on.
  if (awakened.cardSupportSkillId == 0 && owned.raiseSupportSkillEffect1Id == 0) {
    setHasNotSupportSkillView(bgWithoutImage, bgResultWithoutImage);
    // These cards have an info label of their own. The swap must follow
    // setHasNotSupportSkillView(), which makes the general info label visible again.
    if (work.hasSupportSkillForEevee(card.mCard.cardId)) {
      L::setVisible(label("ccbLabelSupportSkillInfo_"), false);
      L::setVisible(label("ccbLabelSupportSkillInfoEevee_"), true);
    }
    return;
  }
  const int count = Work::CardWork::calcConvergeCount(card.mCard.initialMaxCardBelovedPoint, owned.maxCardBelovedPoint,
                                                      card.mCard.finalMaxCardBelovedPoint,
                                                      card.mCard.convergeAddMaxCardBelovedPoint);
  // The count decides between the locked and the unlocked look. The name and the effect text are
  // written below in either case.
  createSupportSkillView(awakened.cardSupportSkillId, count, bgImage, bgResultImage);
  MCardSupportSkill skill;
  if (!work.getMCardSupportSkill(awakened.cardSupportSkillId, &skill)) {
    engine::assertFailed(engine::formatLine(texts.skillMissing, awakened.cardSupportSkillId));
  }
  L::setText(label("ccbLabelSupportSkillName_"), skill.name);
  L::setText(label("ccbLabelSupportSkillInfo_"),
             L::supportEffectText(owned, skill, type != TYPE_ENHANCE_RESULT, texts.effectMissing));
}

void CCBPartsCardDetail::showBackgrounds(const char* bgImage, const char* bgResultImage) {
  L::showLookedUpBackground(sprite("ccbSpriteBG_"), bgImage);
  L::showLookedUpBackground(sprite("ccbSpriteBGResult_"), bgResultImage);
}

// Sets colours, notice and rate, but not the name or the effect text, which the caller writes. The
// rate label shares its place on the page with other uses, so its visibility is set on both paths.
void CCBPartsCardDetail::createSupportSkillView(int supportSkillId, int convergeCount, const char* bgImage,
                                                const char* bgResultImage) {
  CCLabelTTF* name = label("ccbLabelSupportSkillName_");
  CCLabelTTF* info = label("ccbLabelSupportSkillInfo_");
  CCLabelTTF* rate = label("ccbLabelSupportSkillLevel_");
  // Without a single converge the skill is locked: grey texts, the notice shown and the rate
  // hidden. The images are used on this path only; an unlocked skill leaves the backgrounds as
  // they are.
  if (convergeCount <= 0) {
    L::setColour(name, L::kGreyText);
    L::setColour(info, L::kGreyText);
    showBackgrounds(bgImage, bgResultImage);
    L::setVisible(label("ccbLabelSupportNotice_"), true);
    L::setVisible(sprite("ccbSpriteSupportNotice_"), true);
    L::setVisible(rate, false);
    return;
  }
  L::setColour(name, L::kDarkText);
  L::setColour(info, L::kDarkText);
  MCardSupportSkill skill;
  if (!Data::CardDataWork().getMCardSupportSkill(supportSkillId, &skill)) {
    engine::assertFailed(engine::formatLine("supportSkillIdが不正:%d", supportSkillId));
  }
  // The rate is not in the skill row but in the config, under a key built from the skill's first
  // effect and the converge count. A value of "15" is shown as "15%"; a missing value leaves just
  // "%".
  const std::string key = L::supportRateKey(skill.cardSupportSkillEffect1Id, convergeCount);
  const char* value = Data::CommonDataWork::getMConfigValue(key.c_str());
  L::setText(rate, engine::formatLine("%s%%", value ? value : ""));
  L::setVisible(rate, true);
  L::setVisible(label("ccbLabelSupportNotice_"), false);
  L::setVisible(sprite("ccbSpriteSupportNotice_"), false);
}

// Only the info label stays visible, in grey, while the name and the rate are hidden.
void CCBPartsCardDetail::setHasNotSupportSkillView(const char* bgImage, const char* bgResultImage) {
  L::setColour(label("ccbLabelSupportSkillName_"), L::kGreyText);
  L::setColour(label("ccbLabelSupportSkillInfo_"), L::kGreyText);
  showBackgrounds(bgImage, bgResultImage);
  L::setVisible(label("ccbLabelSupportSkillLevel_"), false);
  L::setVisible(label("ccbLabelSupportSkillName_"), false);
  L::setVisible(label("ccbLabelSupportSkillInfo_"), true);
}

// Marks the step the card has reached and prints the cost of each step. Layouts without the cost
// row leave m_costDownNode null and skip all of this.
void CCBPartsCardDetail::setCostDownNode(Data::CompleteCardData card) {
  if (!m_costDownNode) return;
  // A card built from master data has an empty userCardId and counts as 0 converges, so it marks
  // the row for count 0.
  const int count = card.iUserCard.userCardId[0] != '\0' ? Work::CardWork::calcConvergeCount(card.iUserCard) : 0;
  const std::vector<MCardRarityBelovedPointCost> rows =
      Data::CardDataWork().getMCardRarityBelovedPointCostByRarityCost(card.mCardEvolution.rarityType, card.mCard.cost);
  for (int i = 0; i < kCostSteps; ++i) {
    const bool hasRow = i < static_cast<int>(rows.size());
    // The match is on the row's own converge count, while the place in the list picks the node.
    // With rows for counts 0, 1 and 2 and a count of 2, the node with tag 2 is marked.
    if (hasRow && rows[i].convergeCount == count) {
      const char* image = i == 0 ? kCostOnImages[0] : (i == kCostSteps - 1 ? kCostOnImages[2] : kCostOnImages[1]);
      L::showLookedUpBackground(dynamic_cast<CCSprite*>(m_costDownNode->getChildByTag(i)), image);
    }
    // Backgrounds carry the tags from 0 and labels those from kCostLabelTag, so the two ranges
    // must not overlap in the layout.
    auto* cost = dynamic_cast<CCLabelTTF*>(m_costDownNode->getChildByTag(kCostLabelTag + i));
    // A missing row and a cost of 0 both show as "-".
    L::setText(cost, hasRow && rows[i].cost != 0 ? std::to_string(rows[i].cost) : std::string("-"));
  }
}

// Fills the page for a card the user does not own: level 1, growth 0%, no partner mark, bonuses or
// tickets, and no lock. showMaxStatus chooses the highest attack and defence instead of the
// initial ones.
void CCBPartsCardDetail::setCardDetailData(int cardId, int limitBreakCount, bool showMaxStatus) {
  const Data::CompleteCardData card = Data::CardDataWork().getCardDataOfComplete(cardId, limitBreakCount);
  m_cardId = cardId;
  m_limitBreakCount = limitBreakCount;
  L::showHeading(card, sprite("ccbSpriteAttributeIcon_"), label("ccbLabelRarity_"), label("ccbLabelName_"));
  if (m_cardFull) m_cardFull->createCardWithCardIdToDetailCardData(cardId, limitBreakCount, 0, 0);
  L::setVisible(sprite("ccbSpritePartner_"), false);
  if (m_belovedGauge) {
    // There are no bond points to show, so the gauge gets fixed figures and its numbers are
    // hidden.
    m_belovedGauge->setPoint(0, 100, 200);
    m_belovedGauge->setLabelPointVisible(false);
  }
  L::setText(label("ccbLabelLevel_"), "1");
  setCostDownNode(card);
  if (m_growthGauge) {
    m_growthGauge->setValueMax(100, true, 0);
    m_growthGauge->setValue(0, true, 0);
  }
  L::setText(label("ccbLabelGrowUp_"), "0%");
  L::setText(label("ccbLabelGrowUpType_"), GrowthUtil::getGrowthPatternString(card.mCard));
  L::setText(label("ccbLabelSkillName_"), card.mCardBattleSkill.name);
  // Here the first effect id decides whether there is a level to show, whereas fillCommon() goes
  // by the skill's name.
  if (card.mCardBattleSkill.cardBattleSkillEffect1Id != 0) {
    L::setText(label("ccbLabelSkillLevel_"), "1");
  } else {
    L::setText(label("ccbLabelSkillLevel_"), kNoLevelText, L::kGreyText);
  }
  L::setVisible(label("ccbLabelSkillLevel2_"), false);
  showSkillDetail(card);
  L::setText(label("ccbLabelAtk1_"), std::to_string(showMaxStatus ? card.mCard.maxOffense : card.mCard.initialOffense));
  L::setText(label("ccbLabelDef1_"), std::to_string(showMaxStatus ? card.mCard.maxDefense : card.mCard.initialDefense));
  for (const char* hidden : { "ccbLabelAtk2_", "ccbLabelDef2_", "ccbLabelAtkEnhance_", "ccbLabelDefEnhance_" }) {
    L::setVisible(label(hidden), false);
  }
  hideTickets();
  // Hiding the sprite does more than change the look: pressedProtect() ignores presses while it is
  // hidden.
  L::setVisible(sprite("ccbProtectSprite_"), false);
  if (m_protectButton) m_protectButton->setEnabled(false);
  // owner() works only once the page is in the tree, so filling it earlier leaves the screen's
  // lower buttons unchanged.
  if (CCBPartsCardDetailOwner* screen = owner()) screen->setHideUnderButton(true);
  fillMasterSupport(card);
}

// The counterpart of fillSupport() for a card not owned. No raised effect is considered, the text
// is the effect's plain name, and the level label shows converges out of kMaxConvergeCount, not a
// percentage.
void CCBPartsCardDetail::fillMasterSupport(const Data::CompleteCardData& card) {
  Data::CardDataWork work;
  MCardEvolution awakened;
  if (!work.getMCardEvolution(&awakened, card.mCardEvolution.cardId, L::kAwakenedStep) &&
      card.mCard.cardType != L::kBranchCardType) {
    engine::assertFailed(engine::formatLine(kEnhanceTexts.awakenedMissing, card.mCardEvolution.cardId));
  }
  if (awakened.cardSupportSkillId == 0) {
    setHasNotSupportSkillView(kSupportBackground, nullptr);
    if (work.hasSupportSkillForEevee(card.mCard.cardId)) {
      L::setVisible(label("ccbLabelSupportSkillInfo_"), false);
      L::setVisible(label("ccbLabelSupportSkillInfoEevee_"), true);
    }
    return;
  }
  // A master card has no bond limit of its own: its maximum counts as 0.
  const int count = Work::CardWork::calcConvergeCount(card.mCard.initialMaxCardBelovedPoint, 0,
                                                      card.mCard.finalMaxCardBelovedPoint,
                                                      card.mCard.convergeAddMaxCardBelovedPoint);
  CCLabelTTF* name = label("ccbLabelSupportSkillName_");
  CCLabelTTF* info = label("ccbLabelSupportSkillInfo_");
  CCLabelTTF* rate = label("ccbLabelSupportSkillLevel_");
  const bool unlocked = count > 0;
  L::setColour(name, unlocked ? L::kDarkText : L::kGreyText);
  L::setColour(info, unlocked ? L::kDarkText : L::kGreyText);
  // Written in both cases, but visible only when unlocked.
  L::setText(rate, engine::formatLine("%d / %d", count, kMaxConvergeCount));
  L::setVisible(rate, unlocked);
  L::setVisible(label("ccbLabelSupportNotice_"), !unlocked);
  L::setVisible(sprite("ccbSpriteSupportNotice_"), !unlocked);
  if (!unlocked) showBackgrounds(kSupportBackground, kSupportBackground);
  MCardSupportSkill skill;
  if (!work.getMCardSupportSkill(awakened.cardSupportSkillId, &skill)) {
    engine::assertFailed(engine::formatLine(kEnhanceTexts.skillMissing, awakened.cardSupportSkillId));
  }
  MCardBattleSkillEffect effect;
  if (!work.getMCardBattleSkillEffect(&effect, skill.cardSupportSkillEffect1Id)) {
    engine::assertFailed(engine::formatLine(kEnhanceTexts.effectMissing, skill.cardSupportSkillEffect1Id));
  }
  L::setText(name, skill.name);
  L::setText(info, effect.name);
}

// The two backgrounds take turns: the result one while tickets are shown, the normal one
// otherwise. The bottom notice goes with the normal one.
void CCBPartsCardDetail::showChangeTicket(bool show) {
  L::setVisible(sprite("ccbSpriteBG_"), !show);
  L::setVisible(sprite("ccbSpriteBGResult_"), show);
  L::setVisible(label("ccbLabelNoticeBottom_"), !show);
}

// ---- lock

void CCBPartsCardDetail::setProtect(int protect) { L::showProtect(sprite("ccbProtectSprite_"), protect); }

// The state is read back from the sprite that setProtect() last updated, so the page has no
// separate flag to keep in step.
bool CCBPartsCardDetail::isProtect() const { return L::isProtect(sprite("ccbProtectSprite_")); }

// A hidden lock means the card cannot be locked, and the press is dropped. The button is disabled
// before the request goes out, so a second press cannot start another while the first is pending.
void CCBPartsCardDetail::pressedProtect(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCSprite* lock = sprite("ccbProtectSprite_");
  if (!lock || !lock->isVisible()) return;
  if (!m_protectWork) m_protectWork = std::make_unique<Work::PvpDeckWork>();
  if (m_protectButton) m_protectButton->setEnabled(false);
  // Asks for the opposite of what is shown now. The sprite itself changes only when the answer
  // arrives, so after a failure it still shows the old state.
  m_protectWork->ApiRequestProtectCard({ { m_userCardId, !isProtect() } }, this);
}

// Called on success, on an error answer and on a failed connection. A path that left it out would
// leave the button disabled.
void CCBPartsCardDetail::enableProtectButton() {
  if (m_protectButton) m_protectButton->setEnabled(true);
}

// The new state comes from the server's answer for this card, not from what was asked for.
void CCBPartsCardDetail::ApiCallBackCardProtect(std::vector<Work::UserCard> cards) {
  const int flag = L::answeredProtectFlag(cards, m_userCardId.c_str());
  enableProtectButton();
  setProtect(flag);
  const int running = SceneManager::getInstance()->getCurrentSceneId();
  // On the result scenes the page's own lock is the only thing updated; elsewhere the owner is
  // told to refresh as well.
  if (std::find(std::begin(kResultScenes), std::end(kResultScenes), running) != std::end(kResultScenes)) return;
  if (CCBPartsCardDetailOwner* screen = owner()) screen->updateDisplay();
}

void CCBPartsCardDetail::ApiCallBackErrorCardProtect() { enableProtectButton(); }

void CCBPartsCardDetail::onApiConnectFailed() { enableProtectButton(); }

// ---- close-up

CCBPartsPopupMaster* CCBPartsCardDetail::createCloseUpPopup(const std::string& userCardId, int cardId,
                                                             int limitBreakCount) {
  // Builds the popup without showing it. The result is null only if the popup itself cannot be
  // made; if the card picture fails to load, the popup comes back without a container.
  CCBPartsPopupMaster* popup = PopupUtil::noButtonPopup("", PopupUtil::kFullSizePopupNoHeader, nullptr);
  if (!popup) return nullptr;
  popup->setTitleText("");
  auto* full = dynamic_cast<CCBPartsCardFull*>(Util::loadCustomParts("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader()));
  if (!full) return popup;
  full->setVisibleType(1, true);
  // The user's card id has precedence. The card id and step are used only when it is empty.
  if (!userCardId.empty()) {
    full->createCardWithUserCardIdToDetailCardData(userCardId.c_str());
  } else {
    full->createCardWithCardIdToDetailCardData(cardId, limitBreakCount, 0, 0);
  }
  popup->disableScroll(true);
  popup->setContainer(full);
  return popup;
}

// Shows the card of the last fill, since the ids come from the members that setCardDetailData()
// stored.
void CCBPartsCardDetail::closeUpBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup = createCloseUpPopup(m_userCardId, m_cardId, m_limitBreakCount);
  if (!popup) return;
  // Each press builds a new popup, so the shift is applied once and does not add up. If the frame
  // or the part is not found, the popup keeps its normal position.
  if (ScreenConst::isTallScreen()) {
    CCNode* frame = popup->getChildByTag(kPopupFrameTag);
    CCNode* part = frame ? frame->getChildByTag(kPopupPartTag) : nullptr;
    if (part) part->setPositionY(part->getPositionY() + ScreenConst::kTallScreenShift);
  }
  // The popup goes on the running scene rather than on the page, and is added last, when its
  // position is final.
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}
