// @file A touch delegate for tests that logs every call it gets and can run a step inside each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/CCSet.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDelegate.h"

namespace testing_input {

// Writes "<name>.began#<id>", "<name>.moved#<id>", ... for targeted calls and
// "<name>.touchesBegan#<id>,<id>" for standard ones to a shared log.
class RecordingTouchDelegate : public CCObject, public CCTouchDelegate {
 public:
  RecordingTouchDelegate(std::vector<std::string>* log, std::string name, bool claims = true,
                         bool* destroyed = nullptr)
      : m_claims(claims), m_log(log), m_name(std::move(name)), m_destroyed(destroyed) {}
  ~RecordingTouchDelegate() override {
    if (m_destroyed) *m_destroyed = true;
  }

  bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
    note("began", touch);
    return m_claimsTouch ? m_claimsTouch(touch) : m_claims;
  }
  void ccTouchMoved(CCTouch* touch, CCEvent*) override { note("moved", touch); }
  void ccTouchEnded(CCTouch* touch, CCEvent*) override { note("ended", touch); }
  void ccTouchCancelled(CCTouch* touch, CCEvent*) override { note("cancelled", touch); }

  void ccTouchesBegan(CCSet* touches, CCEvent*) override { noteSet("touchesBegan", touches); }
  void ccTouchesMoved(CCSet* touches, CCEvent*) override { noteSet("touchesMoved", touches); }
  void ccTouchesEnded(CCSet* touches, CCEvent*) override { noteSet("touchesEnded", touches); }
  void ccTouchesCancelled(CCSet* touches, CCEvent*) override { noteSet("touchesCancelled", touches); }

  // Answer of ccTouchBegan when no per-touch rule is set.
  bool m_claims { true };
  std::function<bool(CCTouch*)> m_claimsTouch;
  // Runs after each call is logged.
  std::function<void()> m_onCall;

 private:
  void note(const char* what, CCTouch* touch) {
    m_log->push_back(m_name + "." + what + "#" + std::to_string(touch->getID()));
    if (m_onCall) m_onCall();
  }

  void noteSet(const char* what, CCSet* touches) {
    std::string ids;
    for (CCObject* object : *touches) {
      if (!ids.empty()) ids += ",";
      ids += std::to_string(static_cast<CCTouch*>(object)->getID());
    }
    m_log->push_back(m_name + "." + what + "#" + ids);
    if (m_onCall) m_onCall();
  }

  std::vector<std::string>* m_log;
  std::string m_name;
  bool* m_destroyed;
};

}  // namespace testing_input
