// @file The interface through which the account work object reports to its caller.
#pragma once

#include "Classes/Work/APIEntryGet.h"

namespace Work {

// Callers derive from it and register their own members, cast with the helpers below.
class MyUserWorkCallBack {
 public:
  virtual ~MyUserWorkCallBack() = default;
  // Re-authorisation succeeded (the pre-call gate registers this as the success member).
  virtual void authCheckEnd() {}
  // The badges arrived / the badge was set (the badge setting registers these).
  virtual void myUserWorkCallBackBadgeGet() {}
  virtual void myUserWorkCallBackBadgePut() {}
};

using SEL_MyUserWork = void (MyUserWorkCallBack::*)();
using SEL_MyUserWorkEntry = void (MyUserWorkCallBack::*)(APIEntryGet entry);

template <class T>
SEL_MyUserWork myuserwork_selector(void (T::*member)()) {
  return static_cast<SEL_MyUserWork>(member);
}
template <class T>
SEL_MyUserWorkEntry myuserworkentry_selector(void (T::*member)(APIEntryGet)) {
  return static_cast<SEL_MyUserWorkEntry>(member);
}

}  // namespace Work
