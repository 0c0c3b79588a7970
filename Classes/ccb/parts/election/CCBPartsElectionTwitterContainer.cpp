// @file The sharing popups' panel.
#include "Classes/ccb/parts/election/CCBPartsElectionTwitterContainer.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives a layout panel that has three alternative views: a message to confirm, an end view and a
// posted view. The layout loader hands over the nodes through onAssignCCBMemberVariable(), and
// this must happen before a create...Data() method can show anything. Each of those methods
// switches the view through showOnly(); the confirming one also fills in the texts and enlarges
// the panel.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionTwitterContainer";

}  // namespace

// Defined here rather than in the header, where CCLabelTTF and CCSprite are only forward declared,
// because the retained members are released at this point.
CCBPartsElectionTwitterContainer::~CCBPartsElectionTwitterContainer() = default;

CCBPartsElectionTwitterContainer* CCBPartsElectionTwitterContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionTwitterContainer>(parent, reader);
}

CCBPartsElectionTwitterContainer* CCBPartsElectionTwitterContainer::createFromCCB() {
  // The result is null when loading fails or when the layout's root is of another class.
  return dynamic_cast<CCBPartsElectionTwitterContainer*>(
      Util::loadCustomParts(kLayoutName, CCBPartsElectionTwitterContainerBuilderLoader::loader()));
}

bool CCBPartsElectionTwitterContainer::init() { return CCNode::init(); }
void CCBPartsElectionTwitterContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsElectionTwitterContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                                const char* /*name*/) {
  // The panel offers no menu or control handlers of its own to the layout.
  return nullptr;
}

SEL_CCControlHandler CCBPartsElectionTwitterContainer::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                    const char* /*name*/) {
  return nullptr;
}

bool CCBPartsElectionTwitterContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another target are refused; false reports that the member was not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCheck_")) return bindMember(m_nodeCheck, node, kSource);
  if (isMemberName(name, "ccbNodeEnd_")) return bindMember(m_nodeEnd, node, kSource);
  if (isMemberName(name, "ccbNodePosted_")) return bindMember(m_nodePosted, node, kSource);
  if (isMemberName(name, "ccbLabelCheck_")) return bindMember(m_labelCheck, node, kSource);
  if (isMemberName(name, "ccbLabelNotice_")) return bindMember(m_labelNotice, node, kSource);
  if (isMemberName(name, "ccbSpriteThumb_")) return bindMember(m_spriteThumb, node, kSource);
  return false;
}

void CCBPartsElectionTwitterContainer::showOnly(CCNode* view) {
  for (CCNode* each : { m_nodeCheck.get(), m_nodeEnd.get(), m_nodePosted.get() }) {
    // Views the layout did not supply are skipped. A null view matches none of the others, so
    // every bound view ends up hidden.
    if (each) each->setVisible(each == view);
  }
}

void CCBPartsElectionTwitterContainer::createCheckData(const char* message) {
  // The view is switched before the labels are checked, so it shows even if a label is missing;
  // the texts and the size then stay as they were.
  showOnly(m_nodeCheck.get());
  if (!m_labelCheck || !m_labelNotice) return;
  m_labelCheck->setString(message ? message : "");
  MMessage notice;
  m_labelNotice->setString(Data::CommonDataWork::getMMessage(kNoticeKey, &notice) ? notice.message : "");
  // Heights are read after both texts are set, because a label's size follows its text.
  const float noticeHeight = m_labelNotice->getContentSize().height;
  const float checkHeight = m_labelCheck->getContentSize().height;
  // The notice sits under the message; the message stands above the notice.
  m_labelNotice->setPositionY(m_labelCheck->getPositionY() - checkHeight - kNoticeGap);
  // This uses the notice's new position, so the order matters. With the message at 100, a message
  // height of 40 and a notice height of 20, the notice goes to 100 - 40 - 10 = 50 and the message
  // to 50 + 20 + 17 = 87.
  m_labelCheck->setPositionY(m_labelNotice->getPositionY() + noticeHeight + kCheckAboveNotice);
  const CCSize size = getContentSize();
  setContentSize(CCSize(size.width, size.height + noticeHeight + kPanelGrowth));
}

void CCBPartsElectionTwitterContainer::createThumb(const char* image) {
  // A null image leaves the current capture in place.
  if (m_spriteThumb && image) Zorvik::CCB::Parts::showLookedUpImage(m_spriteThumb.get(), image);
}

void CCBPartsElectionTwitterContainer::createEndData() { showOnly(m_nodeEnd.get()); }

void CCBPartsElectionTwitterContainer::createPostedData() { showOnly(m_nodePosted.get()); }
