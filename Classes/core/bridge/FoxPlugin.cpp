// @file The advertising-conversion tracker, reached through the app's Java bridge class.
#include "Classes/core/bridge/FoxPlugin.h"

#include "platform/JavaCall.h"
#include "platform/JavaClassNames.h"

void FoxPlugin::sendConversion(const char* urlScheme) {
  JavaCall call(kJavaBridgeClass, "sendConversion", "(Ljava/lang/String;)V");
  call.callVoid(call.string(urlScheme));
}

void FoxPlugin::sendStartSession() {
  JavaCall call(kJavaBridgeClass, "sendStartSession", "()V");
  call.callVoid();
}

void FoxPlugin::sendLtv(int eventId) {
  JavaCall call(kJavaBridgeClass, "sendLtv", "(I)V");
  call.callVoid(static_cast<jint>(eventId));
}

void FoxPlugin::sendLtv(int eventId, const char* text) {
  JavaCall call(kJavaBridgeClass, "sendLtv", "(ILjava/lang/String;)V");
  call.callVoid(static_cast<jint>(eventId), call.string(text));
}
