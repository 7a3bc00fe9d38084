package com.tavimedia.library;

import com.tavimedia.wrapper.CreativeWrapper;

/** Screen and event analytics, passed to the device wrapper's Host. */
public final class FirebaseWrapper {
    private FirebaseWrapper() {}

    public static void logScreen(String screenName) {
        CreativeWrapper.host().logScreen(screenName);
    }

    public static void logEvent(String category, String action) {
        CreativeWrapper.host().logEvent(category, action);
    }

    public static void logCustom(String eventName) {
        CreativeWrapper.host().logCustom(eventName);
    }

    public static void addToBundle(String key, String value) {
        CreativeWrapper.host().addToBundle(key, value);
    }

    public static void addToBundle(String key, int value) {
        CreativeWrapper.host().addToBundle(key, value);
    }
}
