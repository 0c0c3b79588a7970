// @file The weather overlay (rain, snow, ...) of the school map and of the stories.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"

#include <cstring>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::createPart;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Loads a weather layout as a node and drives its timelines as a small state machine. Loading
// makes the part the delegate of the layout's animation manager, so a finished timeline comes back
// to completedAnimationSequenceNamed, which picks the next one. While "in" or "loop" runs,
// requestOutAnimation only sets a flag that is read there; m_running tells it whether such a
// callback is still to come. The chain ends with endWeatherOutAnimetion on the delegate.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather";
const char* const kExtension = ".ccbi";

// The layout name without its extension (the reader adds it).
std::string layoutName(const std::string& file) {
  const size_t length = std::strlen(kExtension);
  // The size must exceed the extension's five characters, so "rain.ccbi" (9) gives "rain" while a
  // bare ".ccbi" comes back unchanged.
  if (file.size() > length && file.compare(file.size() - length, length, kExtension) == 0) {
    return file.substr(0, file.size() - length);
  }
  return file;
}

}  // namespace

CCBPartsSchoolMapWeather* CCBPartsSchoolMapWeather::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSchoolMapWeather>(parent, reader);
}

CCBPartsSchoolMapWeather* CCBPartsSchoolMapWeather::createFromCCB(const std::string& file) {
  const std::string name = layoutName(file);
  if (name.empty()) {
    CCLogError("%s: no weather layout named", kSource);
    return nullptr;
  }
  auto* weather = dynamic_cast<CCBPartsSchoolMapWeather*>(
      Util::loadCustomParts(kClassName, name.c_str(), CCBPartsSchoolMapWeatherBuilderLoader::loader()));
  if (!weather) CCLogError("%s: the weather layout %s cannot be read", kSource, name.c_str());
  return weather;
}

const char* CCBPartsSchoolMapWeather::timelineOf(int type) {
  switch (type) {
    case kAnimationIn:
      return kIn;
    case kAnimationLoop:
      return kLoop;
    case kAnimationOut:
      return kOut;
    default:
      return nullptr;
  }
}

bool CCBPartsSchoolMapWeather::init() { return CCNode::init(); }

void CCBPartsSchoolMapWeather::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSchoolMapWeather::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                        const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapWeather::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                            const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMapWeather::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMask_")) return bindMember(m_mask, node, kSource);
  return false;
}

bool CCBPartsSchoolMapWeather::hasTimeline(const char* name) const {
  // Covers a part without a manager too, so playAnimetion can use the manager unchecked once this
  // has returned true.
  return m_animationManager && name && m_animationManager->hasSequenceNamed(name);
}

bool CCBPartsSchoolMapWeather::playAnimetion(int type) {
  // The type itself is changed, so a layout without "in" is handled as a loop from here on, and a
  // failure is logged as type 1, not 0.
  if (type == kAnimationIn && !hasTimeline(kIn)) type = kAnimationLoop;
  const char* name = timelineOf(type);
  if (!name || !hasTimeline(name)) {
    CCLogError("%s: no weather timeline for type %d", kSource, type);
    return false;
  }
  // Set only once the timeline is known to exist: a failed call leaves the flag as it was.
  m_running = type != kAnimationOut;
  m_animationManager->runAnimationsForSequenceNamed(name);
  return true;
}

void CCBPartsSchoolMapWeather::requestOutAnimation() {
  m_outRequested = true;
  if (m_running) return;  // "out" follows the end of the running "in" or "loop"
  if (!playAnimetion(kAnimationOut) && m_delegate) m_delegate->endWeatherOutAnimetion();
}

void CCBPartsSchoolMapWeather::setNovelMask() {
  if (m_mask) m_mask->setVisible(false);
}

void CCBPartsSchoolMapWeather::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, kIn) == 0 || std::strcmp(name, kLoop) == 0) {
    // Cleared before the next play, which sets it again only if "loop" starts; if "loop" is
    // missing it stays false and a later out request acts at once.
    m_running = false;
    // After "loop" with no request the same timeline starts again, which is how it repeats. A
    // requested out that cannot play still reports its end, or the holder would keep waiting to
    // swap.
    if (!playAnimetion(m_outRequested ? kAnimationOut : kAnimationLoop) && m_outRequested && m_delegate) {
      m_delegate->endWeatherOutAnimetion();
    }
  } else if (std::strcmp(name, kOut) == 0) {
    if (m_delegate) m_delegate->endWeatherOutAnimetion();
  }
}
