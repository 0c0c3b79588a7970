// @file Tags and events of the push service, handed to the Java side.
#include "Classes/core/bridge/GrowthpushSupport_.h"

#include "platform/JavaCall.h"
#include "platform/JavaClassNames.h"

namespace {

constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

void pushOne(const char* method, const char* name) {
  JavaCall call(kJavaBridgeClass, method, kOneText);
  call.callVoid(call.string(name));
}

// The Java side takes the value first.
void pushTwo(const char* method, const char* name, const char* value) {
  JavaCall call(kJavaBridgeClass, method, kTwoTexts);
  call.callVoid(call.string(value), call.string(name));
}

}  // namespace

void GrowthpushSupport_::setTagGrowthpush(const char* name) { pushOne("setTagGrowthpush", name); }
void GrowthpushSupport_::setTagGrowthpush(const char* name, const char* value) {
  pushTwo("setTagGrowthpush", name, value);
}
void GrowthpushSupport_::trackEventGrowthpush(const char* name) { pushOne("trackEventGrowthpush", name); }
void GrowthpushSupport_::trackEventGrowthpush(const char* name, const char* value) {
  pushTwo("trackEventGrowthpush", name, value);
}
