// @file One middle story of the raid event story list.
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryCell.h"

#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryCellDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Goes along with every bindMember call below, so all bindings of this cell carry the same source
// name.
const char* const kSource = "Classes/ccb/parts/raid/CCBPartsRaidEventStoryCell";

// A null sprite or a texture that cannot be had leaves the picture as it was. A cell filled a
// second time can therefore keep its earlier image, with no error passed to the caller.
void setImage(CCSprite* sprite, const char* name) {
  if (!sprite) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true)) {
    sprite->setTexture(texture);
  }
}

}  // namespace

CCBPartsRaidEventStoryCell::~CCBPartsRaidEventStoryCell() = default;

CCBPartsRaidEventStoryCell* CCBPartsRaidEventStoryCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidEventStoryCell>(parent, reader);
}

CCBPartsRaidEventStoryCell* CCBPartsRaidEventStoryCell::createFromCCB() {
  // The cast gives null when the loader returns nothing or a root of another type, so a caller
  // must check the result before filling the cell.
  return dynamic_cast<CCBPartsRaidEventStoryCell*>(
      Util::loadCustomParts("CCBPartsRaidEventStoryCell", CCBPartsRaidEventStoryCellBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsRaidEventStoryCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only selectors aimed at this cell are answered; for another target the null tells the
  // resolver's caller that no handler is found here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsRaidEventStoryCell::pressed);
  return nullptr;
}

// Ties the layout's node names to the fields, one name to one field. A name the layout lacks is
// never offered here, and its field stays null, which is why setData, setHeader and setFooter test
// each node before using it. Renaming a node in the layout needs the same change here.
bool CCBPartsRaidEventStoryCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteHeader")) return bindMember(m_spriteHeader, node, kSource);
  if (isMemberName(name, "ccbSpriteFooter")) return bindMember(m_spriteFooter, node, kSource);
  if (isMemberName(name, "ccbInnerBackGround")) return bindMember(m_innerBackGround, node, kSource);
  if (isMemberName(name, "ccbNovelIcon")) return bindMember(m_novelIcon, node, kSource);
  if (isMemberName(name, "ccbRaidStoryBackGround")) return bindMember(m_storyBackGround, node, kSource);
  if (isMemberName(name, "ccbNewIcon")) return bindMember(m_newIcon, node, kSource);
  if (isMemberName(name, "ccbHeaderDummy")) return bindMember(m_headerDummy, node, kSource);
  if (isMemberName(name, "ccbFooterDummy")) return bindMember(m_footerDummy, node, kSource);
  if (isMemberName(name, "ccbNovelTitle")) return bindMember(m_novelTitle, node, kSource);
  if (isMemberName(name, "ccbRaidStoryText")) return bindMember(m_storyText, node, kSource);
  if (isMemberName(name, "ccbReadButton")) return bindMember(m_readButton, node, kSource);
  if (isMemberName(name, "ccbRaidStoryNode")) return bindMember(m_storyNode, node, kSource);
  return false;
}

void CCBPartsRaidEventStoryCell::setData(const Work::RaidEventStoryCell& cell) {
  // The record must be stored before the images are chosen: balloonImage() and backgroundImage()
  // read m_data, so with a later copy they would go by the read flag of the previous story.
  m_data = cell;
  // The tag is the novel id, which lets a parent node look the cell up by story.
  setTag(cell.novelId);
  setImage(m_novelIcon.get(), balloonImage());
  setImage(m_storyBackGround.get(), backgroundImage());
  // The selected look stands for a read story. Nothing here disables the button, so an unread one
  // can still be pressed.
  if (m_readButton) m_readButton->setSelected(cell.isRead);
  if (m_novelTitle) m_novelTitle->setString(cell.novelTitle);
  if (m_storyText) m_storyText->setString(cell.clearConditionText);
}

// Strip and dummy are opposites: true shows the strip and hides the dummy, false does the reverse.
// Until the first call both keep the visibility the layout gave them.
void CCBPartsRaidEventStoryCell::setHeader(bool header) {
  m_header = header;
  if (m_spriteHeader) m_spriteHeader->setVisible(header);
  if (m_headerDummy) m_headerDummy->setVisible(!header);
}

// Works like setHeader but independently of it, so the only cell of a list can be header and
// footer at once.
void CCBPartsRaidEventStoryCell::setFooter(bool footer) {
  m_footer = footer;
  if (m_spriteFooter) m_spriteFooter->setVisible(footer);
  if (m_footerDummy) m_footerDummy->setVisible(!footer);
}

// The id comes from the stored record, not from the sender or the tag, so setData has to run
// before a press means anything. The read flag is not looked at, and without a delegate the press
// is dropped.
void CCBPartsRaidEventStoryCell::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedNovel(m_data.novelId);
}
