// @file What the two card tiles share.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbBase.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Holds the state and visuals common to the tiles. The layout reader fills the node members
// through onAssignCCBMemberVariable, and the setters work on those that are bound, skipping null
// ones. Values are first turned into texts, and setStatusType puts one of them in the label, so a
// changed value shows only after another setStatusType call. Touch tracking runs from acceptTouch
// through trackMove to stopLongPress over m_touchStart, m_moved and m_holdTime, while the derived
// class decides in longClickListener what a long press does.
std::string numbered(const char* prefix, long value) { return prefix + std::to_string(value); }

// Null stands for kDisplayNone and for unknown values; setDisplayType handles kDisplayNone before
// asking, so null there means an unknown type and the label stays as it was.
const char* positionImage(int displayType) {
  switch (displayType) {
    case CCBPartsThumbBase::kDisplayForward: return "ui_enhance_label_forward.png";
    case CCBPartsThumbBase::kDisplayForwardAssistant: return "ui_enhance_label_forward_assistant.png";
    case CCBPartsThumbBase::kDisplayBackward: return "ui_enhance_label_backward.png";
    case CCBPartsThumbBase::kDisplayRaidForm: return "ui_raidevent_deck_label_form.png";
    default: return nullptr;
  }
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsThumbBase::~CCBPartsThumbBase() = default;

bool CCBPartsThumbBase::init() { return CCNode::init(); }

void CCBPartsThumbBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardThumbnail",
                                                          CCBPartsCardThumbnailBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsThumbBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsThumbBase::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsThumbBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Returning false leaves a variable unclaimed: one meant for another target, or a name not in
  // this list.
  if (target != this) return false;
  const char* source = sourceName();
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_spriteBG, node, source);
  if (isMemberName(name, "ccbPartsCardThumbnail_")) return bindMember(m_cardThumbnail, node, source);
  if (isMemberName(name, "ccbSpriteReader_")) return bindMember(m_spriteReader, node, source);
  if (isMemberName(name, "ccbSpriteFrontBack_")) return bindMember(m_spriteFrontBack, node, source);
  if (isMemberName(name, "ccbSpriteSP_")) return bindMember(m_spriteSP, node, source);
  if (isMemberName(name, "ccbProtectFlag_")) return bindMember(m_protectFlag, node, source);
  if (isMemberName(name, "ccbNodeBottom_")) return bindMember(m_nodeBottom, node, source);
  if (isMemberName(name, "ccbLabelThumbStatus_")) return bindMember(m_labelThumbStatus, node, source);
  if (isMemberName(name, "ccbSpriteNumberBG_")) return bindMember(m_spriteNumberBG, node, source);
  if (isMemberName(name, "ccbLabelSelectedNumber_")) return bindMember(m_labelSelectedNumber, node, source);
  if (isMemberName(name, "ccbSpriteAddBG_")) return bindMember(m_spriteAddBG, node, source);
  if (isMemberName(name, "ccbLayerColorGrayOut_")) return bindMember(m_grayOut, node, source);
  return false;
}

void CCBPartsThumbBase::onEnter() {
  CCNode::onEnter();
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
  // Entering switches touch back on, so a setTouchEnable(false) made earlier has to be repeated
  // afterwards.
  m_touchEnabled = true;
}

void CCBPartsThumbBase::onExit() {
  unscheduleAllSelectors();
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_touchEnabled = false;
  CCNode::onExit();
}

void CCBPartsThumbBase::setUserCardId(const char* userCardId) {
  m_userCardId = userCardId ? userCardId : "";
  IUserCard card;
  // A failed lookup keeps the previous m_cardId, while the id string and the art still follow the
  // new argument.
  if (Data::CardDataWork().getIUserCard(&card, userCardId)) m_cardId = static_cast<unsigned int>(card.cardId);
  if (m_cardThumbnail) m_cardThumbnail->createCardWithUserCardIdToDetailCardData(userCardId);
}

