// @file The popup after a card's bond points rose.
#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"

#include <algorithm>

#include "Classes/Work/CardWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Fills the popup that reports a rise in a card's bond points. The reader binds the labels and
// nodes through onAssignCCBMemberVariable, then one setData call refreshes the thumbnail, title
// picture, message, old and new values, gauge and rise number. Parts the layout did not bind are
// skipped, so a reduced layout still shows the rest. setData can be called again, as the pictures
// it added before are removed first. The warning label is separate and changes only through
// setWarningMessage.
const ccColor3B CCBPartsContainerCardBelovedUp::kMessageColor { 41, 38, 31 };
const ccColor3B CCBPartsContainerCardBelovedUp::kLimitColor { 240, 47, 84 };

namespace {

const char* const kSource = "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp";

// Lets setData write each label without checking whether the layout bound it.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

// The bound members and the card picture release themselves.
CCBPartsContainerCardBelovedUp::~CCBPartsContainerCardBelovedUp() = default;

CCBPartsContainerCardBelovedUp* CCBPartsContainerCardBelovedUp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCardBelovedUp>(parent, reader);
}

bool CCBPartsContainerCardBelovedUp::init() { return CCNode::init(); }

void CCBPartsContainerCardBelovedUp::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Needed for the reader to create the nested gauge, which is then bound as
  // "ccbPartsGaugeCardBeloved_".
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeCardBeloved",
                                                         CCBPartsGaugeCardBelovedBuilderLoader::loader());
}

bool CCBPartsContainerCardBelovedUp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbLabelWarning_")) return bindMember(m_labelWarning, node, kSource);
  if (isMemberName(name, "ccbLabelLovedOld_")) return bindMember(m_labelLovedOld, node, kSource);
  if (isMemberName(name, "ccbLabelLovedNow_")) return bindMember(m_labelLovedNow, node, kSource);
  if (isMemberName(name, "ccbLabelAttackOld_")) return bindMember(m_labelAttackOld, node, kSource);
  if (isMemberName(name, "ccbLabelAttackNow_")) return bindMember(m_labelAttackNow, node, kSource);
  if (isMemberName(name, "ccbLabelDefenseOld_")) return bindMember(m_labelDefenseOld, node, kSource);
  if (isMemberName(name, "ccbLabelDefenseNow_")) return bindMember(m_labelDefenseNow, node, kSource);
  if (isMemberName(name, "ccbNodeTitle_")) return bindMember(m_nodeTitle, node, kSource);
  if (isMemberName(name, "ccbNodeCard_")) return bindMember(m_nodeCard, node, kSource);
  if (isMemberName(name, "ccbNodeUpValue_")) return bindMember(m_nodeUpValue, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeCardBeloved_")) return bindMember(m_gauge, node, kSource);
  return false;
}

void CCBPartsContainerCardBelovedUp::onEnter() {
  CCNode::onEnter();
  // Repeated on each entry into the scene, so the gauge's own point label is hidden again whenever
  // the popup is shown.
  if (m_gauge) m_gauge->setLabelPointVisible(false);
}

const char* CCBPartsContainerCardBelovedUp::titleImage(int titleIndex) {
  // Indexes 1 and 2 share a picture; 0, negative values and anything above 3 use the first one.
  switch (titleIndex) {
    case 1: case 2: return "ui_popup_text_shinaido_002.png";
    case 3: return "ui_popup_text_shinaido_003.png";
    default: return "ui_popup_text_shinaido_001.png";
  }
}

std::string CCBPartsContainerCardBelovedUp::message(const char* userCardId, int newPoint, int finalMaxPoint,
                                                    bool* atLimit) {
  *atLimit = newPoint >= finalMaxPoint;
  if (*atLimit) return "親愛度が限界までアップしました!";
  // The cases run from nearest goal to furthest: a bonus still ahead wins over the hint about
  // raising the limit, and the distance to the maximum is the last resort. A result of 10 here
  // gives "あと10アップで追加ボーナス!", while 0 or less moves on to the next case.
  const int toBonus = Work::CardWork::calcNextBelovedBonusPoint(userCardId);
  if (toBonus >= 1) return engine::formatLine("あと%dアップで追加ボーナス!", toBonus);
  if (Work::CardWork::calcLimitConvergeCount(userCardId) != 0) return "親愛度突破で生徒の親愛度上限をアップ!";
  return engine::formatLine("あと%dアップで親愛度MAX!", Work::CardWork::calcNextFinalMaxBelovedPoint(userCardId));
}

