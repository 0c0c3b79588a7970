// @file One mini character's status panel.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"

#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/VothDeckRows.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothParamUpAnim.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one character's numbers and, after they change, animates the difference. setCharacterInfo
// stores a copy of the character and its deck number, and that copy is the baseline
// updateCharacterInfo compares a fresh lookup with. It therefore has to be called first. Shown
// parameters go through shownParameter in both paths, so the deck number decides whether they are
// the character's own points or the deck's calculated ones.
const char* const kSource = "CCBPartsVothCharaStatus";

void showTexture(CCSprite* sprite, const std::string& name) {
  if (!sprite) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  // A texture that cannot be found leaves the old image in place, while the sprite still becomes
  // visible.
  if (texture) sprite->setTexture(texture);
  sprite->setVisible(true);
}

}  // namespace

CCBPartsVothCharaStatus* CCBPartsVothCharaStatus::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaStatus>(parent, reader);
}

// The user id is read once here, so a panel keeps its player until setUserId is called.
CCBPartsVothCharaStatus::CCBPartsVothCharaStatus() : m_userId(Work::MyUserWork::getUserId()) {}

bool CCBPartsVothCharaStatus::init() { return CCNode::init(); }

void CCBPartsVothCharaStatus::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeBarSprite",
                                                         CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

// The panel handles no taps itself, so this and the control selector below resolve nothing.
SEL_MenuHandler CCBPartsVothCharaStatus::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaStatus::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

// Names are matched as the layout spells them, ccbFriendPontLabel_ included. A name changed on one
// side only leaves its member null, and the setters then skip it.
bool CCBPartsVothCharaStatus::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCharaLevelLabel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbAttributeLabel_")) return bindMember(m_attributeLabel, node, kSource);
  if (isMemberName(name, "ccbCharaName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbSumPointLabel_")) return bindMember(m_sum, node, kSource);
  if (isMemberName(name, "ccbFriendPontLabel_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbLovePointLabel_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbTrustPointLabel_")) return bindMember(m_trust, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeBarSprite_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbClassBadgeSprite_")) return bindMember(m_classBadge, node, kSource);
  if (isMemberName(name, "ccbCharaSprite_")) return bindMember(m_charaSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteGrowth_")) return bindMember(m_growth, node, kSource);
  if (isMemberName(name, "ccbNodeVothInfo_")) return bindMember(m_infoNode, node, kSource);
  if (isMemberName(name, "ccbExpLabel_")) return bindMember(m_exp, node, kSource);
  return false;
}

// Gives null for a name outside the table and also for a listed label that has not been bound.
CCLabelTTF* CCBPartsVothCharaStatus::getLabel(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbCharaLevelLabel_", m_level.get() }, { "ccbAttributeLabel_", m_attributeLabel.get() },
    { "ccbCharaName_", m_name.get() },        { "ccbSumPointLabel_", m_sum.get() },
    { "ccbFriendPontLabel_", m_friendship.get() }, { "ccbLovePointLabel_", m_love.get() },
    { "ccbTrustPointLabel_", m_trust.get() }, { "ccbExpLabel_", m_exp.get() },
  };
  for (const auto& label : labels) {
    if (isMemberName(member, label.first)) return label.second;
  }
  return nullptr;
}

