// @file One slot of the room deck.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCell.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills one deck slot either from a deck entry or as an empty slot, and turns button taps into
// delegate calls. The layout reader binds the nodes by member name and connects the one tap
// handler. After that, setParameter and setNoCharacter are the two ways to change the slot's
// state. Both store the deck number, character id and communication state that pressed later
// reads, so what is shown and what a tap reports come from the same call. Node uses are guarded
// against null, so a layout lacking a node still works.
const char* const kSource = "CCBPartsVothCharaParamCell";

// Swaps in the named texture. When none is found the sprite keeps its previous image, but it is
// made visible either way.
void showTexture(CCSprite* sprite, const std::string& name) {
  if (!sprite) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  if (texture) sprite->setTexture(texture);
  sprite->setVisible(true);
}

// The null check lets callers pass a bound member straight through, even when the layout supplied
// no such node.
void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void enableButton(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

}  // namespace

CCBPartsVothCharaParamCell* CCBPartsVothCharaParamCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaParamCell>(parent, reader);
}

CCBPartsVothCharaParamCell* CCBPartsVothCharaParamCell::createFromCCB() {
  // The dynamic_cast turns a root node of any other class into null, so callers have one failure
  // value to test.
  return dynamic_cast<CCBPartsVothCharaParamCell*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCharaParamCellBuilderLoader::loader()));
}

// The delegate is not owned, so it is only forgotten here and not deleted.
CCBPartsVothCharaParamCell::~CCBPartsVothCharaParamCell() { m_delegate = nullptr; }

bool CCBPartsVothCharaParamCell::init() { return CCNode::init(); }

// The gauge and sound button are custom classes, so their loaders must be in the reader's library
// before it meets them in the layout. Without a reader nothing is registered.
void CCBPartsVothCharaParamCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothCharaParamCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaParamCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors aimed at another object are left unresolved, so this cell answers for its own taps
  // alone.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsVothCharaParamCell::pressed);
  return nullptr;
}

// Pairs each layout name with its member. The strings, odd spellings included, have to agree with
// the names in the layout, or the member stays null and its part of the slot is silently skipped.
// Returning false tells the caller that the name was not handled here.
bool CCBPartsVothCharaParamCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbAtributeSprite_")) return bindMember(m_attributeSprite, node, kSource);
  if (isMemberName(name, "ccbCharaSprite_")) return bindMember(m_charaSprite, node, kSource);
  if (isMemberName(name, "ccbCharaName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLavelLabel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbAttributeLabel_")) return bindMember(m_attributeLabel, node, kSource);
  if (isMemberName(name, "ccbExpLabel_")) return bindMember(m_exp, node, kSource);
  if (isMemberName(name, "ccbLovePointLabel_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbTrustPointLabel_")) return bindMember(m_trust, node, kSource);
  if (isMemberName(name, "ccbFriendShipPointLabel_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbAllParamLabel_")) return bindMember(m_all, node, kSource);
  if (isMemberName(name, "ccbLeaderBadgeSprite_")) return bindMember(m_leaderBadge, node, kSource);
  if (isMemberName(name, "ccbNomalCellNode_")) return bindMember(m_normalRow, node, kSource);
  if (isMemberName(name, "ccbCommuCellNode_")) return bindMember(m_commuRow, node, kSource);
  if (isMemberName(name, "ccbSelectSprite_")) return bindMember(m_selectSprite, node, kSource);
  if (isMemberName(name, "ccbLeaderButton_")) return bindMember(m_leaderButton, node, kSource);
  if (isMemberName(name, "ccbReleaseButton_")) return bindMember(m_releaseButton, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeBarSprite_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbComLabel_")) return bindMember(m_comLabel, node, kSource);
  if (isMemberName(name, "ccbComButtonLabel_")) return bindMember(m_comButtonLabel, node, kSource);
  if (isMemberName(name, "ccbChangeButton_")) return bindMember(m_changeButton, node, kSource);
  return false;
}

// Finds a text label by the same name used for binding. The result is null both for a name not in
// the table and for a listed label that was not bound. The communication button's label is a
// CCLabelBMFont, so it has its own getter instead.
CCLabelTTF* CCBPartsVothCharaParamCell::getLabel(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbCharaName_", m_name.get() },         { "ccbLavelLabel_", m_level.get() },
    { "ccbAttributeLabel_", m_attributeLabel.get() }, { "ccbExpLabel_", m_exp.get() },
    { "ccbLovePointLabel_", m_love.get() },    { "ccbTrustPointLabel_", m_trust.get() },
    { "ccbFriendShipPointLabel_", m_friendship.get() }, { "ccbAllParamLabel_", m_all.get() },
    { "ccbComLabel_", m_comLabel.get() },
  };
  for (const auto& label : labels) {
    if (isMemberName(member, label.first)) return label.second;
  }
  return nullptr;
}

