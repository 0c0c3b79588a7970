// @file Calls into the Java side: lookup at each call, texts copied for the caller, references
// released, and missing methods skipped.
#include <gtest/gtest.h>

#include "engine/platform/jni/JNIEnv.h"
#include "engine/platform/jni/JniHelper.h"
#include "platform/JavaBridgeJNI.h"
#include "tests/bridge/BridgeFixture.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::kBridge;
using bridge_test::kHelper;
using engine::JavaValue;

// Registers methods on the fixture's Java side, calls the native wrappers and compares the
// results, the recorded arguments and the local reference count. A method that a test leaves
// unregistered plays the part of one the Java class lacks.
class JavaCallTest : public BridgeTest {};

TEST_F(JavaCallTest, TextsAreCopiesAndEveryReferenceIsReleased) {
  m_java->onStatic(kBridge, "getDeviceIMEI", "()Ljava/lang/String;", JavaValue("356938035643809"));
  // A Java null text must come back as an empty std::string.
  m_java->onStatic(kBridge, "getUserAgent", "()Ljava/lang/String;", JavaValue::null());
  m_java->onStatic(kBridge, "updateURL", "(Ljava/lang/String;)V");
  m_java->onStatic(kBridge, "displayWebView", "(IIII)V");
  m_java->onStatic(kHelper, "getGMTOffSet", "()F", JavaValue(9.0f));
  JNIEnv* env = JniHelper::getEnv();
  // Taken before the first wrapper call; the equal count at the end means that the local
  // references made in between were released.
  const size_t before = env->localRefCount();
  std::string imei = getDeviceIMEIJNI();
  EXPECT_EQ("356938035643809", imei);
  EXPECT_EQ("", getUserAgentJNI());
  updateURLJNI("https://game.example/");
  // A null pointer still makes the call and arrives as a Java null, so two calls are recorded.
  updateURLJNI(nullptr);
  displayWebViewJNI(1, 2, 3, 4);
  EXPECT_FLOAT_EQ(9.0f, getGMTOffSetJNI());
  EXPECT_EQ(before, env->localRefCount());
  auto urls = argumentsOf("updateURL");
  ASSERT_EQ(2u, urls.size());
  EXPECT_EQ("https://game.example/", urls[0][0].asString());
  EXPECT_TRUE(urls[1][0].isNull());
  EXPECT_EQ((std::vector<JavaValue>{ JavaValue(1), JavaValue(2), JavaValue(3), JavaValue(4) }),
            argumentsOf("displayWebView").at(0));
}

TEST_F(JavaCallTest, MissingMethodsAnswerEmptyValues) {
  JNIEnv* env = JniHelper::getEnv();
  const size_t before = env->localRefCount();
  EXPECT_EQ("", getMacAddressJNI());
  EXPECT_EQ("", getModelNameJNI());
  EXPECT_EQ(0, getSystemMemory());
  EXPECT_FLOAT_EQ(0.0f, getGMTOffSetJNI());
  EXPECT_EQ("", getFileSystemTotalSizeJNI());
  EXPECT_FALSE(checkReflectionAPIExecuteJNI());
  EXPECT_FALSE(initWebViewSceneJNI());
  EXPECT_FALSE(playSoundJNI("/a.mp3", false));
  EXPECT_EQ(1u, logsContaining("jni:playSoundが存在しない"));
  showMovieViewJNI("/m.mp4", "");
  EXPECT_EQ(1u, logsContaining("jni:showMovieViewが存在しない"));
  EXPECT_EQ(before, env->localRefCount());
}

TEST_F(JavaCallTest, TheMemoryFigureHasAClassOfItsOwn) {
  m_java->onStatic(kBridge, "getSystemMemory", "()I", JavaValue(1));
  // The 1 registered on the bridge class must not be found, so the answer is 0 until ZelvothMemory
  // has the method. The second call finding it also shows that the earlier miss was not
  // remembered.
  EXPECT_EQ(0, getSystemMemory());
  m_java->onStatic("org/zelvoth/app/ZelvothMemory", "getSystemMemory", "()I", JavaValue(2048));
  EXPECT_EQ(2048, getSystemMemory());
}

}  // namespace
