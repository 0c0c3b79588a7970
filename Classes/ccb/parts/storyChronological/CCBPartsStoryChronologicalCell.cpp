// @file One entry of the story chronology's list.
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalCell.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "Classes/Work/StoryWork.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/school/MDailyNovel.h"
#include "data/work/CommonDataWork.h"
#include "data/work/EventDataWork.h"
#include "data/work/QuestDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills one list entry from a chronology row. setDataInfo chooses a filler by story type; each
// filler reads the row's value in its own way, looks up the master record and writes the labels.
// The category image and the two icons follow for the three known types.
const char* const kSource = "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalCell";
constexpr const char* kFullWidthSpace = "　";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The title's parts split at every full-width space.
std::vector<std::string> splitTitle(const std::string& title) {
  // The result has at least one part: a title without the separator comes back whole, and an empty
  // title gives one empty part. Two separators in a row give an empty part between them.
  std::vector<std::string> parts;
  size_t start = 0;
  const std::string space = kFullWidthSpace;
  while (true) {
    const size_t found = title.find(space, start);
    if (found == std::string::npos) {
      parts.push_back(title.substr(start));
      return parts;
    }
    parts.push_back(title.substr(start, found - start));
    // The step is the separator's length in bytes, as it takes more than one; a step of 1 would
    // start the next part inside the character.
    start = found + space.size();
  }
}

// Event types outside this set, such as 6 or 8, get empty texts in setEvent.
bool isShownEventType(int type) {
  return type == 2 || type == 3 || type == 4 || type == 5 || type == 7 || type == 9 || type == 10;
}

}  // namespace

CCBPartsStoryChronologicalCell::~CCBPartsStoryChronologicalCell() = default;

CCBPartsStoryChronologicalCell* CCBPartsStoryChronologicalCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsStoryChronologicalCell>(parent, reader);
}

CCBPartsStoryChronologicalCell* CCBPartsStoryChronologicalCell::createFromCCB() {
  return dynamic_cast<CCBPartsStoryChronologicalCell*>(Util::loadCustomParts(
      "CCBPartsStoryChronologicalCell", CCBPartsStoryChronologicalCellBuilderLoader::loader()));
}

bool CCBPartsStoryChronologicalCell::init() { return CCNode::init(); }

bool CCBPartsStoryChronologicalCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBackground_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbNodeAddSprite_")) return bindMember(m_addSpriteNode, node, kSource);
  if (isMemberName(name, "ccbSpriteNewIcon_")) return bindMember(m_newIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteBookIcon_")) return bindMember(m_bookIcon, node, kSource);
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbLabelSubTitle_")) return bindMember(m_labelSubTitle, node, kSource);
  if (isMemberName(name, "ccbLabelChapter_")) return bindMember(m_labelChapter, node, kSource);
  return false;
}

void CCBPartsStoryChronologicalCell::setDataInfo(const MChronologicalStory& entry, bool lastRead) {
  switch (entry.storyType) {
    case 1: setMain(entry); addCategoryLabel(kMainLabel); break;
    case 2: setEvent(entry); addCategoryLabel(kEventLabel); break;
    case 3: setDaily(entry); addCategoryLabel(kDailyLabel); break;
    // An unknown type clears the title and subtitle, hides both icons and returns before any
    // category image is added.
    default:
      setText(m_labelTitle.get(), "");
      setText(m_labelSubTitle.get(), "");
      show(m_newIcon.get(), false);
      show(m_bookIcon.get(), false);
      return;
  }
  const long days = Data::CommonDataWork::getMConfigValueInt("CHRONOLOGICAL_NEW_DAYS");
  // The configured days become seconds and are added to the time the entry was added. With a
  // setting of 7, an entry added on a Monday at noon counts as new until the next Monday at noon,
  // that moment excluded.
  const long newUntil = ZelvothTime::getTimeFromAPIFormatJST(entry.addDatetime) + 86400L * days;
  show(m_newIcon.get(), ZelvothTime::sharedTime()->getNowTimeJST() < newUntil);
  show(m_bookIcon.get(), lastRead);
}

