// @file The shared part of the two web-view handlers: the live handles of one kind and the queue
// of URLs that the Java side reports, drained on the GL thread once a frame.
#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/CCScheduler.h"
#include "engine/base/CCObject.h"
#include "engine/scene/CCDirector.h"

// `View` is the handle type; its getDelegate() answers the delegate, whose
// onShouldStartLoadURL(view, url) reads each URL. Only push() may be called off the GL thread.
template <class Derived, class View>
class WebViewHandler : public CCObject {
 public:
  // Appends the handle and resumes the per-frame callback.
  void addHandlerArray(View* view) {
    m_handlers.push_back(view);
    startCallbacks();
    CCDirector::sharedDirector()->getScheduler()->resumeTarget(this);
  }

  // Removes the first entry of the handle; pauses the callback when the handle is not listed.
  void subHandlerArray(View* view) {
    auto found = std::find(m_handlers.begin(), m_handlers.end(), view);
    if (found == m_handlers.end()) {
      CCDirector::sharedDirector()->getScheduler()->pauseTarget(this);
      return;
    }
    m_handlers.erase(found);
  }

  // Called by the Java entry point on one of its threads.
  void push(const std::string& url) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_urlQueue.push_back(url);
  }

  // Gives the URL to the delegate of the first handle that has one; the others get nothing.
  void handleLoadURLRequestQueue(const std::string& url) {
    View* view = firstWithDelegate();
    if (view) view->getDelegate()->onShouldStartLoadURL(view, url);
  }

  // Schedules the per-frame drain; the constructor does it, and it is done again should the
  // director have dropped every schedule.
  void startCallbacks() {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    SEL_SCHEDULE drain = schedule_selector(&WebViewHandler::drainQueue);
    if (!scheduler->isScheduled(drain, this)) scheduler->scheduleSelector(drain, this, 0.0f, false);
  }

  const std::vector<View*>& handlers() const { return m_handlers; }
  size_t queuedCount() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_urlQueue.size();
  }

  // The per-frame callback: hands every queued text on in push order. The lock is held only to
  // take the front, never while a delegate runs (a command may change scenes or open popups).
  void drainQueue(float /*dt*/) {
    std::string url;
    while (popFront(url)) static_cast<Derived*>(this)->handleLoadURLRequestQueue(url);
  }

 protected:
  WebViewHandler() = default;

  View* firstWithDelegate() const {
    for (View* view : m_handlers) {
      if (view && view->getDelegate()) return view;
    }
    return nullptr;
  }

 private:
  bool popFront(std::string& url) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_urlQueue.empty()) return false;
    url = m_urlQueue.front();
    m_urlQueue.pop_front();
    return true;
  }

  std::vector<View*> m_handlers;
  mutable std::mutex m_queueMutex;
  std::deque<std::string> m_urlQueue;
};
