// @file The Java-call facility as game code uses it: lookup, typed arguments, answers, local references.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "tests/support/JavaCallRecorder.h"

namespace {

using engine::JavaValue;
using testsupport::JavaCallRecorder;

// Exercises calls from native code to Java with scripted handlers standing in for the Java
// methods. A handler is registered under a class, a method name and a signature; the test then
// looks the method up through JniHelper and calls it through the env, and the recorder keeps the
// decoded arguments for comparison. The signature decides how arguments are decoded and which kind
// of answer comes back. Local references stay counted in a thread's env until deleted, so they are
// cleared after each test to keep later counts exact.
const char kBridge[] = "org/example/game/Bridge";
const char kActivity[] = "org/example/game/Activity";

class JavaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRecorder::getInstance()->clear();
    // Handed over before each test so that lookups and getEnv work on the bridge's own VM.
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  }
  void TearDown() override { JniHelper::clearLocalRefs(); }

  // Its handlers go away when it is destroyed at the end of a test, so none of them carries over
  // into the next.
  JavaCallRecorder m_recorder;
};

TEST_F(JavaBridgeTest, VersionAndVmAreThoseOfTheJavaSide) {
  EXPECT_EQ(0x10004, JNI_VERSION_1_4);
  JavaVM* vm = JniHelper::getJavaVM();
  ASSERT_NE(nullptr, vm);
  void* env = nullptr;
  EXPECT_EQ(JNI_OK, vm->GetEnv(&env, JNI_VERSION_1_4));
  EXPECT_EQ(JniHelper::getEnv(), env);
}

// The arguments come back typed and in order; the answer is converted to the call's kind.
TEST_F(JavaBridgeTest, RegisteredMethodDecodesArgumentsAndReturnsTheScriptedValue) {
  m_recorder.onStatic(kBridge, "addLocalNotificationSchedule", "(Ljava/lang/String;IZF)I", JavaValue(int32_t { 42 }));
  m_recorder.onStatic(kBridge, "getUserAgent", "(Ljava/lang/String;IZF)Ljava/lang/String;", JavaValue("答え"));

  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridge, "addLocalNotificationSchedule", "(Ljava/lang/String;IZF)I"));
  jstring text = info.env->NewStringUTF("クエスト");
  jint id = info.env->CallStaticIntMethod(info.classID, info.methodID, text, 7, JNI_TRUE, 1.5f);
  info.env->DeleteLocalRef(text);
  info.env->DeleteLocalRef(info.classID);
  EXPECT_EQ(42, id);

  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridge, "getUserAgent", "(Ljava/lang/String;IZF)Ljava/lang/String;"));
  // The null string has to be recorded as a null value and not as an empty text.
  auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, nullptr, -3,
                                                                       JNI_FALSE, -0.5f));
  EXPECT_EQ("答え", JniHelper::jstring2string(answer));
  info.env->DeleteLocalRef(answer);
  // The class from the second lookup has not been deleted, yet the count is zero: classes handed
  // out by a lookup do not count as local references.
  EXPECT_EQ(0u, info.env->localRefCount());

  auto calls = m_recorder.calls();
  ASSERT_EQ(2u, calls.size());
  EXPECT_EQ((std::vector<JavaValue>{ JavaValue("クエスト"), JavaValue(int32_t { 7 }), JavaValue(true), JavaValue(1.5f) }),
            calls[0].arguments);
  EXPECT_EQ((std::vector<JavaValue>{ JavaValue::null(), JavaValue(int32_t { -3 }), JavaValue(false), JavaValue(-0.5f) }),
            calls[1].arguments);
  EXPECT_EQ(kBridge, calls[0].className);
  EXPECT_TRUE(calls[0].isStatic);
}

TEST_F(JavaBridgeTest, WideAndObjectArgumentsDecode) {
  m_recorder.onStatic(kBridge, "wide", "(JD[BLjava/lang/Object;S)V");
  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridge, "wide", "(JD[BLjava/lang/Object;S)V"));
  jstring asObject = info.env->NewStringUTF("s");
  // 1 << 40 has only zeros in its low 32 bits, so a long cut down to an int would show up as 0.
  // The string is passed where the signature says Object and still decodes as text, and the short
  // is recorded as a 32-bit int.
  info.env->CallStaticVoidMethod(info.classID, info.methodID, jlong { 1LL << 40 }, 2.25, nullptr, asObject,
                                 static_cast<jshort>(-2));
  ASSERT_EQ(1u, m_recorder.callsTo("wide").size());
  EXPECT_EQ((std::vector<JavaValue>{ JavaValue(int64_t { 1LL << 40 }), JavaValue(2.25), JavaValue::null(), JavaValue("s"),
                                     JavaValue(int32_t { -2 }) }),
            m_recorder.callsTo("wide")[0].arguments);
}

