// What the Java side calls, always on the game's main thread.

#include "core/CDialog.h"
#include "core/GameClient.h"
#include "engine/base/Log.h"
#include "jni/HostedApplication.h"
#include "jni/JniBackEnd.h"

using namespace kavrin;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    logDebug("main: the native library is loaded");
    hostedApplication().emplace();
    java().install(std::make_unique<JniBackEnd>(*machine));
    return JNI_VERSION_1_6;
}

// The names that depend on the app's Java package come from the build.

JNIEXPORT void JNICALL KAVRIN_NATIVE_ON_REWARD(JNIEnv* /*env*/, jobject /*caller*/, jint result) {
    if (game)
        game->onReward(result);
}

/// The game keeps its own settings, and has no use for the Java side's.
JNIEXPORT void JNICALL KAVRIN_NATIVE_DATA_PREFERENCE(JNIEnv* /*env*/, jobject /*caller*/, jstring /*text*/) {}

JNIEXPORT void JNICALL Java_com_vtj_quillbay_UtilityHelper_nativeOnFinishDialog(JNIEnv* /*env*/, jobject /*caller*/,
                                                                                jobject /*dialog*/, jint dialogId,
                                                                                jint button) {
    if (game)
        CDialog::processDialogCallback(dialogId, button);
}
}
