// @file The Java native-interface types, env and VM, in one include as native code expects.
#pragma once

#include "engine/platform/jni/JNIEnv.h"
#include "engine/platform/jni/JavaVM.h"
#include "engine/platform/jni/JniTypes.h"
