package com.tavimedia.wrapper;

/**
 * The device wrapper: the static methods that the game's native code calls
 * by name and signature, each passed to the Host that is set, and the
 * native methods through which the platform tells the game about its
 * lifecycle and a finished gallery copy. The native methods may be called
 * from any thread once the game's native library is loaded.
 */
public final class CreativeWrapper {
    private static final Host NO_HOST = new Host() {};
    private static volatile Host host = NO_HOST;

    private CreativeWrapper() {}

    /** Sets the platform's Host; null leaves every call at its default. */
    public static void setHost(Host platform) {
        host = platform != null ? platform : NO_HOST;
    }

    public static Host host() {
        return host;
    }

    public static void showMail() {
        host.showMail();
    }

    public static void showRate() {
        host.showRate();
    }

    public static void showMore() {
        host.showMore();
    }

    public static boolean isTablet() {
        return host.isTablet();
    }

    public static void copyFileToSD(String fullPath, String fileName) {
        host.copyFileToSD(fullPath, fileName);
    }

    public static void openOtherApp(String packageName) {
        host.openOtherApp(packageName);
    }

    public static void showToast(String text, int length) {
        host.showToast(text, length);
    }

    public static void showLoadingDialog(String title, String message) {
        host.showLoadingDialog(title, message);
    }

    public static void hideLoadingDialog() {
        host.hideLoadingDialog();
    }

    public static int getDeviceCapabilityCode() {
        return host.getDeviceCapabilityCode();
    }

    public static int getVersionSDK() {
        return host.getVersionSDK();
    }

    public static boolean hasInternetAccess() {
        return host.hasInternetAccess();
    }

    public static String getUUID() {
        return host.getUUID();
    }

    public static String getCountry() {
        return host.getCountry();
    }

    public static String getStringFromURL(String url) {
        return host.getStringFromURL(url);
    }

    public static String getPackageName() {
        return host.getPackageName();
    }

    public static void shareText(String text) {
        host.shareApp(text);
    }

    public static float getSoundDuration(String path) {
        return host.getSoundDuration(path);
    }

    /** The platform went to the background: the game stops its frames and sound. */
    public static native void onAppPaused();

    /** The platform came back: the game restarts its frames and sound. */
    public static native void onAppResumed();

    /** A photo reached the gallery; text is shown to the child as it is. */
    public static native void onCopyFileToSDSuccess(String text);
}
