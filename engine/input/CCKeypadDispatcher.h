// @file The keypad dispatcher: hands the back and menu keys to the newest keypad delegate.
#pragma once

#include <cstddef>
#include <vector>

class CCKeypadDelegate;
class CCObject;

enum ccKeypadMSGType {
  kTypeBackClicked = 1,
  kTypeMenuClicked,
};

// The delegate's object (when it is a CCObject) is retained while registered.
class CCKeypadDispatcher {
 public:
  CCKeypadDispatcher() = default;
  ~CCKeypadDispatcher();
  CCKeypadDispatcher(const CCKeypadDispatcher&) = delete;
  CCKeypadDispatcher& operator=(const CCKeypadDispatcher&) = delete;

  // Adding a delegate already registered changes nothing.
  void addDelegate(CCKeypadDelegate* delegate);
  void removeDelegate(CCKeypadDelegate* delegate);
  // Calls the last added delegate; false when there is none.
  bool dispatchKeypadMSG(ccKeypadMSGType message);

  size_t delegateCount() const { return m_delegates.size(); }

 private:
  struct Entry {
    CCKeypadDelegate* delegate { nullptr };
    CCObject* object { nullptr };
  };

  std::vector<Entry> m_delegates;
};
