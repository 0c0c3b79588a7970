// @file The base-card panel of the strengthening screens.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceCardInfo.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceCardInfoDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/RarityUtil.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/work/CardDataWork.h"
#include "data/work/DetailCardData.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace ZelvothCommon;

namespace {

// Shows one user card and answers taps on it according to m_cardInfoType. setUserCardId looks the
// card up by its id, setCardMaterial takes one ready made, and both end in initializeCcb, which
// copies it to m_material and fills the labels, gauges and thumbnail. chooseBaseClicked then
// either opens the base selection scene or passes the thumbnail and m_material to the delegate. A
// protected evolution partner is refused there with a tip, which the player can switch off for
// good through pressedCheck.
const char* const kSource = "Classes/ccb/parts/enhance/CCBPartsEnhanceCardInfo";
// The limit counts bytes of the name, not characters.
constexpr size_t kNameBytes = 255;

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

std::string skillText(const Data::DetailCardData& detail, int skillLevel) {
  // Level 0 stands for no skill and needs no lookup. Level 3 gives "[Lv.3]" and the skill's name,
  // or "[Lv.3]" alone when the skill has no master row.
  if (skillLevel == 0) return "無し";
  MCardBattleSkill skill;
  const bool found = Data::CardDataWork().getMCardBattleSkill(&skill, detail.mCardEvolution.cardBattleSkillId);
  return engine::formatLine("[Lv.%d]%s", skillLevel, found ? skill.name : "");
}

}  // namespace

// The bound members release themselves.
CCBPartsEnhanceCardInfo::~CCBPartsEnhanceCardInfo() = default;

CCBPartsEnhanceCardInfo* CCBPartsEnhanceCardInfo::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEnhanceCardInfo>(parent, reader);
}

bool CCBPartsEnhanceCardInfo::init() { return CCNode::init(); }

void CCBPartsEnhanceCardInfo::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader finds custom classes by name in this library, so the nested parts need their
  // loaders registered before their nodes are read.
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeCardBeloved", CCBPartsGaugeCardBelovedBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsEnhanceCardInfo::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsEnhanceCardInfo::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "chooseBaseClicked:")) return cccontrol_selector(&CCBPartsEnhanceCardInfo::chooseBaseClicked);
  return nullptr;
}

bool CCBPartsEnhanceCardInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCardInfo_")) return bindMember(m_nodeCardInfo, node, kSource);
  if (isMemberName(name, "ccbSpriteChooseBase_")) return bindMember(m_spriteChooseBase, node, kSource);
  if (isMemberName(name, "ccbControlButton_")) return bindMember(m_controlButton, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelRarity_")) return bindMember(m_labelRarity, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbGaugeBeloved_")) return bindMember(m_gaugeBeloved, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeBarSprite_")) return bindMember(m_gaugeBar, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  if (isMemberName(name, "ccbLabelCost_")) return bindMember(m_labelCost, node, kSource);
  if (isMemberName(name, "ccbLabelPercent_")) return bindMember(m_labelPercent, node, kSource);
  if (isMemberName(name, "ccbLabelAttack_")) return bindMember(m_labelAttack, node, kSource);
  if (isMemberName(name, "ccbLabelDefense_")) return bindMember(m_labelDefense, node, kSource);
  if (isMemberName(name, "ccbLabelSkillLevelAndName_")) return bindMember(m_labelSkillLevelAndName, node, kSource);
  if (isMemberName(name, "ui_common_leader_000_")) return bindMember(m_leaderMark, node, kSource);
  return false;
}

void CCBPartsEnhanceCardInfo::setTouchPriority(int priority) {
  if (m_controlButton) m_controlButton->setTouchPriority(priority);
  if (m_thumb) m_thumb->setTouchPriority(priority);
}

void CCBPartsEnhanceCardInfo::setNumberSprite(bool on) {
  // Kept as well as passed on, because initializeCcb applies it again after giving the thumbnail
  // its card. The call therefore works before or after the card is set.
  m_numberSprite = on;
  if (m_thumb) m_thumb->setNumberSprite(on);
}

void CCBPartsEnhanceCardInfo::setUserCardId(const std::string& userCardId) {
  if (userCardId.empty()) return;
  SceneEvolutionCardMaterial material;
  // An empty id or a card that is not found returns before initializeCcb, so the panel keeps
  // showing the card it had.
  if (!Data::CardDataWork().getIUserCard(&material.userCard, userCardId.c_str())) return;
  initializeCcb(material, false);
}

void CCBPartsEnhanceCardInfo::setCardMaterial(const SceneEvolutionCardMaterial& material) { initializeCcb(material, true); }

int CCBPartsEnhanceCardInfo::experiencePercent(int level, int maxLevel, int totalExp) {
  // A level takes 100 points, and level 1 starts at 0. Level 5 with 430 points in total gives 430
  // - 500 + 100 = 30. The top level always gives 100, whatever the total. Nothing is clamped: the
  // result lies in 0 to 99 only while totalExp belongs to the given level.
  return level == maxLevel ? 100 : totalExp - 100 * level + 100;
}

