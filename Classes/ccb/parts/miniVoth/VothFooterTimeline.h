// @file The timeline side both room footers share: "in" and "out", and the footer leaving its parent when "out" ends.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/CCBAnimationManagerDelegate.h"

class CCBAnimationManager;
class CCBReader;
class CCNode;

class VothFooterTimeline : public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kIn = "in";
  static constexpr const char* kOut = "out";
  using EndListener = std::function<void(const char* timelineName)>;

  VothFooterTimeline(CCNode* owner, EndListener onEnd) : m_owner(owner), m_onEnd(std::move(onEnd)) {}
  ~VothFooterTimeline() override;

  void keepReader(CCBReader* reader);
  // Makes this the layout's timeline listener.
  void listen();
  void play(bool in);
  void completedAnimationSequenceNamed(const char* name) override;

 private:
  CCNode* m_owner;
  EndListener m_onEnd;
  // Owned by the layout's root node.
  CCBAnimationManager* m_animationManager { nullptr };
};
