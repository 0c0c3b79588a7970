// @file The PvP event's story list (scene 6009).
#include "Classes/ccb/scene/pvp/CCBScenePvpEventStory.h"

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/pvp/MPvpOpeningNovel.h"
#include "data/work/PvPDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the open PvP event's banner, period and story cell, and starts the opening or ending
// story. `onEnter` looks up the event, keeps the two novel ids and tells the cell which stories
// may be pressed. A press on the cell comes back through the delegate methods to `play`, which
// stores the novel and changes the scene. Without an open event the ids stay 0 and presses do
// nothing.
const char* const kSource = "Classes/ccb/scene/pvp/CCBScenePvpEventStory";
}  // namespace

CCBScenePvpEventStory* CCBScenePvpEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpEventStory>(parent, reader);
}

std::string CCBScenePvpEventStory::periodText(long start, long end) {
  return "開催期間 " + ZelvothTime::getYearTimeFormat(start) + "〜" + ZelvothTime::getYearTimeFormat(end);
}

// The cell may outlive this scene if something else retains it, so its pointer back here is
// cleared first.
CCBScenePvpEventStory::~CCBScenePvpEventStory() {
  if (m_cell) m_cell->setDelegate(nullptr);
}

void CCBScenePvpEventStory::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsAllEventStoryOPEDCell",
                                                         CCBPartsAllEventStoryOPEDCellBuilderLoader::loader());
}

bool CCBScenePvpEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Another target is refused at once, without asking the base class.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBanner_")) return bindMember(m_banner, node, kSource);
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_up, node, kSource);
  if (isMemberName(name, "ccbOPEDCell_")) return bindMember(m_cell, node, kSource);
  if (isMemberName(name, "ccbLabelDate_")) return bindMember(m_date, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

void CCBScenePvpEventStory::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // Both delegates are set before the event lookup, so they are in place even when no event is
  // open and the method returns early.
  if (m_cell) m_cell->setDelegate(this);
  if (CCBPartsInnerHeader* header = getInnerHeader()) header->setDelegate(this);
  MEvent event;
  if (!Work::PvpWork::getPublicOpenedPvpEvent(&event)) return;
  MPvpOpeningNovel novel;
  // If no row is found both ids keep their earlier value, 0 on a new scene, which `play` ignores.
  if (Data::PvPDataWork().getMPvpOpeningNovel(&novel, event.eventId)) {
    m_openingNovelId = novel.openingNovelId;
    m_endingNovelId = novel.endingNovelId;
  }
  if (CCBPartsInnerHeader* header = getInnerHeader()) header->setHeaderTitle(kTitle);
  // `onEnter` can run more than once on the same object; the child count keeps a second banner
  // from being stacked on the first.
  if (m_banner && m_banner->getChildrenCount() == 0) {
    char name[64];
    // Event 12 gives "event_12_pvp_header_story.jpg". The longest int needs 39 bytes with the
    // terminator, so 64 is enough.
    std::snprintf(name, sizeof name, "event_%d_pvp_header_story.jpg", event.eventId);
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
    // Without a texture the node stays empty, so the next entry tries again.
    if (CCSprite* banner = texture ? CCSprite::createWithTexture(texture) : nullptr) m_banner->addChild(banner);
  }
  // Start, end and now are all taken in JST; mixing in another zone would shift the moments at
  // which the stories open.
  const long start = ZelvothTime::getTimeFromAPIFormatJST(event.startDatetime);
  const long end = ZelvothTime::getTimeFromAPIFormatJST(event.endDatetime);
  if (m_date) m_date->setString(periodText(start, end).c_str());
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // Both bounds are inclusive. With start 100 and end 200, 99 opens neither story, 150 only the
  // opening and 200 both. This is worked out once per entry, so a scene left open does not change
  // when the time passes.
  if (m_cell) m_cell->setTouchEnabled(now >= start, now >= end);
}

void CCBScenePvpEventStory::play(int novelId) {
  // Ids start at 1. The test also keeps a negative id from turning into a huge number in the
  // unsigned cast below.
  if (novelId < 1) return;
  // The novel is stored before the scene change, together with this scene's id as the place to
  // come back to.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId,
                                                                      kSceneId);
  SceneManager::getInstance()->changeScene(kNovelScene, false);
}

void CCBScenePvpEventStory::pressedOpening() { play(m_openingNovelId); }

void CCBScenePvpEventStory::pressedEnding() { play(m_endingNovelId); }

void CCBScenePvpEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kTopScene, false);
}