void CCBPartsEnhanceCardInfo::initializeCcb(const SceneEvolutionCardMaterial& material, bool asMaterial) {
  // The copy outlives the call and is what chooseBaseClicked later gives the delegate; `card`
  // refers to this copy, not to the argument.
  m_material = material;
  const IUserCard& card = m_material.userCard;
  if (card.userCardId[0] == '\0') return;
  if (m_spriteChooseBase) m_spriteChooseBase->setVisible(false);
  if (m_nodeCardInfo) m_nodeCardInfo->setVisible(true);

  Data::DetailCardData detail;
  if (!Data::CardDataWork().getCardDataOfDetail(card.cardId, card.limitBreakCount, &detail)) {
    // A failed lookup is only logged and the filling goes on, since level, attack and defense come
    // from the user's card and not from the detail rows.
    engine::errorLine(engine::formatLine("no detail rows of card %d stage %d", card.cardId, card.limitBreakCount));
  }
  const int rarityType = detail.mCardEvolution.rarityType;
  setText(m_labelRarity.get(), RarityUtil::getRarityString(rarityType));
  if (m_labelRarity) m_labelRarity->setColor(RarityUtil::getRarityColorFrom(rarityType));
  setText(m_labelName.get(), std::string(detail.mCardEvolution.name).substr(0, kNameBytes));

  const std::string partner = Work::MyUserWork::getPartnerUserCardId();
  // The comparison is by user card id, so a second copy of the partner's card does not count as
  // the partner.
  const bool isPartner = !partner.empty() && partner == card.userCardId;
  if (m_thumb) {
    m_thumb->setUserCardId(card.userCardId);
    m_thumb->setNumberSprite(m_numberSprite);
    // The partner is marked in one of two places: by the thumbnail when the card came through
    // setCardMaterial, by the panel's own leader mark when it came through setUserCardId. For
    // other cards both are off.
    m_thumb->setReader(asMaterial && isPartner);
  }
  if (m_leaderMark) m_leaderMark->setVisible(!asMaterial && isPartner);

  if (m_gaugeBeloved) {
    m_gaugeBeloved->setPoint(static_cast<unsigned int>(card.cardBelovedPoint),
                             static_cast<unsigned int>(card.maxCardBelovedPoint),
                             static_cast<unsigned int>(detail.mCard.finalMaxCardBelovedPoint));
  }
  setText(m_labelLevel.get(), std::to_string(card.level));
  // A cost of 0 on the user's card falls back to the master's: 0 with a master cost of 12 shows
  // "12".
  setText(m_labelCost.get(), std::to_string(card.cost != 0 ? card.cost : detail.mCard.cost));
  setText(m_labelAttack.get(), std::to_string(card.offense));
  setText(m_labelDefense.get(), std::to_string(card.defense));

  const int percent = experiencePercent(card.level, detail.mCardEvolution.maxLevel, card.totalExp);
  setText(m_labelPercent.get(), engine::formatLine("%d%%", percent));
  // The bar's scale is the percentage as a fraction, so 30 gives 0.3 and the top level fills it at
  // 1.
  if (m_gaugeBar) m_gaugeBar->setScaleX(percent * 0.01f);

  if (m_thumb) {
    m_thumb->setProtectVisible(true);
    // Only a partner still to be chosen is greyed for protection, not one already chosen. The type
    // is read here, so it has to be set before the card is.
    if (m_cardInfoType == kCardSelectTypeEvolutionPartner && card.protectionFlg == 1) m_thumb->setGrayOut(true);
  }
  setText(m_labelSkillLevelAndName.get(), skillText(detail, card.skillLevel));
}

void CCBPartsEnhanceCardInfo::chooseBaseClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  switch (m_cardInfoType) {
    case kCardSelectTypeEnhanceBase:
    case kCardSelectTypeEvolutionBase:
    case kCardSelectTypeConvergeBase:
    case kCardSelectTypePresentBase: {
      Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
      Data::CardGameData data;
      // The shared data is read, changed in one field and written back, so its other fields
      // survive. This comes before changeScene, so that the new selection type is in place when
      // the next scene asks for it.
      manager->getCardGameData(&data);
      data.cardSelectType = m_cardInfoType;
      manager->setCardGameData(&data);
      SceneManager::getInstance()->changeScene(kBaseSelectSceneId, true);
      return;
    }
    case kCardSelectTypeEvolutionPartner:
      // A protected partner stops here and the delegate hears nothing of the tap. An unprotected
      // one falls through to the same call as a partner already chosen, for which protection is
      // not tested.
      if (m_thumb && m_thumb->isProtectVisible()) {
        refuseProtected();
        return;
      }
      [[fallthrough]];
    case kCardSelectTypeEvolutionPartnerChosen:
      if (m_delegate) m_delegate->onTapThumb(m_thumb.get(), m_material);
      return;
    default: return;
  }
}

void CCBPartsEnhanceCardInfo::refuseProtected() {
  // With the tip switched off the tap is still refused, just without a popup. A key that was never
  // stored reads as false, so the tip shows at first.
  if (CCUserDefault::sharedUserDefault()->getBoolForKey(kProtectTipsKey, false)) return;
  // The panel passes itself along with the label of the check box, whose state arrives in
  // pressedCheck.
  CCBPartsPopupMaster* popup = PopupUtil::naviCharaPopup(kProtectTips, nullptr, true, "今後表示しない", this);
  if (CCScene* scene = RunningScene::scene(); popup && scene) scene->addChild(popup);
}

void CCBPartsEnhanceCardInfo::pressedCheck(bool checked) {
  // The key read by refuseProtected is written both ways, so clearing the check brings the tip
  // back. The flush stores the choice at once rather than leaving it to a later save.
  CCUserDefault::sharedUserDefault()->setBoolForKey(kProtectTipsKey, checked);
  CCUserDefault::sharedUserDefault()->flush();
}
