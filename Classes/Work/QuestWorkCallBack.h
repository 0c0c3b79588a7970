// @file The listener tag of the quest work object and the types of its three answer slots.
#pragma once

class CCDictionary;

namespace Work {

// Listeners derive from it and register members of their own, cast with the helpers below.
class QuestWorkCallBack {
 public:
  virtual ~QuestWorkCallBack() = default;
};

using SEL_QuestWorkData = void (QuestWorkCallBack::*)(CCDictionary* answer);
using SEL_QuestWorkError = void (QuestWorkCallBack::*)(int code, CCDictionary* error);
using SEL_QuestWorkErrorResponse = void (QuestWorkCallBack::*)(int status);

template <class T>
SEL_QuestWorkData questwork_data_selector(void (T::*member)(CCDictionary*)) {
  return static_cast<SEL_QuestWorkData>(member);
}

template <class T>
SEL_QuestWorkError questwork_error_selector(void (T::*member)(int, CCDictionary*)) {
  return static_cast<SEL_QuestWorkError>(member);
}

template <class T>
SEL_QuestWorkErrorResponse questwork_errorresponse_selector(void (T::*member)(int)) {
  return static_cast<SEL_QuestWorkErrorResponse>(member);
}

}  // namespace Work