void CCBPartsStoryChronologicalCell::setMain(const MChronologicalStory& entry) {
  MQuestChapter chapter;
  // The value is text holding a chapter id here. When no chapter is found the labels are not
  // written, and the return affects this filler only, not the steps after it in setDataInfo.
  if (!Data::QuestDataWork().getMQuestChapter(std::atoi(entry.value), &chapter)) {
    char message[128];
    std::snprintf(message, sizeof(message), ">> QuestDataWork.getMQuestChapter notFound %d, chronoId %d",
                  std::atoi(entry.value), entry.chronologicalId);
    engine::assertFailed(message);
    return;
  }
  const std::vector<std::string> parts = splitTitle(chapter.chapterTitle);
  // The first two parts are joined with an ordinary space for the subtitle, and the first also
  // fills the chapter label. Parts A, B and C give the subtitle "A B" and the chapter "A"; C is
  // not shown.
  if (parts.size() >= 2) {
    setText(m_labelTitle.get(), "メインストーリー");
    setText(m_labelSubTitle.get(), parts[0] + " " + parts[1]);
    setText(m_labelChapter.get(), parts[0]);
    return;
  }
  // A title without a separator goes whole into the subtitle, and the chapter label is left as it
  // was.
  setText(m_labelTitle.get(), "");
  setText(m_labelSubTitle.get(), parts.empty() ? "" : parts[0]);
}

void CCBPartsStoryChronologicalCell::setEvent(const MChronologicalStory& entry) {
  MEvent event;
  if (!Data::EventDataWork().getMEvent(std::atoi(entry.value), &event)) {
    char message[128];
    std::snprintf(message, sizeof(message), ">> EventDataWork.getMEvent notFound %d, chronoId %d", std::atoi(entry.value),
                  entry.chronologicalId);
    engine::assertFailed(message);
    return;
  }
  // The event record only decides whether texts are shown; the subtitle itself comes from the
  // chronology row. A type that is not shown writes empty strings, so older texts do not remain.
  const bool shown = isShownEventType(event.eventType);
  setText(m_labelTitle.get(), shown ? "イベントストーリー" : "");
  setText(m_labelSubTitle.get(), shown ? entry.title : "");
}

void CCBPartsStoryChronologicalCell::setDaily(const MChronologicalStory& entry) {
  char targetDate[300];
  // For a daily story the value is a day without a time. Midnight is appended because the record
  // is looked up by a full timestamp.
  std::snprintf(targetDate, sizeof(targetDate), "%sT00:00:00", entry.value);
  MDailyNovel daily;
  if (!Data::SchoolDataWork().getMDailyNovel(&daily, targetDate)) {
    char message[400];
    std::snprintf(message, sizeof(message), ">> SchoolDataWork.getMDailyNovel notFound %s, chronoId %d", entry.value,
                  entry.chronologicalId);
    engine::assertFailed(message);
    return;
  }
  const time_t moment = static_cast<time_t>(ZelvothTime::getTimeFromAPIFormatUTC(daily.targetDate) + kDailyOffsetSeconds);
  tm fields {};
  // The result goes into a local tm, so no shared buffer of the C library is involved.
  localtime_r(&moment, &fields);
  char subtitle[400];
  // tm_year counts from 1900 and tm_mon from 0, so fields of 120 and 0 print as year 2020, month
  // 1. A title too long for the buffer is cut off by snprintf.
  std::snprintf(subtitle, sizeof(subtitle), "%d年%d月%d日 %s", fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                daily.title);
  setText(m_labelTitle.get(), "");
  setText(m_labelSubTitle.get(), subtitle);
}

void CCBPartsStoryChronologicalCell::addCategoryLabel(const char* image) {
  if (!m_addSpriteNode) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  // Without a texture the entry simply has no category image; its texts and icons do not depend on
  // it.
  if (!texture) return;
  CCSprite* sprite = CCSprite::createWithTexture(texture);
  // The anchor is the middle of the left edge, so images of different widths start at the same
  // point and extend to the right.
  sprite->setAnchorPoint(CCPoint(0, 0.5f));
  m_addSpriteNode->addChild(sprite);
}