void CCBPartsContainerCardBelovedUp::setData(const char* userCardId, int titleIndex, int oldPoint, int newPoint,
                                             int maxPoint, int finalMaxPoint, int oldOffenseBonus,
                                             int newOffenseBonus, int oldDefenseBonus, int newDefenseBonus) {
  if (m_nodeCard) {
    // The old thumbnail has to leave the node before reset replaces the pointer, or it would stay
    // on screen beneath the new one.
    if (m_thumbnail) m_thumbnail->removeFromParent();
    m_thumbnail.reset(CCBPartsCardThumbnail::create());
    if (m_thumbnail) {
      m_thumbnail->createCardWithUserCardIdToDetailCardData(userCardId ? userCardId : "");
      const float width = m_thumbnail->getContentSize().width;
      // Scales the thumbnail to the node's width: a node 120 wide and a thumbnail 240 wide give
      // 0.5. The height follows the same factor and is not fitted separately. The check avoids
      // dividing by a zero width.
      if (width > 0) m_thumbnail->setScale(m_nodeCard->getContentSize().width / width);
      m_nodeCard->addChild(m_thumbnail.get());
    }
  }
  if (m_nodeTitle) {
    m_nodeTitle->removeAllChildrenWithCleanup(true);
    // Stored even when the texture cannot be loaded, so getTitleImageName tells which picture was
    // chosen, not that it is shown.
    m_titleImage = titleImage(titleIndex);
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(m_titleImage, false);
    if (CCSprite* title = texture ? CCSprite::createWithTexture(texture) : nullptr) {
      // Child positions are measured from the parent's lower left corner, so half of each side
      // puts the title in the middle.
      title->setPosition(CCPoint(m_nodeTitle->getContentSize().width * 0.5f, m_nodeTitle->getContentSize().height * 0.5f));
      m_nodeTitle->addChild(title);
    }
  }
  bool atLimit = false;
  setText(m_labelTitle.get(), message(userCardId, newPoint, finalMaxPoint, &atLimit));
  // Uses the flag that message has just set, so this must stay after the call above.
  if (m_labelTitle) m_labelTitle->setColor(atLimit ? kLimitColor : kMessageColor);
  setText(m_labelLovedOld.get(), std::to_string(oldPoint));
  setText(m_labelLovedNow.get(), std::to_string(newPoint));
  setText(m_labelAttackOld.get(), "+" + std::to_string(oldOffenseBonus));
  setText(m_labelAttackNow.get(), "+" + std::to_string(newOffenseBonus));
  setText(m_labelDefenseOld.get(), "+" + std::to_string(oldDefenseBonus));
  setText(m_labelDefenseNow.get(), "+" + std::to_string(newDefenseBonus));
  if (m_gauge) {
    // Negative points are raised to 0 before the cast, which would otherwise turn them into huge
    // unsigned values.
    m_gauge->setPoint(static_cast<unsigned int>(std::max(0, newPoint)), static_cast<unsigned int>(std::max(0, maxPoint)),
                      static_cast<unsigned int>(std::max(0, finalMaxPoint)));
  }
  // Going from 120 to 135 shows 15; a drop gives a negative value, which shownDigits raises to 0.
  setUpValueAnime(newPoint - oldPoint);
}

void CCBPartsContainerCardBelovedUp::setWarningMessage(const char* text, const ccColor3B& color) {
  if (!m_labelWarning) return;
  // Also shows the label when the text is null, then with an empty string. Nothing in this class
  // hides it again.
  m_labelWarning->setVisible(true);
  m_labelWarning->setString(text ? text : "");
  m_labelWarning->setColor(color);
}

std::vector<int> CCBPartsContainerCardBelovedUp::shownDigits(int value) {
  // Clamping first keeps the result within the three digit sprites: 1234 becomes 999 and -5
  // becomes 0.
  return Util::checkDigit(std::clamp(value, 0, kMostShownRise), 8);
}

void CCBPartsContainerCardBelovedUp::setUpValueAnime(int value) {
  if (!m_nodeUpValue) return;
  // Removes the number of an earlier call, so if the layout then fails to load the node stays
  // empty.
  m_nodeUpValue->removeAllChildrenWithCleanup(true);
  CCNode* number = Util::loadParts(kNumberLayout);
  if (!number) {
    engine::errorLine("the bond-up number could not be read");
    return;
  }
  m_nodeUpValue->addChild(number);
  CCNode* holder = number->getChildByTag(kDigitHolderTag);
  if (!holder) return;
  // All digits start hidden, and the loop below shows only those that receive a frame.
  for (int tag = 1; tag <= kDigitCount; ++tag) {
    if (CCNode* digit = holder->getChildByTag(tag)) digit->setVisible(false);
  }
  CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
  // The sheet must be in the cache before its frames can be looked up by name.
  frames->addSpriteFramesWithFile(kNumberSheet);
  const std::vector<int> digits = shownDigits(value);
  for (size_t i = 0; i < digits.size() && i < static_cast<size_t>(kDigitCount); ++i) {
    // Digit i goes to the sprite with tag i + 1, units first. For a rise of 15, tag 1 gets "5.png"
    // and tag 2 gets "1.png".
    auto* sprite = dynamic_cast<CCSprite*>(holder->getChildByTag(static_cast<int>(i) + 1));
    CCSpriteFrame* frame = frames->spriteFrameByName((std::to_string(digits[i]) + ".png").c_str());
    // A missing sprite or frame leaves just that place hidden; the other digits are still set.
    if (!sprite || !frame) continue;
    sprite->setDisplayFrame(frame);
    sprite->setVisible(true);
  }
}
