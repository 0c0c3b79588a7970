// @file The plate of a card's battle or support skill.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkill.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkillDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills and plays the plate for a battle or support skill. Both entry points look up the card's
// master rows, show its image, collect the effect names into the detail text and set the title,
// then start the timeline for the acting side and finally the line marker. When a timeline
// finishes, completedAnimationSequenceNamed tells the delegate. The layout's nodes must be bound
// before either entry point is called for the plate to show anything.
constexpr const char* kSource = "CCBPartsPvpCardSkill.cpp";
constexpr const char* kDefaultCaption = "CCBPartsPvpTelopSupport.png";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// Puts the break before each line but the first, so "A" and "B" give "A\nB" with no break at the
// end.
void appendLine(std::string& text, const char* line) {
  if (!text.empty()) text += "\n";
  text += line;
}
}  // namespace

CCBPartsPvpCardSkill* CCBPartsPvpCardSkill::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpCardSkill>(parent, reader);
}

CCBPartsPvpCardSkill* CCBPartsPvpCardSkill::createFromCCB() {
  return dynamic_cast<CCBPartsPvpCardSkill*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpCardSkillBuilderLoader::loader()));
}

// Name "Slash" at level 3 gives "Slash Lv.3"; a null name counts as empty. Longer titles are cut
// at 299 bytes.
std::string CCBPartsPvpCardSkill::skillTitle(const char* name, int level) {
  char title[300];
  std::snprintf(title, sizeof title, "%s Lv.%d", name ? name : "", level);
  return title;
}

std::string CCBPartsPvpCardSkill::lineTimeline(bool enemy, int lineNo) {
  // Has to come before the range check: -1 is a valid way to ask for no marker, yet it lies below
  // 1 and would trip the assertion.
  if (lineNo == kNoLine) return std::string();
  if (lineNo < 1 || lineNo > 5) return engine::assertFailedReturn(std::string(), "lineNoの指定が不正");
  // An enemy in slot 3 gives "e3", a player's card in slot 3 "p3".
  return (enemy ? "e" : "p") + std::to_string(lineNo);
}

bool CCBPartsPvpCardSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteCard_")) return bindMember(m_card, node, kSource);
  if (isMemberName(name, "ccbLabelSkillDetailBlack_")) return bindMember(m_detailBlack, node, kSource);
  if (isMemberName(name, "ccbLabelSkillDetailWhite_")) return bindMember(m_detailWhite, node, kSource);
  if (isMemberName(name, "ccbLabelSkillNameBlack_")) return bindMember(m_nameBlack, node, kSource);
  if (isMemberName(name, "ccbLabelSkillNameWhite_")) return bindMember(m_nameWhite, node, kSource);
  if (isMemberName(name, "ccbNodePvpSRareSkillEffect_")) return bindMember(m_rareEffect, node, kSource);
  if (isMemberName(name, "ccbLinePositionSprite_")) return bindMember(m_lineMarker, node, kSource);
  if (isMemberName(name, "ccbSpriteSupportSkillName_")) return bindMember(m_supportCaption, node, kSource);
  return false;
}

void CCBPartsPvpCardSkill::completedAnimationSequenceNamed(const char* /*name*/) {
  if (delegate) delegate->endSkillAnimation();
}

// Name and detail each have a black and a white label, which must carry the same string to match.
void CCBPartsPvpCardSkill::setTexts(const std::string& title, const std::string& detail) {
  setText(m_nameWhite.get(), title);
  setText(m_nameBlack.get(), title);
  setText(m_detailWhite.get(), detail);
  setText(m_detailBlack.get(), detail);
}

// An empty timeline name means that nothing is played, so the marker stays as it is.
void CCBPartsPvpCardSkill::markLine(bool enemy, int lineNo) {
  const std::string timeline = lineTimeline(enemy, lineNo);
  if (!timeline.empty()) PvpParts::runTimeline(PvpParts::animationManagerOf(m_lineMarker.get()), timeline);
}

