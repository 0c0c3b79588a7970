// @file Keypad delegates and the dispatch of the back and menu keys.
#include "engine/input/CCKeypadDispatcher.h"

#include <algorithm>

#include "engine/base/CCObject.h"
#include "engine/input/CCKeypadDelegate.h"

// Keeps a list of keypad delegates and sends each key to the one added last. A delegate that is
// also a CCObject is retained while listed; any other is held as a bare pointer, so it must be
// removed before it is destroyed.
CCKeypadDispatcher::~CCKeypadDispatcher() {
  std::vector<Entry> entries;
  entries.swap(m_delegates);
  for (const auto& entry : entries) {
    if (entry.object) entry.object->release();
  }
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate) {
  if (!delegate) return;
  auto found = std::find_if(m_delegates.begin(), m_delegates.end(),
                            [delegate](const Entry& entry) { return entry.delegate == delegate; });
  // Adding a listed delegate again neither moves it to the end nor retains it twice.
  if (found != m_delegates.end()) return;
  // The cast gives null for a delegate that is not a CCObject, which then goes uncounted.
  Entry entry { delegate, dynamic_cast<CCObject*>(delegate) };
  if (entry.object) entry.object->retain();
  m_delegates.push_back(entry);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate) {
  auto found = std::find_if(m_delegates.begin(), m_delegates.end(),
                            [delegate](const Entry& entry) { return entry.delegate == delegate; });
  if (found == m_delegates.end()) return;
  // Read before the erase, which invalidates the iterator. The release comes last because it may
  // destroy the delegate.
  CCObject* object = found->object;
  m_delegates.erase(found);
  if (object) object->release();
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType message) {
  // False means nobody was listed; true means a delegate was called, whether or not it acted on
  // the key.
  if (m_delegates.empty()) return false;
  // Held across the call: the delegate may remove itself while handling the key.
  Entry target = m_delegates.back();
  if (target.object) target.object->retain();
  switch (message) {
    case kTypeBackClicked:
      target.delegate->keyBackClicked();
      break;
    case kTypeMenuClicked:
      target.delegate->keyMenuClicked();
      break;
  }
  if (target.object) target.object->release();
  return true;
}
