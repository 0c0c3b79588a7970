// @file The content of the communication confirmations.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"

#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"

using namespace Zorvik::CCB::Parts;

// Fills the body of a confirmation popup for a mini character's communication, either one about to
// start or one already running. setData looks up the names and picture, then takes one of two
// paths: the running kind starts a one-second tick against m_end, while the start kind shows the
// duration and may add a limited-time note through setSpecial. m_counting records whether the tick
// is scheduled, so the layout's labels must be bound and setData called before anything counts.
CCBPartsVothComConfirmContainer* CCBPartsVothComConfirmContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothComConfirmContainer>(parent, reader);
}

CCBPartsVothComConfirmContainer* CCBPartsVothComConfirmContainer::createFromCCB() {
  // The cast turns a failed load, or a root node of another class, into null, so callers have to
  // test the result.
  return dynamic_cast<CCBPartsVothComConfirmContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothComConfirmContainerBuilderLoader::loader()));
}

void CCBPartsVothComConfirmContainer::onExit() {
  // Unschedules the tick while the node is leaving the scene, so a closed popup can no longer run
  // the ended callback.
  stopCounting();
  CCNode::onExit();
}

SEL_MenuHandler CCBPartsVothComConfirmContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothComConfirmContainer::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                   const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothComConfirmContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched just for this part's own variables; false tells the caller that nothing was
  // bound here.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_text, node, kLayout);
  if (isMemberName(name, "ccbLabelTime_")) return bindMember(m_time, node, kLayout);
  if (isMemberName(name, "ccbLabelTimeTitle_")) return bindMember(m_timeTitle, node, kLayout);
  if (isMemberName(name, "ccbCharaImage_")) return bindMember(m_charaImage, node, kLayout);
  if (isMemberName(name, "ccbNodeSpecialCommu_")) return bindMember(m_specialNode, node, kLayout);
  if (isMemberName(name, "ccbSpriteSpecialInfoIcon_")) return bindMember(m_specialIcon, node, kLayout);
  if (isMemberName(name, "ccbLabelSpecial_")) return bindMember(m_special, node, kLayout);
  return false;
}

void CCBPartsVothComConfirmContainer::setData(eType type, int minivothCommunicationId, int minivothCharacterId,
                                              bool absent, long end) {
  // A running countdown from an earlier call is dropped first, because it would otherwise go on
  // ticking against the new m_end.
  stopCounting();
  m_end = end;
  if (m_specialNode) m_specialNode->setVisible(false);
  Data::MiniVothDataWork room;
  MMinivothCharacter chara;
  const bool hasChara = room.getMMinivothCharacter(minivothCharacterId, &chara);
  // The default names stand in when the id has no master record, so the sentence never has a gap.
  std::string charaName = VothCommunicationRules::kDefaultCharaName;
  if (hasChara) charaName = absent ? chara.absentName : chara.name;
  MMinivothCommunication communication;
  const bool hasCommunication = room.getMMinivothCommunication(minivothCommunicationId, &communication);
  const std::string communicationName =
      hasCommunication ? communication.name : VothCommunicationRules::kDefaultCommunicationName;
  if (m_charaImage) {
    // The absent picture needs the master record for its path; without one, even an absent
    // character gets the ordinary sprite.
    const std::string image = absent && hasChara ? std::string(chara.absentImagePath) + ".png"
                                                 : MiniVothUtil::getMinivothCharacterSprite(minivothCharacterId);
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
    // When no texture is found the sprite keeps the picture it already has.
    if (texture) m_charaImage->setTexture(texture);
  }
  if (type == kTypeRunning) {
    if (m_text) m_text->setString(VothCommunicationRules::runningText(charaName, communicationName).c_str());
    if (m_timeTitle) m_timeTitle->setString("残り時間");
    // Drawn once by hand, since the scheduled tick first fires a second later.
    showRemaining();
    m_counting = true;
    schedule(schedule_selector(&CCBPartsVothComConfirmContainer::tick), 1.0f);
    return;
  }
  if (m_text) m_text->setString(VothCommunicationRules::startText(charaName, communicationName).c_str());
  if (m_timeTitle) m_timeTitle->setString("所要時間");
  std::string duration;
  // The interval is in minutes and the clock text takes seconds, so 90 minutes is passed as 5400.
  // The cast comes before the multiplication so that it is done in long.
  if (m_time && VothCommunicationRules::clockText(static_cast<long>(communication.intervalMinutes) * 60, &duration)) {
    m_time->setString(duration.c_str());
  }
  setSpecial(minivothCommunicationId, minivothCharacterId);
}

void CCBPartsVothComConfirmContainer::setSpecial(int minivothCommunicationId, int minivothCharacterId) {
  MMinivothCharacterSpecialCommunication special;
  // No special record for this character and communication pair means no note: the node stays
  // hidden, as setData left it, and nothing is moved.
  if (!Data::MiniVothDataWork().getMMinivothSpecialCommunication(minivothCharacterId, minivothCommunicationId, &special)) {
    return;
  }
  if (m_specialNode) m_specialNode->setVisible(true);
  if (m_special) {
    m_special->setString(
        VothCommunicationRules::limitedText(ZelvothTime::getTimeFromAPIFormatJST(special.endDatetime)).c_str());
  }
  if (m_specialIcon && m_special) {
    // Places the icon left of the centred text, so the text must be set first for its width to be
    // right. A label 100 wide puts the icon at -(50) - 8 = -58.
    m_specialIcon->setPositionX(-(m_special->getContentSize().width * 0.5f) - kSpecialIconGap);
  }
  if (m_text) m_text->setPositionY(m_text->getPositionY() + kSpecialTextRaise);
  if (m_charaImage) m_charaImage->setPositionY(m_charaImage->getPositionY() + kSpecialImageRaise);
}

void CCBPartsVothComConfirmContainer::showRemaining() {
  std::string text;
  const long left = m_end - ZelvothTime::sharedTime()->getNowTimeJST();
  // If clockText reports failure the label keeps its last text.
  if (m_time && VothCommunicationRules::clockText(left, &text)) m_time->setString(text.c_str());
}

void CCBPartsVothComConfirmContainer::tick(float /*delta*/) {
  const long left = m_end - ZelvothTime::sharedTime()->getNowTimeJST();
  // Zero still counts as running. With m_end at 1000, a tick at 1000 shows the remaining 0 and the
  // tick at 1001 gives -1 and ends the countdown.
  if (left >= 0) {
    showRemaining();
    return;
  }
  if (m_time) m_time->setString("00:00:00");
  stopCounting();
  // Called last, after the tick is stopped, because the owner may close the popup here and no
  // member is touched afterwards.
  if (m_ended) m_ended();
}

void CCBPartsVothComConfirmContainer::stopCounting() {
  // The flag makes repeated calls do nothing, which lets setData, tick and onExit each call this
  // without checking.
  if (!m_counting) return;
  m_counting = false;
  unschedule(schedule_selector(&CCBPartsVothComConfirmContainer::tick));
}