// The evolution row is needed here for its rarity, which picks the timeline; the skill is found
// through the id in `info`.
void CCBPartsPvpCardSkill::skillInvocate(const UserCardInfo& info, int lineNo) {
  Data::CardDataWork cards;
  MCardEvolution evolution;
  if (!cards.getMCardEvolution(&evolution, info.cardId, info.limitBreakCount)) {
    engine::assertFailed(
        engine::formatLine("MCardEvolution cardID:%d limitbreakcount:%d", info.cardId, info.limitBreakCount));
  }
  MCardBattleSkill skill;
  if (!cards.getMCardBattleSkill(&skill, info.cardBattleSkillId)) {
    engine::assertFailed(engine::formatLine("MCardBattleSkill cardBattleSkillId:%d ", info.cardBattleSkillId));
  }
  PvpParts::showCardImage(m_card.get(), info.cardId, info.limitBreakCount);
  std::string detail;
  // Effects without a master row are left out of the text; the others keep the order of the list.
  for (int effectId : info.cardBattleSkillEffectIdList) {
    MCardBattleSkillEffect effect;
    if (cards.getMCardBattleSkillEffect(&effect, effectId)) appendLine(detail, effect.name);
  }
  setTexts(skillTitle(skill.name, info.skillLevel), detail);
  const char* side = info.enemy ? "E" : "P";
  // Rarity type 20 still plays "_Skill_NoRare", 21 plays "_Skill_SRare". The rare effect is a node
  // with its own animation manager, so its timeline has to be started separately from the plate's.
  if (evolution.rarityType > kLastNormalRarity) {
    PvpParts::runTimeline(PvpParts::animationManagerOf(m_rareEffect.get()), "Default Timeline");
    runTimeline((std::string(side) + "_Skill_SRare").c_str());
  } else {
    runTimeline((std::string(side) + "_Skill_NoRare").c_str());
  }
  markLine(info.enemy, lineNo);
}

// Here the evolution row leads to the skill: the support skill id comes from it, not from `info`.
// The card's rarity plays no part, so there is one timeline per side.
void CCBPartsPvpCardSkill::supportSkillInvocate(const UserCardInfo& info, int lineNo) {
  Data::CardDataWork cards;
  MCardEvolution evolution;
  if (!cards.getMCardEvolution(&evolution, info.cardId, info.limitBreakCount)) {
    engine::assertFailed(
        engine::formatLine("MCardEvolution cardID:%d limitbreakcount:%d", info.cardId, info.limitBreakCount));
  }
  PvpParts::showCardImage(m_card.get(), info.cardId, info.limitBreakCount);
  MCardSupportSkill skill;
  if (!cards.getMCardSupportSkill(evolution.cardSupportSkillId, &skill)) {
    engine::assertFailed(engine::formatLine("MCardEvolution cardSupportSkillId:%d", evolution.cardSupportSkillId));
  }
  std::string detail;
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  for (int effectId : info.cardSupportSkillEffectIdList) {
    MCardBattleSkillEffect effect;
    if (!cards.getMCardBattleSkillEffect(&effect, effectId)) {
      engine::assertFailed(engine::formatLine("MCardBattleSkillEffect supportSkillEffect1Id %d", effectId));
      // An unknown effect adds neither a text line nor a caption.
      continue;
    }
    appendLine(detail, effect.name);
    char caption[64];
    std::snprintf(caption, sizeof caption, "img_support_skill_terop_%d.png", effect.cardBattleSkillEffectType);
    // The caption follows the effect's type: type 7 asks for "img_support_skill_terop_7.png", and
    // the default image stands in when that file does not exist. Each effect found overwrites the
    // caption, so with types 3 and 7 in that order the one for 7 remains, while the detail text
    // lists both.
    m_captionImage = resources->isExist(caption) ? caption : kDefaultCaption;
    setWholeTexture(m_supportCaption.get(), resources->getDBTexture(m_captionImage, true));
  }
  // Set after the loop, once the detail text holds every effect found.
  setTexts(skillTitle(skill.name, info.convergeCount), detail);
  runTimeline(info.enemy ? "E_Skill_Support" : "P_Skill_Support");
  markLine(info.enemy, lineNo);
}
