// @file A timeline of a layout.
#include "engine/layout/CCBSequence.h"

#include "engine/layout/CCBSequenceProperty.h"

// Ties the lifetime of two optional keyframe channels to their timeline: each setter takes a
// reference, and the destructor gives back whatever is still held.
CCBSequence::~CCBSequence() {
  CC_SAFE_RELEASE(m_pCallbackChannel);
  CC_SAFE_RELEASE(m_pSoundChannel);
}

CCBSequence* CCBSequence::create() {
  auto* sequence = new CCBSequence();
  sequence->autorelease();
  return sequence;
}

void CCBSequence::setCallbackChannel(CCBSequenceProperty* channel) {
  // Retaining comes before releasing, so setting the channel already held cannot destroy it.
  CC_SAFE_RETAIN(channel);
  CC_SAFE_RELEASE(m_pCallbackChannel);
  m_pCallbackChannel = channel;
}

void CCBSequence::setSoundChannel(CCBSequenceProperty* channel) {
  CC_SAFE_RETAIN(channel);
  CC_SAFE_RELEASE(m_pSoundChannel);
  m_pSoundChannel = channel;
}