// Changes neither m_cardId nor the art; setProtectVisible later looks the card up by this id.
void CCBPartsThumbBase::setUserCardIdOnly(const char* userCardId) { m_userCardId = userCardId ? userCardId : ""; }

// Takes cardId from the caller instead of looking it up as setUserCardId does. A later non-zero id
// shows the art again but not the leader mark, which needs setReader(true).
void CCBPartsThumbBase::createCcbCard(const char* userCardId, unsigned int cardId) {
  m_userCardId = userCardId ? userCardId : "";
  m_cardId = cardId;
  if (cardId == 0) {
    show(m_cardThumbnail.get(), false);
    show(m_spriteReader.get(), false);
    return;
  }
  if (!m_cardThumbnail) return;
  m_cardThumbnail->createCardWithUserCardIdToDetailCardData(userCardId);
  m_cardThumbnail->setVisible(true);
}

const std::string& CCBPartsThumbBase::getCharacterImagePath() const {
  // The function returns a reference, so the empty result needs storage that outlives the call.
  static const std::string kNone;
  return m_cardThumbnail ? m_cardThumbnail->getCharacterImagePath() : kNone;
}

void CCBPartsThumbBase::setLevel(unsigned int level) { m_levelText = numbered("Lv.", level); }

void CCBPartsThumbBase::setSkillLevel(unsigned int skillLevel) {
  // Skill level 0 reads as the word for "none" instead of a number; 3 gives "SLv.3".
  m_skillLevelText = skillLevel == 0 ? "なし" : numbered("SLv.", skillLevel);
}

void CCBPartsThumbBase::setCardBeloved(unsigned int beloved) { m_belovedText = numbered("親愛度", beloved); }

void CCBPartsThumbBase::setCostValue(int cost) { m_costText = numbered("コスト", cost); }

void CCBPartsThumbBase::storeCardTexts(const IUserCard& card) {
  // Widened before adding, so the sum is computed as long: offense 3200 and defense 2800 give 6000
  // after the prefix.
  m_totalText = numbered("総", static_cast<long>(card.offense) + card.defense);
  m_attackText = numbered("攻", card.offense);
  m_defenceText = numbered("防", card.defense);
}

// After setLevel(25), kThumbStatusLevel puts "Lv.25" in the label. kThumbStatusNone leaves picked
// null, which empties the label and hides the bottom node; an unknown type ends the same way if
// assertFailed returns.
void CCBPartsThumbBase::setStatusType(int statusType) {
  const std::string* picked = nullptr;
  switch (statusType) {
    case ZelvothCommon::kThumbStatusNone: break;
    case ZelvothCommon::kThumbStatusLevel: picked = &m_levelText; break;
    case ZelvothCommon::kThumbStatusSkillLevel: picked = &m_skillLevelText; break;
    case ZelvothCommon::kThumbStatusCost: picked = &m_costText; break;
    case ZelvothCommon::kThumbStatusTotal: picked = &m_totalText; break;
    case ZelvothCommon::kThumbStatusAttack: picked = &m_attackText; break;
    case ZelvothCommon::kThumbStatusDefence: picked = &m_defenceText; break;
    case ZelvothCommon::kThumbStatusBeloved: picked = &m_belovedText; break;
    default: engine::assertFailed("Illegal statusType."); break;
  }
  if (m_labelThumbStatus) m_labelThumbStatus->setString(picked ? picked->c_str() : "");
  show(m_nodeBottom.get(), picked && statusLineAllowed());
}

void CCBPartsThumbBase::setDisplayType(int displayType) {
  if (displayType == kDisplayNone) {
    m_positionImage.clear();
    show(m_spriteFrontBack.get(), false);
    return;
  }
  const char* image = positionImage(displayType);
  if (!image) return;
  // Recorded before the sprite check, so getPositionImage() answers even when the layout has no
  // such sprite.
  m_positionImage = image;
  if (!m_spriteFrontBack) return;
  m_spriteFrontBack->setVisible(true);
  if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image)) {
    m_spriteFrontBack->setTexture(texture);
    const CCSize size = texture->getContentSize();
    // The images may differ in size, so the rectangle is set to the whole new texture; setTexture
    // alone would keep the old crop.
    m_spriteFrontBack->setTextureRect(CCRect(0, 0, size.width, size.height));
  }
}

