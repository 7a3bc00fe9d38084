package com.tavimedia.library;

import com.tavimedia.wrapper.Host;

/** The library wrapper: sharing any text, passed to the device wrapper's Host. */
public final class CreativeWrapper {
    private CreativeWrapper() {}

    private static Host host() {
        return com.tavimedia.wrapper.CreativeWrapper.host();
    }

    public static void shareText(String text) {
        host().shareUrl(text);
    }
}
