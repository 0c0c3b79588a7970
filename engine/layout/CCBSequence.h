// @file A timeline of a layout: name, id, duration, the sequence chained after it, and its channels.
#pragma once

#include <string>

#include "engine/base/CCObject.h"

class CCBSequenceProperty;

class CCBSequence : public CCObject {
 public:
  ~CCBSequence() override;
  static CCBSequence* create();

  float getDuration() const { return m_fDuration; }
  void setDuration(float duration) { m_fDuration = duration; }
  const char* getName() const { return m_name.c_str(); }
  void setName(const char* name) { m_name = name ? name : ""; }
  int getSequenceId() const { return m_nSequenceId; }
  void setSequenceId(int id) { m_nSequenceId = id; }
  // The sequence started when this one ends: -1 for none, its own id for a loop.
  int getChainedSequenceId() const { return m_nChainedSequenceId; }
  void setChainedSequenceId(int id) { m_nChainedSequenceId = id; }
  // Callback and sound keyframes; null when the sequence has none. Setters retain.
  CCBSequenceProperty* getCallbackChannel() const { return m_pCallbackChannel; }
  void setCallbackChannel(CCBSequenceProperty* channel);
  CCBSequenceProperty* getSoundChannel() const { return m_pSoundChannel; }
  void setSoundChannel(CCBSequenceProperty* channel);

 private:
  float m_fDuration { 0 };
  std::string m_name;
  int m_nSequenceId { 0 };
  int m_nChainedSequenceId { -1 };
  CCBSequenceProperty* m_pCallbackChannel { nullptr };
  CCBSequenceProperty* m_pSoundChannel { nullptr };
};
