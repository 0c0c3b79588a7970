// @file A target for call-back actions and timers that records what it was called with.
#pragma once

#include <string>
#include <vector>

#include "engine/base/CCObject.h"
#include "engine/scene/CCDirector.h"

class CCNode;

class CallRecorder : public CCObject {
 public:
  // Each call is recorded with the director's frame count at the time.
  struct Call {
    std::string name;
    unsigned int frame { 0 };
    float value { 0 };
  };

  void first() { record("first"); }
  void second() { record("second"); }
  void third() { record("third"); }
  void withNode(CCNode* node) { record("node", 0, node); }
  void withObject(CCObject* object) { record("object", 0, nullptr, object); }
  void tick(float elapsed) { record("tick", elapsed); }
  void other(float elapsed) { record("other", elapsed); }

  std::vector<Call> calls;
  CCNode* lastNode { nullptr };
  CCObject* lastObject { nullptr };

  std::vector<unsigned int> framesOf(const std::string& name) const {
    std::vector<unsigned int> frames;
    for (const Call& call : calls) {
      if (call.name == name) frames.push_back(call.frame);
    }
    return frames;
  }

 private:
  void record(const char* name, float value = 0, CCNode* node = nullptr, CCObject* object = nullptr) {
    calls.push_back({ name, CCDirector::sharedDirector()->getTotalFrames(), value });
    if (node) lastNode = node;
    if (object) lastObject = object;
  }
};
