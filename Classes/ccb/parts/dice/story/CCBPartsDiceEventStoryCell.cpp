// @file One novel of a student in the dice story list.
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCell.h"

#include <cstdio>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCellDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one novel as a row whose pictures and read button depend on whether it is released. After
// the layout has bound the nodes, setData fills them and keeps a copy of the data, from which the
// tap handlers later take the novel id. Both handlers store the list's scroll position first and
// then tell the delegate, one to play the novel and the other to deal with its release.
const char* const kSource = "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCell";
const char* const kIconImage = "item_book_001.jpg";

void setImage(CCSprite* sprite, const char* file) {
  // A missing sprite or an image that fails to load changes nothing.
  if (!sprite) return;
  if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file)) sprite->setTexture(texture);
}

}  // namespace

CCBPartsDiceEventStoryCell* CCBPartsDiceEventStoryCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDiceEventStoryCell>(parent, reader);
}

CCBPartsDiceEventStoryCell* CCBPartsDiceEventStoryCell::createFromCCB() {
  return dynamic_cast<CCBPartsDiceEventStoryCell*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceEventStoryCellBuilderLoader::loader()));
}

void CCBPartsDiceEventStoryCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The layout uses the custom button class, so its loader must be in the reader's library.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsDiceEventStoryCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsDiceEventStoryCell::pressed);
  if (isMemberName(name, "pressedDisableButton:")) {
    return cccontrol_selector(&CCBPartsDiceEventStoryCell::pressedDisableButton);
  }
  return nullptr;
}

bool CCBPartsDiceEventStoryCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbInnerBackGround_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbNovelIcon_")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbReadButton_")) return bindMember(m_readButton, node, kSource);
  if (isMemberName(name, "ccbNovelTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbNodeGoodChoice_")) return bindMember(m_goodChoiceNode, node, kSource);
  if (isMemberName(name, "ccbSpriteGoodChoice_")) return bindMember(m_goodChoiceSprite, node, kSource);
  if (isMemberName(name, "ccbLabelGoodChoice_")) return bindMember(m_goodChoice, node, kSource);
  return false;
}

void CCBPartsDiceEventStoryCell::setData(const TAllEventStoryCellData& data) {
  m_data = data;
  // The tag lets a parent find the cell by novel id.
  setTag(data.novelId);
  // The chosen file names are kept in members as well as applied to the sprites.
  m_backgroundImage = data.isRelease ? "ui_produce_event_baloon_002.png" : "ui_produce_event_baloon_001.png";
  m_goodChoiceImage =
      data.isRelease ? "ui_produce_event_listparts_blue_002.png" : "ui_produce_event_listparts_desable_002.png";
  setImage(m_background.get(), m_backgroundImage.c_str());
  setImage(m_goodChoiceSprite.get(), m_goodChoiceImage.c_str());
  setImage(m_icon.get(), kIconImage);
  // An unreleased novel cannot be opened with the read button.
  if (m_readButton) m_readButton->setEnabled(data.isRelease);
  if (m_title) m_title->setString(data.title.c_str());
  char text[64];
  // Text beyond 63 bytes is cut off, and the buffer stays terminated.
  std::snprintf(text, sizeof text, kGoodChoiceFormat, data.sortKey);
  if (m_goodChoice) m_goodChoice->setString(text);
}

// The y of the scroll content: the cell lies in a list, in the content part, in the container.
void CCBPartsDiceEventStoryCell::keepScrollPosition() {
  CCNode* content = getParent();
  // getParent() gives the list, the first step the content part and the second the container,
  // where the loop stops at up = 3. If the chain ends earlier, nothing is stored.
  for (int up = 1; content && up < 3; ++up) content = content->getParent();
  if (!content) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::EventStorySelectGameData record;
  // Reading the whole record first keeps its event id and tab, which the story list writes. The
  // position is read back when that list is next created.
  data->getEventStorySelectGameData(&record);
  record.position = content->getPositionY();
  data->setEventStorySelectGameData(&record);
}

void CCBPartsDiceEventStoryCell::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Has to come before the delegate call, which may change the scene.
  keepScrollPosition();
  if (m_delegate) m_delegate->pressedNovel(m_data.novelId);
}

void CCBPartsDiceEventStoryCell::pressedDisableButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  keepScrollPosition();
  // Reports the same novel id, but as a release request rather than a request to read.
  if (m_delegate) m_delegate->pressedRelease(m_data.novelId);
}