void CCBPartsVothCharaStatus::setLabel(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// Works out the parameters to display for the given character. The deck entry is loaded by number
// and used only if the lookup succeeds. Otherwise a null deck is passed on, just as for a
// character outside a deck.
Data::TVothParameter CCBPartsVothCharaStatus::shownParameter(const Data::TVothCharaInfo& info) const {
  Data::TVothDeckInfo deck;
  const bool inDeck = m_deckNo != VothCharaParamRules::kNotInDeck &&
                      MiniVothUtil::getTVothDeckInfo(m_deckNo, m_userId, &deck);
  // Puts the caller's character into the loaded entry, so the calculation uses exactly the data
  // being displayed and not the copy that came with the deck.
  if (inDeck) deck.charaInfo = info;
  return VothCharaParamRules::shownParameter(info, m_deckNo, inDeck ? &deck : nullptr);
}

void CCBPartsVothCharaStatus::setCharacterInfo(const Data::TVothCharaInfo* info, int deckNo) {
  if (!info) return;
  // Must be stored before shownParameter runs, because that method reads m_deckNo to choose
  // between own points and deck values.
  m_deckNo = deckNo;
  // Copied by value, so the panel does not depend on the caller's record afterwards and
  // updateCharacterInfo has an earlier state to compare with.
  m_info = *info;
  m_hasInfo = true;
  const Data::TVothParameter param = shownParameter(m_info);
  setLabel(m_name.get(), m_info.mMinivothCharacter.name);
  setLabel(m_level.get(), std::to_string(m_info.iUserMinivothCharacter.level));
  setLabel(m_love.get(), std::to_string(param.love));
  setLabel(m_trust.get(), std::to_string(param.trust));
  setLabel(m_friendship.get(), std::to_string(param.friendship));
  setLabel(m_sum.get(), std::to_string(VothCharaParamRules::sum(param)));
  setExpBar(&m_info);
  showTexture(m_charaSprite.get(), MiniVothUtil::getMinivothCharacterSprite(m_info.mMinivothCharacter.minivothCharacterId));
  showTexture(m_classBadge.get(), CharacterAttributeUtil::getAttributeIconPath(m_info.attribute));
  setLabel(m_attributeLabel.get(), CharacterAttributeUtil::getAttributeString(m_info.attribute));
}

void CCBPartsVothCharaStatus::setCharacterInfo(int minivothCharacterId, int deckNo) {
  Data::TVothCharaInfo info;
  if (MiniVothUtil::getTVothCharaInfo(m_userId, minivothCharacterId, &info)) setCharacterInfo(&info, deckNo);
  // Comes after the other overload because the mark is looked up with the m_deckNo stored there.
  setGrowthMark();
}

// Shows the growth sprite only when the deck row's frame type is kGrowthFrameType. If the row
// cannot be read, the failure is reported and the sprite keeps its current visibility.
void CCBPartsVothCharaStatus::setGrowthMark() {
  if (!m_growth) return;
  IUserMinivothDeck row;
  if (!Data::MiniVothDataWork().getIUserMinivothDeck(m_userId, m_deckNo, &row)) {
    engine::assertFailed(engine::formatLine("getIUserMinivothDeck fail deckNo = %d", m_deckNo));
    return;
  }
  m_growth->setVisible(row.minivothDeckFrameType == VothDeckRows::kGrowthFrameType);
}

// The text is set before the gauge check, so a layout without a gauge still shows the experience.
void CCBPartsVothCharaStatus::setExpBar(const Data::TVothCharaInfo* info) {
  if (!info) return;
  const IUserMinivothCharacter& own = info->iUserMinivothCharacter;
  const VothCharaParamRules::ExpView exp =
      VothCharaParamRules::expView(MiniVothUtil::getNextLevelExp(own.level), MiniVothUtil::getCurrentExp(own));
  setLabel(m_exp.get(), exp.text);
  if (!m_gauge) return;
  m_gauge->setValueMax(exp.maximum, false, 0);
  m_gauge->setValue(exp.value, false, 0);
}

// Compares the stored character with a fresh lookup, animates what rose and then makes the fresh
// record the new baseline. The result tells only about the level; parameter rises are reported
// through out.
bool CCBPartsVothCharaStatus::updateCharacterInfo(Data::TVothParameter* out) {
  // Cleared first, so the caller reads zeros after a failed lookup and for parameters that did not
  // rise.
  if (out) *out = {};
  if (!m_hasInfo) engine::assertFailed("first, set charactetInfo");
  if (m_userId < 1) engine::assertFailed("first, set userId_");
  const IUserMinivothCharacter before = m_info.iUserMinivothCharacter;
  Data::TVothCharaInfo now;
  if (!MiniVothUtil::getTVothCharaInfo(m_userId, before.minivothCharacterId, &now)) {
    engine::assertFailed(engine::formatLine(
        "setCharacterInfo failed.beforeVothCharaInfo_.iUserMinivothCharacter.minivothCharacterId = %d",
        before.minivothCharacterId));
    return false;
  }
  const IUserMinivothCharacter& after = now.iUserMinivothCharacter;
  const bool levelUp = after.level > before.level;
  if (levelUp) setLabel(m_level.get(), std::to_string(after.level));

  // Uses the fresh record, so the labels show the new values in the same terms as setCharacterInfo
  // did.
  const Data::TVothParameter shown = shownParameter(now);
  // Ties a parameter's old and new own points to its displayed value, its label and its optional
  // output field, so one loop handles all three.
  struct Rise {
    int before;
    int after;
    int shown;
    CCLabelTTF* label;
    int32_t* out;
  };
  const Rise rises[] = {
    { before.lovePoint, after.lovePoint, shown.love, m_love.get(), out ? &out->love : nullptr },
    { before.trustPoint, after.trustPoint, shown.trust, m_trust.get(), out ? &out->trust : nullptr },
    { before.friendshipPoint, after.friendshipPoint, shown.friendship, m_friendship.get(),
      out ? &out->friendship : nullptr },
  };
  for (const Rise& rise : rises) {
    // The rise is measured on own points, but the label gets the displayed value. If love goes
    // from 10 to 13 while the deck value is 20, a 3 floats up, out->love becomes 3 and the label
    // reads 20. A parameter that stayed level or fell is skipped, and its label is left alone.
    if (rise.after <= rise.before) continue;
    playAndAddParamAnim(rise.label, rise.after - rise.before);
    if (rise.out) *rise.out = rise.after - rise.before;
    setLabel(rise.label, std::to_string(rise.shown));
  }
  setLabel(m_sum.get(), std::to_string(VothCharaParamRules::sum(shown)));
  if (after.exp > before.exp) playAndAddParamAnim(m_exp.get(), after.exp - before.exp);
  setExpBar(&now);
  // Done last, so a second call without new changes finds no difference and plays nothing.
  m_info = now;
  return levelUp;
}

// Creates a new animation node on each call, so several rises can be on screen at once. A missing
// label, info node or layout means no animation, while the caller's number updates still go ahead.
void CCBPartsVothCharaStatus::playAndAddParamAnim(CCNode* label, int amount) {
  if (!label || !m_infoNode) return;
  auto* rise =
      dynamic_cast<CCBPartsVothParamUpAnim*>(Util::loadCustomParts(kRiseLayout, CCBPartsVothParamUpAnimBuilderLoader::loader()));
  if (!rise) return;
  m_infoNode->addChild(rise);
  rise->setAddPoint(amount);
  // Takes the label's own coordinates and lifts them by kRiseOffsetY: a label at (100, 40) gives
  // (100, 45). The node is a child of m_infoNode, so the two line up when the label's parent
  // shares that node's coordinates.
  rise->setPosition(CCPoint(label->getPositionX(), label->getPositionY() + kRiseOffsetY));
}
