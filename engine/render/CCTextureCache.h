// @file The texture cache: textures by the full path of their file or by key, shared by every sprite.
#pragma once

#include <map>
#include <string>

#include "engine/base/CCObject.h"

class CCImage;
class CCTexture2D;

// Holds one reference to each texture. Keys are full paths: a name is resolved through the
// resource search order before it is looked up, added or removed.
class CCTextureCache : public CCObject {
 public:
  static CCTextureCache* sharedTextureCache();
  // Releases the cache and its references; the next sharedTextureCache() starts empty.
  static void purgeSharedTextureCache();

  ~CCTextureCache() override;

  // The cached texture of the file, or a new one decoded from it. Null, with one logged
  // error, when the file is missing or not a PNG or JPEG (callers show a placeholder).
  CCTexture2D* addImage(const char* path);
  // A texture of the image, cached under the key (resolved as a path) when one is given;
  // an existing texture under that key is returned as it is. Without a key the texture is
  // not cached and comes back autoreleased.
  CCTexture2D* addUIImage(CCImage* image, const char* key);
  // Null when nothing is cached under the key.
  CCTexture2D* textureForKey(const char* key) const;

  void removeTexture(CCTexture2D* texture);
  void removeTextureForKey(const char* key);
  // Drops the textures that nothing but the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  unsigned int textureCount() const { return static_cast<unsigned int>(m_textures.size()); }

  // Uploads every texture again, from its file or its kept pixels: after a lost GL context.
  static void reloadAllTextures();

 private:
  CCTextureCache() = default;
  static std::string keyFor(const char* name);

  std::map<std::string, CCTexture2D*> m_textures;
};
