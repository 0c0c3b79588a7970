// @file One novel of the produce event story list.
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCell.h"

#include <cstdio>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCellDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one novel entry in a layout part and reports presses on it. The nodes named in the layout
// are bound to members first; `setData` then keeps a copy of the entry and derives the images,
// reward text, new mark and button state from its kind and lock. `isHeader` and `isFooter` set the
// end caps separately from the entry. `pressed` reads the kept copy to tell the delegate which
// novel was chosen. Binding a node does not replay earlier data, so `setData` has to come after
// the layout is loaded.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCell";

// Passes over a null node, so a layout that lacks one of the optional pieces still fills the rest.
void setShown(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsEventStoryCell::~CCBPartsEventStoryCell() = default;

CCBPartsEventStoryCell* CCBPartsEventStoryCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventStoryCell>(parent, reader);
}

// The cast yields null when the load gives nothing or a root of another class, so callers must
// test the result.
CCBPartsEventStoryCell* CCBPartsEventStoryCell::createFromCCB() {
  return dynamic_cast<CCBPartsEventStoryCell*>(
      Util::loadCustomParts("CCBPartsEventStoryCell", CCBPartsEventStoryCellBuilderLoader::loader()));
}

bool CCBPartsEventStoryCell::init() { return CCNode::init(); }

void CCBPartsEventStoryCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The reader can only build a custom class whose loader is in its library, so the button's
  // loader has to be there before this layout's nodes are read.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsEventStoryCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsEventStoryCell::pressed);
  return nullptr;
}

// The strings are the keys used by the layout, so renaming one here without the layout leaves its
// member null. Later code tests the members for null before use.
bool CCBPartsEventStoryCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteHeader_")) return bindMember(m_spriteHeader, node, kSource);
  if (isMemberName(name, "ccbSpriteFooter_")) return bindMember(m_spriteFooter, node, kSource);
  if (isMemberName(name, "ccbInnerBackGround_")) return bindMember(m_innerBackGround, node, kSource);
  if (isMemberName(name, "ccbNovelIcon_")) return bindMember(m_novelIcon, node, kSource);
  if (isMemberName(name, "ccbRewardBackGround_")) return bindMember(m_rewardBackGround, node, kSource);
  if (isMemberName(name, "ccbNewIcon_")) return bindMember(m_newIcon, node, kSource);
  if (isMemberName(name, "ccbHeaderDummy_")) return bindMember(m_headerDummy, node, kSource);
  if (isMemberName(name, "ccbFooterDummy_")) return bindMember(m_footerDummy, node, kSource);
  if (isMemberName(name, "ccbNovelTitle_")) return bindMember(m_novelTitle, node, kSource);
  if (isMemberName(name, "ccbRewardText_")) return bindMember(m_rewardText, node, kSource);
  if (isMemberName(name, "ccbReadButton_")) return bindMember(m_readButton, node, kSource);
  if (isMemberName(name, "ccbRankingRewardNode_")) return bindMember(m_rankingRewardNode, node, kSource);
  if (isMemberName(name, "ccbMemoryRewardNode_")) return bindMember(m_memoryRewardNode, node, kSource);
  if (isMemberName(name, "ccbMemoryRewardText_")) return bindMember(m_memoryRewardText, node, kSource);
  if (isMemberName(name, "ccbMemoryRewardBackGround_")) return bindMember(m_memoryRewardBackGround, node, kSource);
  return false;
}

const char* CCBPartsEventStoryCell::balloonImageOf(const Work::TEventStoryCellData& data) {
  return data.unlocked ? "ui_produce_event_baloon_002.png" : "ui_produce_event_baloon_001.png";
}

const char* CCBPartsEventStoryCell::plateImageOf(const Work::TEventStoryCellData& data) {
  // The number in the file name follows neither the kind nor the lock alone: a ranking novel goes
  // from desable_001 to blue_002 on unlocking, a memory novel from desable_002 to blue_001.
  if (data.rankingKind) {
    return data.unlocked ? "ui_produce_event_listparts_blue_002.png" : "ui_produce_event_listparts_desable_001.png";
  }
  return data.unlocked ? "ui_produce_event_listparts_blue_001.png" : "ui_produce_event_listparts_desable_002.png";
}

std::string CCBPartsEventStoryCell::rewardTextOf(const Work::TEventStoryCellData& data) {
  char text[64];
  // A memory level is padded to three digits, so 5 gives "思い出Lv. 005 達成報酬", while ranking points
  // are printed unpadded. Both texts fit the buffer in UTF-8 even with the longest int.
  std::snprintf(text, sizeof(text), data.rankingKind ? "ランキングpt %d 達成報酬" : "思い出Lv. %03d 達成報酬",
                data.requiredValue);
  return text;
}

void CCBPartsEventStoryCell::showImage(CCSprite* sprite, const std::string& name) {
  if (!sprite || name.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  if (!texture) return;
  sprite->setTexture(texture);
  // The rectangle is reset to the whole new texture, because the sprite would otherwise keep the
  // area of its former image and crop or overrun one of another size.
  const CCSize size = texture->getContentSize();
  sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
}

void CCBPartsEventStoryCell::setData(const Work::TEventStoryCellData& data) {
  // The copy is what `pressed` looks at later, so the caller's entry need not outlive this call.
  m_data = data;
  setTag(data.novelId);
  showImage(m_innerBackGround.get(), balloonImageOf(data));
  if (m_readButton) m_readButton->setEnabled(data.unlocked);
  // A locked novel never carries the new mark, even when its entry is flagged as new.
  setShown(m_newIcon.get(), data.isNew && data.unlocked);
  if (m_novelTitle) m_novelTitle->setString(data.title.c_str());
  setShown(m_rankingRewardNode.get(), data.rankingKind);
  setShown(m_memoryRewardNode.get(), !data.rankingKind);
  const std::string reward = rewardTextOf(data);
  // Each kind has its own label and plate under its own node, so only the pair under the node just
  // shown is filled; the hidden pair keeps its old content.
  if (data.rankingKind) {
    if (m_rewardText) m_rewardText->setString(reward.c_str());
    showImage(m_rewardBackGround.get(), plateImageOf(data));
  } else {
    if (m_memoryRewardText) m_memoryRewardText->setString(reward.c_str());
    showImage(m_memoryRewardBackGround.get(), plateImageOf(data));
  }
  showImage(m_novelIcon.get(), kNovelIcon);
}

// A setter despite its name: the header sprite and its dummy are switched in opposition, so one of
// them stands in whenever the other is hidden.
void CCBPartsEventStoryCell::isHeader(bool shown) {
  setShown(m_spriteHeader.get(), shown);
  setShown(m_headerDummy.get(), !shown);
}

void CCBPartsEventStoryCell::isFooter(bool shown) {
  setShown(m_spriteFooter.get(), shown);
  setShown(m_footerDummy.get(), !shown);
}

void CCBPartsEventStoryCell::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The lock is tested again here, independently of the button's enabled state, so a locked novel
  // is not reported.
  if (m_delegate && m_data.unlocked) m_delegate->pressedNovel(m_data.novelId);
}
