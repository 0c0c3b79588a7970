// @file The loader library: which node loader builds each class name of a layout.
#pragma once

#include <map>
#include <string>

#include "engine/base/CCObject.h"
#include "engine/layout/RetainPtr.h"

class CCNodeLoader;

// Class names are looked up exactly as the layout spells them (custom classes included);
// a name with no loader fails the read. One loader may serve several names.
class CCNodeLoaderLibrary : public CCObject {
 public:
  // A new, autoreleased library without loaders.
  static CCNodeLoaderLibrary* library();
  static CCNodeLoaderLibrary* newEmptyCCNodeLoaderLibrary();
  // A new, autoreleased library with the loaders of the standard kinds.
  static CCNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary();
  // One library for the process, with the standard loaders; purge drops it.
  static CCNodeLoaderLibrary* sharedCCNodeLoaderLibrary();
  static void purgeSharedCCNodeLoaderLibrary();

  // "CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite", "CCLabelTTF",
  // "CCLabelBMFont", "CCMenu", "CCMenuItemImage", "CCControlButton", "CCScale9Sprite",
  // "CCScrollView", "CCParticleSystemQuad" and "CCBFile".
  void registerDefaultCCNodeLoaders();
  // Retains the loader; a name registered again gets the new loader.
  void registerCCNodeLoader(const char* className, CCNodeLoader* loader);
  void unregisterCCNodeLoader(const char* className);
  // Null when the name has no loader.
  CCNodeLoader* getCCNodeLoader(const char* className) const;
  // Drops every loader.
  void purge(bool releaseCCNodeLoaders = true);
  unsigned int count() const { return static_cast<unsigned int>(m_loaders.size()); }

 private:
  std::map<std::string, engine::RetainPtr<CCNodeLoader>> m_loaders;
};
