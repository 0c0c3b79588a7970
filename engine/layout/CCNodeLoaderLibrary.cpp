// @file The loader library.
#include "engine/layout/CCNodeLoaderLibrary.h"

#include "engine/layout/CCBFileLoader.h"
#include "engine/layout/CCControlButtonLoader.h"
#include "engine/layout/CCLabelBMFontLoader.h"
#include "engine/layout/CCLabelTTFLoader.h"
#include "engine/layout/CCLayerColorLoader.h"
#include "engine/layout/CCLayerGradientLoader.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/CCMenuItemImageLoader.h"
#include "engine/layout/CCMenuLoader.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/CCParticleSystemQuadLoader.h"
#include "engine/layout/CCScale9SpriteLoader.h"
#include "engine/layout/CCScrollViewLoader.h"
#include "engine/layout/CCSpriteLoader.h"

namespace {

// Keeps a table from class names to loaders, so that a node's loader can be found by name. A
// library starts empty or with the default set, and registering or unregistering changes it from
// there. Besides the autoreleased libraries there is one shared library, built on first use and
// held by this pointer until it is purged. Access to it is not locked, so callers on several
// threads must arrange their own order.
CCNodeLoaderLibrary* g_sharedLibrary = nullptr;

}  // namespace

CCNodeLoaderLibrary* CCNodeLoaderLibrary::library() {
  auto* library = new CCNodeLoaderLibrary();
  library->autorelease();
  return library;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::newEmptyCCNodeLoaderLibrary() {
  return library();
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary() {
  CCNodeLoaderLibrary* result = library();
  result->registerDefaultCCNodeLoaders();
  return result;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary() {
  if (!g_sharedLibrary) {
    // Unlike library(), this does not autorelease: the reference from new belongs to the global
    // pointer. After a purge the next call builds a fresh library with the defaults only, without
    // loaders added earlier.
    g_sharedLibrary = new CCNodeLoaderLibrary();
    g_sharedLibrary->registerDefaultCCNodeLoaders();
  }
  return g_sharedLibrary;
}

void CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary() {
  CC_SAFE_RELEASE_NULL(g_sharedLibrary);
}

// Replaces loaders already registered under these names, so custom replacements must be registered
// after this call.
void CCNodeLoaderLibrary::registerDefaultCCNodeLoaders() {
  registerCCNodeLoader("CCNode", CCNodeLoader::loader());
  registerCCNodeLoader("CCLayer", CCLayerLoader::loader());
  registerCCNodeLoader("CCLayerColor", CCLayerColorLoader::loader());
  registerCCNodeLoader("CCLayerGradient", CCLayerGradientLoader::loader());
  registerCCNodeLoader("CCSprite", CCSpriteLoader::loader());
  registerCCNodeLoader("CCLabelTTF", CCLabelTTFLoader::loader());
  registerCCNodeLoader("CCLabelBMFont", CCLabelBMFontLoader::loader());
  registerCCNodeLoader("CCMenu", CCMenuLoader::loader());
  registerCCNodeLoader("CCMenuItemImage", CCMenuItemImageLoader::loader());
  registerCCNodeLoader("CCControlButton", CCControlButtonLoader::loader());
  registerCCNodeLoader("CCScale9Sprite", CCScale9SpriteLoader::loader());
  registerCCNodeLoader("CCScrollView", CCScrollViewLoader::loader());
  registerCCNodeLoader("CCParticleSystemQuad", CCParticleSystemQuadLoader::loader());
  registerCCNodeLoader("CCBFile", CCBFileLoader::loader());
}

void CCNodeLoaderLibrary::registerCCNodeLoader(const char* className, CCNodeLoader* loader) {
  if (!className || !loader) return;
  // A new name gets an entry and a known name gets its loader replaced, so the last registration
  // wins.
  m_loaders[className].reset(loader);
}

void CCNodeLoaderLibrary::unregisterCCNodeLoader(const char* className) {
  if (className) m_loaders.erase(className);
}

CCNodeLoader* CCNodeLoaderLibrary::getCCNodeLoader(const char* className) const {
  if (!className) return nullptr;
  // Unlike the index operator, find does not add an entry for an unknown name.
  auto found = m_loaders.find(className);
  return found == m_loaders.end() ? nullptr : found->second.get();
}

// The flag has no effect: the table is emptied either way, and lookups give null until loaders are
// registered again.
void CCNodeLoaderLibrary::purge(bool /*releaseCCNodeLoaders*/) {
  m_loaders.clear();
}
