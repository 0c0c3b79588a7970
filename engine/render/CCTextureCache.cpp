// @file The texture cache.
#include "engine/render/CCTextureCache.h"

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCTexture2D.h"

namespace {
// Maps resolved file paths to textures, so that a picture is decoded once for as long as it stays
// cached. addImage() and addUIImage() look the key up first and make a texture only on a miss, and
// its creation reference becomes the cache's own. Cached textures are returned without an extra
// reference, so a caller that keeps one past its removal must retain it.
CCTextureCache* s_sharedCache = nullptr;
}

CCTextureCache* CCTextureCache::sharedTextureCache() {
  if (!s_sharedCache) s_sharedCache = new CCTextureCache();
  return s_sharedCache;
}

void CCTextureCache::purgeSharedTextureCache() {
  CC_SAFE_RELEASE_NULL(s_sharedCache);
}

CCTextureCache::~CCTextureCache() {
  removeAllTextures();
}

CCTexture2D* CCTextureCache::addImage(const char* path) {
  if (!path || !*path) {
    CCLogError("CCTextureCache: addImage without a file name");
    return nullptr;
  }
  const std::string key = keyFor(path);
  auto found = m_textures.find(key);
  if (found != m_textures.end()) return found->second;
  auto* image = new CCImage();
  auto* texture = new CCTexture2D();
  // The texture is set up only if decoding worked, since && stops at the first failure.
  const bool made = image->initWithImageFile(key.c_str()) && texture->initWithImage(image);
  // initWithImage() has copied the pixels by now, so the image can go whether or not a texture was
  // made.
  image->release();
  if (!made) {
    texture->release();
    return nullptr;
  }
  // Decoded again from the file after a lost context, rather than keeping the pixels twice.
  texture->setReloadFile(key);
  m_textures.emplace(key, texture);
  return texture;
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key) {
  if (!image) {
    CCLogError("CCTextureCache: addUIImage without an image");
    return nullptr;
  }
  const bool cached = key && *key;
  const std::string resolved = cached ? keyFor(key) : std::string();
  if (cached) {
    auto found = m_textures.find(resolved);
    if (found != m_textures.end()) return found->second;
  }
  auto* texture = new CCTexture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  if (!cached) {
    texture->autorelease();
    return texture;
  }
  m_textures.emplace(resolved, texture);
  return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) const {
  if (!key) return nullptr;
  auto found = m_textures.find(keyFor(key));
  return found == m_textures.end() ? nullptr : found->second;
}

void CCTextureCache::removeTexture(CCTexture2D* texture) {
  if (!texture) return;
  // The map is ordered by key, so finding a texture by its pointer takes a full walk.
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second != texture) {
      ++it;
      continue;
    }
    it->second->release();
    // erase() returns the next entry; advancing the erased iterator would be invalid.
    it = m_textures.erase(it);
  }
}

void CCTextureCache::removeTextureForKey(const char* key) {
  if (!key) return;
  auto found = m_textures.find(keyFor(key));
  if (found == m_textures.end()) return;
  found->second->release();
  m_textures.erase(found);
}

void CCTextureCache::removeUnusedTextures() {
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    // A count of 1 is the cache's own reference.
    if (it->second->retainCount() != 1) {
      ++it;
      continue;
    }
    it->second->release();
    it = m_textures.erase(it);
  }
}

void CCTextureCache::removeAllTextures() {
  for (auto& entry : m_textures) entry.second->release();
  m_textures.clear();
}

void CCTextureCache::reloadAllTextures() {
  CCTexture2D::reloadAllGLTextures();
}

std::string CCTextureCache::keyFor(const char* name) {
  // Adding, looking up and removing all go through here; a key built another way could put the
  // same file in the map twice.
  return CCFileUtils::sharedFileUtils()->fullPathForFilename(name ? name : "");
}
