// @file The shared part of the two web-view handlers: the live handles of one kind and the queue
// of URLs that the Java side reports, drained on the GL thread once a frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/CCScheduler.h"
#include "engine/base/LogGuard.h"
#include "engine/base/CCObject.h"
#include "engine/scene/CCDirector.h"

// `View` is the handle type; its getDelegate() answers the delegate, whose
// onShouldStartLoadURL(view, url) reads each URL. Only push() may be called off the GL thread.
//
// The Java side has one view of each kind and reports a URL without saying which handle it
// belongs to, so the handle whose content the game loaded last is the one on show: every URL
// is queued with that handle and handed to it alone, judged by its page. Before any handle has
// loaded something, the first handle with a delegate is told, as nothing is on show to tell.
template <class Derived, class View>
class WebViewHandler : public CCObject {
 public:
  // Appends the handle and resumes the per-frame callback.
  void addHandlerArray(View* view) {
    m_handlers.push_back({ view, ++m_lastId });
    startCallbacks();
    CCDirector::sharedDirector()->getScheduler()->resumeTarget(this);
  }

  // Removes the first entry of the handle; pauses the callback when the handle is not listed.
  void subHandlerArray(View* view) {
    auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                              [view](const Handle& handle) { return handle.view == view; });
    if (found == m_handlers.end()) {
      CCDirector::sharedDirector()->getScheduler()->pauseTarget(this);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(m_queueMutex);
      if (m_shownId == found->id) m_shownId = 0;
    }
    m_handlers.erase(found);
  }

  // The game loaded content into this handle: the Java side's view now shows it.
  void setShownView(View* view) {
    const uint64_t id = idOf(view);
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_shownId = id;
  }

  // The handle on show, or null.
  View* shownView() const {
    uint64_t id = 0;
    {
      std::lock_guard<std::mutex> lock(m_queueMutex);
      id = m_shownId;
    }
    return viewOf(id);
  }

  // Called by the Java entry point on one of its threads.
  void push(const std::string& url) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_urlQueue.push_back({ url, m_shownId });
  }

  // Gives the URL to the delegate of the handle it came from (see above); a URL of a handle
  // that is gone is dropped.
  void handleLoadURLRequestQueue(const std::string& url, uint64_t source) {
    View* view = source != 0 ? viewOf(source) : firstWithDelegate();
    if (!view) {
      if (source != 0) engine::errorLine("web view: a URL of a view that is gone was dropped");
      return;
    }
    if (view->getDelegate()) view->getDelegate()->onShouldStartLoadURL(view, url);
  }

  // Schedules the per-frame drain; the constructor does it, and it is done again should the
  // director have dropped every schedule.
  void startCallbacks() {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    SEL_SCHEDULE drain = schedule_selector(&WebViewHandler::drainQueue);
    if (!scheduler->isScheduled(drain, this)) scheduler->scheduleSelector(drain, this, 0.0f, false);
  }

  size_t queuedCount() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_urlQueue.size();
  }

  // The per-frame callback: hands every queued text on in push order. The lock is held only to
  // take the front, never while a delegate runs (a command may change scenes or open popups).
  void drainQueue(float /*dt*/) {
    QueuedUrl next;
    while (popFront(next)) static_cast<Derived*>(this)->handleLoadURLRequestQueue(next.url, next.source);
  }

 protected:
  WebViewHandler() = default;

  View* firstWithDelegate() const {
    for (const Handle& handle : m_handlers) {
      if (handle.view && handle.view->getDelegate()) return handle.view;
    }
    return nullptr;
  }

 private:
  struct Handle {
    View* view;
    uint64_t id;
  };
  struct QueuedUrl {
    std::string url;
    uint64_t source{ 0 };
  };

  uint64_t idOf(View* view) const {
    for (const Handle& handle : m_handlers) {
      if (handle.view == view) return handle.id;
    }
    return 0;
  }

  View* viewOf(uint64_t id) const {
    if (id == 0) return nullptr;
    for (const Handle& handle : m_handlers) {
      if (handle.id == id) return handle.view;
    }
    return nullptr;
  }

  bool popFront(QueuedUrl& next) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_urlQueue.empty()) return false;
    next = m_urlQueue.front();
    m_urlQueue.pop_front();
    return true;
  }

  std::vector<Handle> m_handlers;
  uint64_t m_lastId{ 0 };
  mutable std::mutex m_queueMutex;
  // The handle on show; written on the GL thread, read by push() on Java threads.
  uint64_t m_shownId{ 0 };
  std::deque<QueuedUrl> m_urlQueue;
};
