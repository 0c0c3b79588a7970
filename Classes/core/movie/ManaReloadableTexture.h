// @file What the movie manager asks of a live movie texture: to rebuild itself after the GL context was re-created.
#pragma once

// The manager keeps its list of live textures through this, so it needs no texture class.
class ManaReloadableTexture {
 public:
  virtual ~ManaReloadableTexture() = default;
  virtual void reloadTexture() = 0;
};