TEST_F(JavaBridgeTest, MissingMethodIsNotFoundAndAnUnregisteredOneIsANoOp) {
  JniMethodInfo info;
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kBridge, "getDeviceIMEI", "()Ljava/lang/String;"));
  EXPECT_EQ(nullptr, info.methodID);
  EXPECT_FALSE(JniHelper::getMethodInfo(info, kActivity, "showMovieView", "(Ljava/lang/String;Ljava/lang/String;)V"));

  // Found while registered, then the handler goes: the kept id answers the empty value.
  {
    JavaCallRecorder scoped;
    scoped.onStatic(kBridge, "getSystemMemory", "()I", JavaValue(int32_t { 512 }));
    scoped.onStatic(kBridge, "getADID", "()Ljava/lang/String;", JavaValue("id"));
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridge, "getSystemMemory", "()I"));
  }
  // The id was obtained while the handler existed. The recorder's end removed the handler, so the
  // call answers 0 and not the scripted 512.
  EXPECT_EQ(0, info.env->CallStaticIntMethod(info.classID, info.methodID));
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kBridge, "getADID", "()Ljava/lang/String;"));
  // getADID was not found, and no id that info can hold here has a handler any more, so the object
  // call answers null.
  EXPECT_EQ(nullptr, JniHelper::getEnv()->CallStaticObjectMethod(info.classID, info.methodID));
  EXPECT_EQ("", JniHelper::jstring2string(nullptr));
  EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
}

TEST_F(JavaBridgeTest, ScriptedAnswersInOrderThenTheFallback) {
  // The two queued answers serve the first two calls and the fallback serves the rest, which gives
  // true, false, true, true.
  m_recorder.onStaticInOrder(kBridge, "checkReflectionAPIExecute", "()Z", { JavaValue(true), JavaValue(false) },
                             JavaValue(true));
  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridge, "checkReflectionAPIExecute", "()Z"));
  std::vector<jboolean> answers;
  for (int i = 0; i < 4; ++i) answers.push_back(info.env->CallStaticBooleanMethod(info.classID, info.methodID));
  EXPECT_EQ((std::vector<jboolean>{ JNI_TRUE, JNI_FALSE, JNI_TRUE, JNI_TRUE }), answers);
  EXPECT_EQ(4u, m_recorder.callsTo("checkReflectionAPIExecute").size());
  m_recorder.clear();
  EXPECT_TRUE(m_recorder.calls().empty());
}

// An object from the Java side (the activity) receives instance calls.
TEST_F(JavaBridgeTest, InstanceMethodsAreCalledOnAnObjectFromTheJavaSide) {
  // The scripted answer is an object of the activity class; the reference returned for it becomes
  // the receiver of the instance call.
  m_recorder.onStatic(kBridge, "getJavaActivity", "()Ljava/lang/Object;", JavaValue::object(kActivity));
  m_recorder.onInstance(kActivity, "showMovieView", "(Ljava/lang/String;Ljava/lang/String;)V");

  JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kBridge, "getJavaActivity", "()Ljava/lang/Object;"));
  jobject activity = info.env->CallStaticObjectMethod(info.classID, info.methodID);
  ASSERT_NE(nullptr, activity);
  // info is reused for the second lookup, which replaces the method id, so the activity was
  // fetched first and kept in its own variable.
  ASSERT_TRUE(JniHelper::getMethodInfo(info, kActivity, "showMovieView", "(Ljava/lang/String;Ljava/lang/String;)V"));
  jstring file = info.env->NewStringUTF("movie/op.usm");
  jstring name = info.env->NewStringUTF("op");
  info.env->CallVoidMethod(activity, info.methodID, file, name);
  // A null receiver is refused with a log line instead of a crash.
  info.env->CallVoidMethod(nullptr, info.methodID, file, name);

  auto shown = m_recorder.callsTo("showMovieView");
  // Only the call with a receiver reached the handler; the refused one left no record.
  ASSERT_EQ(1u, shown.size());
  EXPECT_FALSE(shown[0].isStatic);
  EXPECT_EQ((std::vector<JavaValue>{ JavaValue("movie/op.usm"), JavaValue("op") }), shown[0].arguments);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("null object"));
  // The three are activity, file and name: an object answered by a call counts just like a string
  // created here.
  EXPECT_EQ(3u, info.env->localRefCount());
  JniHelper::clearLocalRefs();
  EXPECT_EQ(0u, info.env->localRefCount());
}

