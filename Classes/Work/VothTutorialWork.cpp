// @file The mini-room tutorial's progress.
#include "Classes/Work/VothTutorialWork.h"

#include "engine/platform/CCUserDefault.h"

namespace Work {

int VothTutorialWork::getTutorialProgressType() {
  return CCUserDefault::sharedUserDefault()->getIntegerForKey(kProgressKey, kProgressNone);
}

}  // namespace Work
