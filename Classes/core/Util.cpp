// @file Shared static utilities: part loading, popup touch priorities, random numbers and text length.
#include "Classes/core/Util.h"

#include <random>
#include <string>

#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailEnhance.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCSprite.h"

namespace {

// Loads layout parts, hands out popup touch priorities, draws lottery numbers and measures UTF-8
// text. The load functions share one reader helper and differ in the loader and file name they
// pass. Popup depth lives in SceneKeepData and the count of shown popups in the game-data manager;
// the two are changed by separate calls and do not follow each other.
constexpr int kPopupBasePriority = -129;
// The helpers in the header subtract 1 to 7 from a layer's priority, so a step of 8 keeps layers
// apart: the first uses -129 to -136, the next starts at -137.
constexpr int kPopupLayerStep = 8;

// One generator serves every draw. It starts from the library's default seed, so the sequence
// repeats from launch to launch until resetRandomSeed is called.
std::mt19937& lotteryGenerator() {
  static std::mt19937 s_generator;
  return s_generator;
}

CCNode* readLayout(const char* fileName, const char* loaderName, CCNodeLoader* loader) {
  if (!fileName) return nullptr;
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  // The loader has to be registered before the file is read, because the reader looks up node
  // classes in this library.
  if (loaderName && loader) library->registerCCNodeLoader(loaderName, loader);
  auto* reader = new CCBReader(library);
  CCNode* root = reader->readNodeGraphFromFile((std::string(fileName) + ".ccbi").c_str());
  reader->release();
  return root;
}

// Bytes of the character that starts with `lead`: the leading one bits of its six high bits.
int characterBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  int bytes = 0;
  // 0xE3 is 1110 0011 in binary, so three one bits are counted before the first zero: a three-byte
  // character.
  for (int bit = 7; bit >= 2 && (lead & (1u << bit)); --bit) ++bytes;
  return bytes;
}

size_t afterByteOrderMark(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  // The tests stop at the first mismatch, so a text shorter than three bytes is not read past its
  // terminator.
  return bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

}  // namespace

CCNode* Util::loadParts(const char* name) { return readLayout(name, nullptr, nullptr); }

CCBPartsThumbnailEnhance* Util::createItemThumbnail(CCDictionary* item, const CCPoint& position, int scaleMode,
                                                    CCBPartsThumbnailEnhanceDelegate* delegate) {
  // The cast gives null both for a layout that could not be read and for a root of another class.
  auto* icon = dynamic_cast<CCBPartsThumbnailEnhance*>(
      loadCustomParts("CCBPartsThumbnailEnhance", CCBPartsThumbnailEnhanceBuilderLoader::loader()));
  if (!icon) return nullptr;
  icon->setPosition(position);
  icon->setDelegate(delegate);
  icon->setDark(false);
  if (item) icon->setCardDetail(item, scaleMode);
  return icon;
}

CCSprite* Util::createSpriteAddNode(CCNode* parent, const std::string& path) {
  if (path.empty()) {
    CCLog("Util::createSpriteAddNode: no image named");
    return nullptr;
  }
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  // With no texture there is no sprite: the parent stays unchanged and null is returned.
  CCSprite* sprite = texture ? CCSprite::createWithTexture(texture) : nullptr;
  if (sprite && parent) parent->addChild(sprite);
  return sprite;
}

CCNode* Util::loadCustomParts(const char* name, CCNodeLoader* loader) { return readLayout(name, name, loader); }

CCNode* Util::loadCustomParts(const char* name, const char* fileName, CCNodeLoader* loader) {
  return readLayout(fileName, name, loader);
}

CCNode* Util::loadNode(const char* name, CCNodeLoader* loader) { return readLayout(name, name, loader); }

int Util::getPopupToucnPriority() {
  // Depth 0 gives -129 and depth 2 gives -145; the lower number is further in front.
  return kPopupBasePriority - kPopupLayerStep * SceneKeepData::GetInstance()->m_popupDepth;
}

void Util::addPopupTouchPriority() { ++SceneKeepData::GetInstance()->m_popupDepth; }

void Util::removeFrontPopupTouchPriority() { --SceneKeepData::GetInstance()->m_popupDepth; }

int Util::getCurrentShowPopupCount() { return Data::GameDataManager::sharedManager()->getPopupShowCount(); }

void Util::addCurrentShowPopupCount() {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  manager->setPopupShowCount(manager->getPopupShowCount() + 1);
}

void Util::minusCurrentShowPopupCount() {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  manager->setPopupShowCount(manager->getPopupShowCount() - 1);
}

void Util::resetCurrentShowPopupCount() { Data::GameDataManager::sharedManager()->setPopupShowCount(0); }

void Util::resetRandomSeed(uint32_t seed) { lotteryGenerator().seed(seed); }

int Util::createRand(int min, int max) {
  if (max < min) return min;
  // The subtraction is done in 64 bits because max - min may not fit an int. For 1 to 6 the span
  // is 6, and a draw of 10 gives offset 4, so the result is 5.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min) + 1u;
  const uint32_t draw = static_cast<uint32_t>(lotteryGenerator()());
  // A span of 2^32 (the whole int range) wraps to 0: every output is then in range.
  const uint32_t offset = span == 0 ? draw : draw % span;
  return static_cast<int>(static_cast<int64_t>(min) + offset);
}

int Util::wlen(const char* text) {
  if (!text) return 0;
  const std::string bytes(text);
  size_t position = afterByteOrderMark(text);
  int count = 0;
  while (position < bytes.size()) {
    const int length = characterBytes(static_cast<unsigned char>(bytes[position]));
    // A last character cut short moves the position past the end, which ends the loop with that
    // character counted once.
    position += static_cast<size_t>(length > 0 ? length : 1);
    ++count;
  }
  return count;
}

int Util::wlentobyte(const char* text, int count) {
  if (!text) return 0;
  const std::string bytes(text);
  size_t position = afterByteOrderMark(text);
  for (int index = 0; index < count && position < bytes.size(); ++index) {
    const int length = characterBytes(static_cast<unsigned char>(bytes[position]));
    position += static_cast<size_t>(length > 0 ? length : 1);
  }
  // The position can lie past the end after a character cut short, hence the limit. For "aあ",
  // count 1 gives 1 and count 2 gives 4.
  return static_cast<int>(position < bytes.size() ? position : bytes.size());
}