TEST_F(JavaBridgeTest, LocalReferencesAreCountedAndDeletingTwiceIsLogged) {
  JNIEnv* env = JniHelper::getEnv();
  jstring first = env->NewStringUTF("a");
  jstring second = env->NewStringUTF("b");
  // Null text gives a null reference, which is not counted, so the total below stays at two.
  EXPECT_EQ(nullptr, env->NewStringUTF(nullptr));
  EXPECT_EQ(2u, env->localRefCount());
  EXPECT_EQ(1, env->GetStringUTFLength(first));
  jboolean isCopy = JNI_FALSE;
  const char* chars = env->GetStringUTFChars(second, &isCopy);
  env->DeleteLocalRef(second);
  EXPECT_STREQ("b", chars);  // the characters outlive the reference until released
  // The reference is already deleted at this point, so releasing the characters has to work
  // without it.
  env->ReleaseStringUTFChars(second, chars);
  env->DeleteLocalRef(first);
  EXPECT_EQ(0u, env->localRefCount());
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("DeleteLocalRef"));
  env->DeleteLocalRef(first);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("DeleteLocalRef"));
}

TEST_F(JavaBridgeTest, MalformedSignaturesAreRefused) {
  // The faults are, in turn: no parameter list (twice), an unclosed list, an unknown type letter,
  // an empty class name, two return types, a class name without its semicolon, void as a parameter
  // and an array without an element type.
  for (const char* signature : { "", "V", "(I", "(Q)V", "(L;)V", "(I)VV", "(Ljava/lang/String)V", "(V)V", "([)V" }) {
    EXPECT_FALSE(engine::JavaBridge::getInstance()->registerStatic(kBridge, "bad", signature, nullptr)) << signature;
  }
  for (const char* signature : { "()V", "([BI)Z", "(Ljava/lang/String;[Ljava/lang/String;)J", "([[I)[I" }) {
    EXPECT_TRUE(engine::JavaBridge::getInstance()->registerStatic(kBridge, "good", signature, nullptr)) << signature;
    // These handlers are registered on the bridge directly and not through the recorder, so the
    // test has to remove them itself.
    engine::JavaBridge::getInstance()->unregisterStatic(kBridge, "good", signature);
  }
}

// The Java side calls from its own threads; each thread has its own env and references.
TEST_F(JavaBridgeTest, CallsFromOtherThreadsAreSafe) {
  // The answer is built from the arguments alone, for example t2/17, so a mix-up between threads
  // shows as a wrong text.
  m_recorder.onStaticCall(kBridge, "echo", "(Ljava/lang/String;I)Ljava/lang/String;",
                          [](const std::vector<JavaValue>& arguments) {
                            return JavaValue(arguments[0].asString() + "/" + std::to_string(arguments[1].asInt()));
                          });
  constexpr int kThreads = 4;
  constexpr int kCalls = 200;
  std::atomic<int> mismatches { 0 };
  std::atomic<bool> stop { false };
  // Registrations change while calls run.
  std::thread churn([&] {
    // The churn uses another method name, so echo has to be found at every moment while the
    // registrations around it change.
    while (!stop) {
      engine::JavaBridge::getInstance()->registerStatic(kBridge, "other", "()V", nullptr);
      engine::JavaBridge::getInstance()->unregisterStatic(kBridge, "other", "()V");
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &mismatches] {
      for (int i = 0; i < kCalls; ++i) {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kBridge, "echo", "(Ljava/lang/String;I)Ljava/lang/String;")) {
          ++mismatches;
          continue;
        }
        jstring text = info.env->NewStringUTF(("t" + std::to_string(t)).c_str());
        auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, text, i));
        if (JniHelper::jstring2string(answer) != "t" + std::to_string(t) + "/" + std::to_string(i)) ++mismatches;
        info.env->DeleteLocalRef(text);
        // Odd rounds keep their answer, so each thread ends with 100 references still open.
        if (i % 2 == 0) info.env->DeleteLocalRef(answer);
      }
      // Left-over references are freed when the thread ends.
    });
  }
  for (auto& thread : threads) thread.join();
  // The workers are joined first, so registrations keep changing for as long as calls run. The
  // flag must be set before churn is joined, or that join would never return.
  stop = true;
  churn.join();
  EXPECT_EQ(0, mismatches.load());
  // 4 threads with 200 calls each make 800 records; a smaller number would mean that recording
  // lost some.
  EXPECT_EQ(static_cast<size_t>(kThreads * kCalls), m_recorder.callsTo("echo").size());
}

}  // namespace