void CCBPartsThumbBase::setReader(bool visible) { show(m_spriteReader.get(), visible); }

void CCBPartsThumbBase::setKizunaBurst(bool on) {
  if (m_cardThumbnail) m_cardThumbnail->setKizunaBurst(on);
}

void CCBPartsThumbBase::setFrameVisible(bool visible) {
  if (m_cardThumbnail) m_cardThumbnail->setFrameVisible(visible);
}

void CCBPartsThumbBase::setAddBGVisible(bool visible) { show(m_spriteAddBG.get(), visible); }
void CCBPartsThumbBase::setCardThumbnailVisible(bool visible) { show(m_cardThumbnail.get(), visible); }
void CCBPartsThumbBase::setSpecialVisible(bool visible) { show(m_spriteSP.get(), visible); }
void CCBPartsThumbBase::setGrayOut(bool on) { show(m_grayOut.get(), on); }

void CCBPartsThumbBase::setProtectVisible(bool on) {
  if (!m_protectFlag) return;
  if (!on) {
    m_protectFlag->setVisible(false);
    return;
  }
  IUserCard card;
  // The flag is read afresh from the stored card, so m_userCardId has to be set before this call.
  if (!Data::CardDataWork().getIUserCard(&card, m_userCardId.c_str())) return;
  m_protectFlag->setVisible(card.protectionFlg == 1);
}

bool CCBPartsThumbBase::isProtectVisible() const { return m_protectFlag && m_protectFlag->isVisible(); }

// Zero clears the gray-out and hides the number plate; 3 grays the tile and writes "3". A plain
// int literal fits this and the bool overload equally well and does not compile, so callers pass
// 3u or true.
void CCBPartsThumbBase::setNumberSprite(unsigned int number) {
  setGrayOut(number != 0);
  setNumberSpriteNoGray(number);
}

// Marks the tile without a number; m_selectedNumber and the label's text stay as they were.
void CCBPartsThumbBase::setNumberSprite(bool on) {
  setGrayOut(on);
  show(m_labelSelectedNumber.get(), false);
  show(m_spriteNumberBG.get(), on);
}

// For 0 the label keeps its old text behind the hidden plate setting. The label's own visibility
// is not changed here.
void CCBPartsThumbBase::setNumberSpriteNoGray(unsigned int number) {
  m_selectedNumber = number;
  show(m_spriteNumberBG.get(), number != 0);
  if (number != 0 && m_labelSelectedNumber) m_labelSelectedNumber->setString(std::to_string(number).c_str());
}

bool CCBPartsThumbBase::acceptTouch(CCTouch* touch) {
  if (!m_touchEnabled || !touch) return false;
  const CCPoint point = ThumbTouch::designPoint(touch);
  if (!ThumbTouch::plateRect(m_spriteBG.get(), ThumbTouch::kCardTileMargin).containsPoint(point)) return false;
  m_touchStart = point;
  m_moved = false;
  // Runs every frame until stopLongPress; CCBPartsThumb adds up dt in m_holdTime there.
  schedule(schedule_selector(&CCBPartsThumbBase::longClickListener));
  return true;
}

// Distance is measured from the start point, and the mark sticks: a finger that goes 15 points
// away and returns still counts as moved until the next accepted touch.
void CCBPartsThumbBase::trackMove(CCTouch* touch) {
  if (ThumbTouch::movedBeyond(m_touchStart, ThumbTouch::designPoint(touch))) m_moved = true;
}

// Clearing m_holdTime along with the schedule makes the next press count from zero.
void CCBPartsThumbBase::stopLongPress() {
  unschedule(schedule_selector(&CCBPartsThumbBase::longClickListener));
  m_holdTime = 0;
}