void CCBPartsVothCharaParamCell::setLabel(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// Shows or hides the portrait, the attribute icon and the character texts together. The gauge, the
// badge, the buttons and the two rows are not in the list, so callers set those themselves.
void CCBPartsVothCharaParamCell::setShown(bool shown) {
  // The casts give the list one element type, which the braces need because the members are
  // sprites and labels.
  for (CCNode* node : { static_cast<CCNode*>(m_charaSprite.get()), static_cast<CCNode*>(m_attributeSprite.get()),
                        static_cast<CCNode*>(m_name.get()), static_cast<CCNode*>(m_level.get()),
                        static_cast<CCNode*>(m_attributeLabel.get()), static_cast<CCNode*>(m_exp.get()),
                        static_cast<CCNode*>(m_love.get()), static_cast<CCNode*>(m_trust.get()),
                        static_cast<CCNode*>(m_friendship.get()), static_cast<CCNode*>(m_all.get()) }) {
    showNode(node, shown);
  }
}

void CCBPartsVothCharaParamCell::setParameter(const Data::TVothDeckInfo* deck) {
  if (!deck) return;
  const Data::TVothCharaInfo& chara = deck->charaInfo;
  const IUserMinivothCharacter& own = chara.iUserMinivothCharacter;
  m_deckNo = deck->deckNo;
  m_minivothCharacterId = own.minivothCharacterId;
  // The calculator gets the whole deck entry, not just the character, so the numbers shown belong
  // to this deck and can differ from the character's own points.
  const Data::TVothParameter param = MiniVothSkillItemCalculator().calc(*deck);

  showTexture(m_charaSprite.get(), MiniVothUtil::getMinivothCharacterSprite(m_minivothCharacterId));
  showTexture(m_attributeSprite.get(), CharacterAttributeUtil::getAttributeIconPath(chara.attribute));
  setLabel(m_name.get(), chara.mMinivothCharacter.name);
  setLabel(m_level.get(), std::to_string(own.level));
  setLabel(m_attributeLabel.get(), CharacterAttributeUtil::getAttributeString(chara.attribute));
  // expView turns the next-level and current experience into one text, maximum and value, so the
  // label and the gauge cannot disagree.
  const VothCharaParamRules::ExpView exp =
      VothCharaParamRules::expView(MiniVothUtil::getNextLevelExp(own.level), MiniVothUtil::getCurrentExp(own));
  setLabel(m_exp.get(), exp.text);
  if (m_gauge) {
    m_gauge->setValueMax(exp.maximum, false, 0);
    m_gauge->setValue(exp.value, false, 0);
  }
  setLabel(m_love.get(), std::to_string(param.love));
  setLabel(m_trust.get(), std::to_string(param.trust));
  setLabel(m_friendship.get(), std::to_string(param.friendship));
  setLabel(m_all.get(), std::to_string(VothCharaParamRules::sum(param)));

  // Undoes an earlier setNoCharacter, which hid these nodes, disabled the change button and showed
  // the select sprite. A reused cell would otherwise stay blank.
  setShown(true);
  showNode(m_selectSprite.get(), false);
  enableButton(m_changeButton.get(), true);
  // With leaderFlg set, the badge appears and both the leader and release buttons are disabled, so
  // the leader can be neither chosen again nor released from here.
  setLearder(deck->leaderFlg);

  m_communicationStatus = own.communicationStatusType;
  const bool inCommunication = m_communicationStatus == kInCommunication;
  // The communication texts are written only while that row is about to be shown. With status 1
  // and a finished communication the button reads 完了する, and with an unfinished one it reads 中止する.
  // The flag stored here also decides which delegate call the button makes.
  if (inCommunication) {
    m_communicationClear = MiniVothUtil::isCommunicationClear(&chara);
    setLabel(m_comLabel.get(), m_communicationClear ? "コミュが完了しています。" : "現在コミュ中のため変更ができません。");
    // Set directly because setLabel takes a CCLabelTTF and this label is a CCLabelBMFont.
    if (m_comButtonLabel) m_comButtonLabel->setString(m_communicationClear ? "完了する" : "中止する");
  }
  // Exactly one of the two rows is visible, as both calls use the same flag with opposite sense.
  showNode(m_commuRow.get(), inCommunication);
  showNode(m_normalRow.get(), !inCommunication);
}

// The stored numbers are reset along with the view, since pressed reads them. If a slot last held
// status 1, leaving it would keep blocking the set-character tap. With status 0 that tap goes
// through and reports deck 0.
void CCBPartsVothCharaParamCell::setNoCharacter() {
  m_deckNo = 0;
  m_minivothCharacterId = 0;
  m_communicationStatus = 0;
  m_communicationClear = false;
  setShown(false);
  showNode(m_leaderBadge.get(), false);
  // Not done through setLearder(false), which would also hide the badge but would enable the
  // leader and release buttons on a slot with nobody in it.
  enableButton(m_leaderButton.get(), false);
  enableButton(m_releaseButton.get(), false);
  enableButton(m_changeButton.get(), false);
  showNode(m_normalRow.get(), true);
  showNode(m_selectSprite.get(), true);
  showNode(m_commuRow.get(), false);
  // setShown does not cover the gauge, so it is emptied rather than hidden.
  if (m_gauge) {
    m_gauge->setValueMax(0, false, 0);
    m_gauge->setValue(0, false, 0);
  }
}

void CCBPartsVothCharaParamCell::setLearder(bool leader) {
  showNode(m_leaderBadge.get(), leader);
  enableButton(m_leaderButton.get(), !leader);
  enableButton(m_releaseButton.get(), !leader);
}

// Serves all the buttons with one handler and tells them apart by the sender's tag, so the tags in
// the layout must match eButtonTag. A sender that is not a node, a missing delegate or an unknown
// tag does nothing.
void CCBPartsVothCharaParamCell::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node || !m_delegate) return;
  switch (node->getTag()) {
    case kTagSetCharacter:
      if (m_communicationStatus != kInCommunication) m_delegate->pressedSetCharacter(m_deckNo);
      return;
    case kTagSetLeader: m_delegate->pressedSetLeaderButton(m_deckNo); return;
    case kTagRelease: m_delegate->pressedReleaseDeck(m_deckNo); return;
    // The two outcomes pass different numbers. For deck 2 holding character 15, a finished
    // communication calls pressedShowRoom(2), while a running one calls pressedStopCommu(15).
    case kTagCommunication:
      if (m_communicationClear) {
        m_delegate->pressedShowRoom(m_deckNo);
      } else {
        m_delegate->pressedStopCommu(m_minivothCharacterId);
      }
      return;
    default: return;
  }
}
