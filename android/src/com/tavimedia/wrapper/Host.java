package com.tavimedia.wrapper;

/**
 * What the game asks of the platform it runs on. The wrapper classes
 * (com.tavimedia.wrapper.CreativeWrapper, com.tavimedia.library.CreativeWrapper
 * and com.tavimedia.library.FirebaseWrapper) hold the static methods that
 * the game's native code calls and pass every call to the one Host that is
 * set. Each method's default does nothing and answers false, 0 or an empty
 * text, as the game expects when a platform cannot do it.
 *
 * The native code calls on its frame thread (the GL thread on Android) and
 * sometimes from a worker; an implementation must be safe to call from any
 * thread and must not block for long.
 */
public interface Host {
    default void showMail() {}

    default void showRate() {}

    default void showMore() {}

    default boolean isTablet() {
        return false;
    }

    /**
     * Copies the photo at fullPath into the device's gallery under fileName,
     * then, on success, calls CreativeWrapper.onCopyFileToSDSuccess with a
     * confirmation for the child.
     */
    default void copyFileToSD(String fullPath, String fileName) {}

    default void openOtherApp(String packageName) {}

    default void showToast(String text, int length) {}

    default void showLoadingDialog(String title, String message) {}

    default void hideLoadingDialog() {}

    default int getDeviceCapabilityCode() {
        return 0;
    }

    default int getVersionSDK() {
        return 0;
    }

    default boolean hasInternetAccess() {
        return false;
    }

    default String getUUID() {
        return "";
    }

    default String getCountry() {
        return "";
    }

    default String getStringFromURL(String url) {
        return "";
    }

    default String getPackageName() {
        return "";
    }

    /** Shares the game's store listing (the device wrapper's shareText). */
    default void shareApp(String text) {}

    /** Shares any text (the library wrapper's shareText). */
    default void shareUrl(String text) {}

    /** The length of a sound file in seconds; 0 when unknown. */
    default float getSoundDuration(String path) {
        return 0f;
    }

    default void logScreen(String screenName) {}

    default void logEvent(String category, String action) {}

    default void logCustom(String eventName) {}

    default void addToBundle(String key, String value) {}

    default void addToBundle(String key, int value) {}
}
