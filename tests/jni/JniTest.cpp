/*
 * Checks the calls between C++ and Java in both directions against a real virtual machine started
 * inside the test process. C++ calls go through JNIUtils or the bridge to a Java activity that
 * records them, and takeCalls hands that record back as one line of text and empties it. For the
 * other direction the tests ask Java to invoke its native entry points and then look at the game,
 * the settings and the stage. The machine and the launched application are shared by the suite, so
 * a test must leave no Java exception pending.
 */
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/JNIUtils.h"
#include "engine/files/Files.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "jni/HostedApplication.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

namespace kavrin {
namespace {

using namespace std::string_literals;

const std::string kActivity = build::kJavaPackage + "/AppActivity"s;

/// A process can start only one virtual machine, so these tests share it and the run that its library begins.
class JniTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The options below keep bare pointers into these strings, so the array has to live until
        // JNI_CreateJavaVM returns.
        std::string words[] = {"-Djava.class.path=" + programFolder() + "/kavrin_java_side.jar",
                               "-Djava.library.path=" + programFolder(), "-Xcheck:jni", "-Xmx32m"};
        std::vector<JavaVMOption> options;
        for (std::string& word : words)
            options.push_back({word.data(), nullptr});
        // JNI_FALSE makes the start fail on an option that the machine does not recognise, instead
        // of passing over it.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        ASSERT_NE(env->FindClass(kActivity.c_str()), nullptr);
    }

    static void TearDownTestSuite() { hostedApplication().reset(); }

    // Empties the record, so that a test sees none of the calls left by the one before.
    void SetUp() override { takeCalls(); }
    void TearDown() override { EXPECT_FALSE(env->ExceptionCheck()); }

    // Gives no value when the call fails or Java throws, but an empty text when Java returns null.
    static std::optional<std::string> askText(const char* method) {
        return java().callString({kActivity, method, "()Ljava/lang/String;"});
    }

    static std::optional<std::string> takeCalls() { return askText("takeCalls"); }

    static std::optional<std::string> codePoints(const std::string& text) {
        return java().callString({kActivity, "codePoints", "(Ljava/lang/String;)Ljava/lang/String;", {text}});
    }

    static bool finishDialog(int id, int button) {
        return java().callVoid({"com/vtj/quillbay/UtilityHelper", "finishDialog", "(II)V", {id, button}});
    }

    // Belongs to the thread that created the machine; JNI does not allow its use on another
    // thread.
    static inline JNIEnv* env = nullptr;
};

TEST_F(JniTest, EverySignatureResolves) {
    EXPECT_EQ(JNIUtils::getDeviceId(), "device-7");
    EXPECT_EQ(JNIUtils::getPackageApp(), "from.java");
    EXPECT_TRUE(JNIUtils::checkInstallApp("installed"));
    EXPECT_FALSE(JNIUtils::checkInstallApp("other"));

    JNIUtils::openApp("app");
    JNIUtils::initAds("a", "b", "c", 1, 2);
    JNIUtils::showAdsBanner(true);
    JNIUtils::showAdsFull();
    JNIUtils::showRewardedAds();
    JNIUtils::sendEvent("name", "value");
    JNIUtils::crashlyticSetString("key", "text");
    JNIUtils::submitScore(-5, 3);
    JNIUtils::setRussia(false);
    JNIUtils::vibrate(2);
    EXPECT_EQ(takeCalls(), "openApp[app] initAds[a, b, c, 1, 2] showAds[1] showAdsFull[] showReward[] "
                           "sendEvent[name, value] setString[key, text] submitScore[-5, 3] setRussia[0] vibrate[2]");
}

TEST_F(JniTest, TextsSurviveBothWays) {
    // The s suffix keeps the zero in the middle, where a plain literal would end. The last
    // character lies above U+FFFF, so Java holds it as two units, yet it must come back as the
    // single code point 1f3b1.
    const std::string wide = "Đ\0\U0001F3B1"s;
    EXPECT_EQ(codePoints(wide), "110 0 1f3b1");
    EXPECT_EQ(askText("wideText"), wide);

    EXPECT_EQ(codePoints(""), "");
    // The lone 0xff becomes one replacement character, and so does the cut-off sequence f0 9f as a
    // whole.
    EXPECT_EQ(codePoints("\xff-\xf0\x9f"), "fffd 2d fffd");
    EXPECT_EQ(askText("brokenText"), "a\uFFFD");
    EXPECT_EQ(askText("nullText"), "");
}

TEST_F(JniTest, AMissingMethodLeavesNoException) {
    // The three calls fail for different reasons: an unknown name, a known name with the wrong
    // signature, and an unknown class. A failed lookup raises a Java exception, which the bridge
    // has to clear before it returns false.
    for (const JavaCall& call : {JavaCall{kActivity, "absent", "()V"}, JavaCall{kActivity, "vibrate", "()V"},
                                 JavaCall{"no/Such", "vibrate", "(I)V", {1}}}) {
        EXPECT_FALSE(java().callVoid(call));
        EXPECT_FALSE(env->ExceptionCheck());
    }
    // A new std::thread is not attached to the virtual machine, and there the bridge answers with
    // no value.
    std::thread([] { EXPECT_EQ(askText("getDeviceId"), std::nullopt); }).join();
}

TEST_F(JniTest, AThrownExceptionIsLeftToJava) {
    EXPECT_EQ(askText("fail"), std::nullopt);
    // With the exception still pending this call must neither reach Java nor clear it. The empty
    // record at the end shows that it was dropped, and the record can be read only after
    // ExceptionClear.
    JNIUtils::vibrate(1);
    EXPECT_TRUE(env->ExceptionCheck());
    env->ExceptionClear();
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniTest, TheThreeEntryPointsArrive) {
    hostedApplication()->launch();
    const int tickets = game->selfPlayer.tickets;
    ASSERT_TRUE(java().callVoid({kActivity, "finishVideo", "(I)V", {1}}));
    EXPECT_EQ(game->selfPlayer.tickets, tickets + 3);

    const SettingsStore::Values before = settings().getValues();
    ASSERT_TRUE(java().callVoid({kActivity, "handOverPreferences", "(Ljava/lang/String;)V", {"music=false"}}));
    EXPECT_EQ(settings().getValues(), before);

    // Drops whatever the launch and the calls above have recorded, so that the next check sees the
    // dialog's call alone.
    takeCalls();
    // For dialog 2, button 1 opens the link and lets the run go on, while button 0 ends it. The
    // quitting answer comes last because the stage then stays in that state.
    ASSERT_TRUE(finishDialog(2, 1));
    EXPECT_EQ(takeCalls(), "openLink[]");
    EXPECT_FALSE(stage().isQuitting());
    ASSERT_TRUE(finishDialog(2, 0));
    EXPECT_TRUE(stage().isQuitting());
}

} // namespace
} // namespace kavrin
