// @file The story's backgrounds and images: created by name, faded, slid, and moved, scaled and faded by queued steps.
#include "Classes/ccb/parts/novel/NovelImageManager.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCSprite.h"

namespace {

// Names are compared exactly, including case; any name other than these three is treated as a
// slide.
constexpr const char* kFadeIn = "fadeIn";
constexpr const char* kFadeOut = "fadeOut";
constexpr const char* kFadeOutShort = "fadeOutShort";

}  // namespace

void NovelImageManager::init(CCNode* layer) { m_layer.reset(layer); }

float NovelImageManager::durationOf(const std::string& animation) {
  if (animation == kFadeOut) return kFadeOutSeconds;
  if (animation == kFadeIn || animation == kFadeOutShort) return kShortFadeSeconds;
  return kSlideSeconds;
}

std::string NovelImageManager::backgroundFile(const std::string& file, bool realTime, const std::string& timeOfDay) {
  // Only the first mark is replaced: "school_daytime.png" at "night" gives "school" + "_" +
  // "night" + ".png", that is "school_night.png". An empty time of day keeps the name as written,
  // so no file name ends in a bare underscore.
  const size_t mark = file.find(kDaytimeMark);
  if (!realTime || mark == std::string::npos || timeOfDay.empty()) return file;
  return file.substr(0, mark) + "_" + timeOfDay + file.substr(mark + std::char_traits<char>::length(kDaytimeMark));
}

// For an unknown kind `out` keeps its old value, so the result must be checked before it is used.
// `out` must not be null.
bool NovelImageManager::stepKindOf(const std::string& kind, Step::Kind* out) {
  if (kind == "move") *out = Step::kMove;
  else if (kind == "scale") *out = Step::kScale;
  else if (kind == "opacity") *out = Step::kOpacity;
  else return false;
  return true;
}

CCSprite* NovelImageManager::createImage(const std::string& name, const std::string& file, float x, float y,
                                         float scale, bool visible, bool background, bool realTime) {
  // timeOfDayName is called for every background, even with real time off, so it must hold a
  // callable function.
  const std::string path = background ? backgroundFile(file, realTime, timeOfDayName()) : file;
  CCSprite* sprite = CCSprite::create(path.c_str());
  if (!sprite) return engine::errorLineReturn<CCSprite*>(nullptr, "NovelImageManager: cannot read " + path);
  // The sprite has been read by now, so a bad file name leaves the old image of this name on the
  // stage.
  removeImage(name);
  // If the old background had this same name, the call above has already cleared m_background and
  // this one is skipped.
  if (background && m_background) removeImage(m_backgroundName);
  sprite->setPosition(CCPoint(x, y));
  sprite->setScale(scale);
  sprite->setVisible(visible);
  if (m_layer) m_layer->addChild(sprite);
  m_images[name].reset(sprite);
  if (background) {
    // The background is held twice, here and in m_images; removeImage compares the two pointers to
    // know when to clear this one.
    m_background.reset(sprite);
    m_backgroundName = name;
  }
  return sprite;
}

void NovelImageManager::changeImage(const std::string& name, unsigned char opacity, int zOrder, bool visible) {
  CCSprite* image = getImage(name);
  if (!image) return;
  image->setOpacity(opacity);
  // The drawing order belongs to the parent, so an image created without a layer keeps only its
  // opacity and visibility changes.
  if (image->getParent()) image->getParent()->reorderChild(image, zOrder);
  image->setVisible(visible);
}

void NovelImageManager::runAnimation(const std::string& name, const std::string& animation) {
  CCSprite* image = getImage(name);
  if (!image) return;
  const float seconds = durationOf(animation);
  if (animation == kFadeIn) {
    // The fade starts from fully transparent, set before the image is shown, so that it does not
    // flash at its old opacity.
    image->setOpacity(0);
    image->setVisible(true);
    image->runAction(CCFadeIn::create(seconds));
    return;
  }
  if (animation == kFadeOut || animation == kFadeOutShort) {
    // A faded-out image is only transparent: it stays in the map and on the stage until
    // removeImage.
    image->runAction(CCFadeOut::create(seconds));
    return;
  }
  // A slide moves the image by its own width, to the left for names that say so.
  const float width = image->getContentSize().width * image->getScaleX();
  const bool left = animation.find("Left") != std::string::npos || animation.find("left") != std::string::npos;
  // The distance is the drawn width: an image 640 wide at scale 0.5 moves by 320 points, to the
  // right unless the name contains "Left" or "left".
  image->runAction(CCMoveBy::create(seconds, CCPoint(left ? -width : width, 0)));
}

void NovelImageManager::addStep(const std::string& name, const Step& step) {
  // Steps for an unknown image are dropped silently, so the image has to be created before its
  // steps are queued.
  if (!getImage(name)) return;
  m_steps[name].push_back(step);
}

CCFiniteTimeAction* NovelImageManager::actionFor(const Step& step) {
  switch (step.kind) {
    case Step::kScale: return CCScaleTo::create(step.duration, step.scale);
    case Step::kOpacity:
      // Clamped before the cast, since a GLubyte would wrap: 300 gives 255 here, where the bare
      // cast would give 44.
      return CCFadeTo::create(step.duration, static_cast<GLubyte>(step.opacity < 0 ? 0 : step.opacity > 255 ? 255 : step.opacity));
    case Step::kMove: break;
  }
  // Moves end up here after the switch. Position, scale and opacity are all target values, not
  // offsets from the current state.
  return CCMoveTo::create(step.duration, CCPoint(step.x, step.y));
}

void NovelImageManager::runStepsOf(const std::string& name) {
  auto queued = m_steps.find(name);
  CCSprite* image = getImage(name);
  if (queued == m_steps.end() || !image || queued->second.empty()) return;
  CCArray* actions = CCArray::create();
  for (const Step& step : queued->second) actions->addObject(actionFor(step));
  // The queue is emptied as its sequence starts, so steps added later form a new sequence and the
  // old ones are not replayed.
  m_steps.erase(queued);
  image->runAction(CCSequence::create(actions));
}

void NovelImageManager::runSteps(const std::string& name) {
  if (name != kAll) {
    runStepsOf(name);
    return;
  }
  // The names are copied first because runStepsOf erases from m_steps, which would invalidate an
  // iterator walking the map.
  std::vector<std::string> names;
  for (const auto& entry : m_steps) names.push_back(entry.first);
  for (const std::string& each : names) runStepsOf(each);
}

void NovelImageManager::removeImage(const std::string& name) {
  if (name == kAll) {
    // The sprites leave the stage while the map still holds them; clearing it first would lose the
    // way to reach them.
    for (auto& entry : m_images) entry.second->removeFromParent();
    m_images.clear();
    m_steps.clear();
    m_background.reset();
    m_backgroundName.clear();
    return;
  }
  auto found = m_images.find(name);
  if (found == m_images.end()) return;
  found->second->removeFromParent();
  if (found->second.get() == m_background.get()) {
    m_background.reset();
    m_backgroundName.clear();
  }
  m_images.erase(found);
  m_steps.erase(name);
}

CCSprite* NovelImageManager::getImage(const std::string& name) const {
  auto found = m_images.find(name);
  return found == m_images.end() ? nullptr : found->second.get();
}

size_t NovelImageManager::queuedSteps(const std::string& name) const {
  auto found = m_steps.find(name);
  return found == m_steps.end() ? 0 : found->second.size();
}
