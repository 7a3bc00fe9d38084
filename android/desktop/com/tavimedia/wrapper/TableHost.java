package com.tavimedia.wrapper;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The desktop and test Host: records every call (class path, method,
 * signature and arguments, one line each), answers from a table of texts
 * set per method, and copies a photo into a gallery folder for
 * copyFileToSD, then confirms it through onCopyFileToSDSuccess. A method
 * can be told to throw on its next call. Every method may be called from
 * any thread.
 *
 * The static methods set the installed TableHost up; native tests call
 * them by name like any host method.
 */
public class TableHost implements Host {
    static final String WRAPPER = "com/tavimedia/wrapper/CreativeWrapper";
    static final String LIBRARY = "com/tavimedia/library/CreativeWrapper";
    static final String ANALYTICS = "com/tavimedia/library/FirebaseWrapper";
    static final String S = "Ljava/lang/String;";

    private final Map<String, String> answers = new HashMap<>();
    private final Set<String> failing = new HashSet<>();
    private final List<String> calls = new ArrayList<>();
    private String gallery = "";
    private String confirmation = "";

    /** Installs a new, empty TableHost. */
    public static void install() {
        CreativeWrapper.setHost(new TableHost());
    }

    private static TableHost installed() {
        Host host = CreativeWrapper.host();
        if (!(host instanceof TableHost)) {
            host = new TableHost();
            CreativeWrapper.setHost(host);
        }
        return (TableHost) host;
    }

    /** The answer of a method that returns something, as text ("true", "3", "2.5", "id"). */
    public static void answer(String method, String value) {
        TableHost table = installed();
        synchronized (table) {
            table.answers.put(method, value);
        }
    }

    /** The method's next call throws an IllegalStateException. */
    public static void failNext(String method) {
        TableHost table = installed();
        synchronized (table) {
            table.failing.add(method);
        }
    }

    public static void setGallery(String folder, String confirmationText) {
        TableHost table = installed();
        synchronized (table) {
            table.gallery = folder;
            table.confirmation = confirmationText;
        }
    }

    /** The calls recorded so far, one a line, and forgets them. */
    public static String takeCalls() {
        TableHost table = installed();
        synchronized (table) {
            String text = String.join("\n", table.calls);
            table.calls.clear();
            return text;
        }
    }

    private synchronized String record(String classPath, String method, String signature, Object... arguments) {
        List<String> texts = new ArrayList<>();
        for (Object argument : arguments) texts.add(String.valueOf(argument));
        calls.add(classPath + " " + method + " " + signature + " (" + String.join(", ", texts) + ")");
        if (failing.remove(method)) throw new IllegalStateException(method + " failed on purpose");
        String value = answers.get(method);
        return value != null ? value : "";
    }

    private boolean bool(String text) {
        return Boolean.parseBoolean(text);
    }

    private int integer(String text) {
        return text.isEmpty() ? 0 : Integer.parseInt(text);
    }

    @Override
    public void showMail() {
        record(WRAPPER, "showMail", "()V");
    }

    @Override
    public void showRate() {
        record(WRAPPER, "showRate", "()V");
    }

    @Override
    public void showMore() {
        record(WRAPPER, "showMore", "()V");
    }

    @Override
    public boolean isTablet() {
        return bool(record(WRAPPER, "isTablet", "()Z"));
    }

    @Override
    public void copyFileToSD(String fullPath, String fileName) {
        record(WRAPPER, "copyFileToSD", "(" + S + S + ")V", fullPath, fileName);
        String folder;
        String text;
        synchronized (this) {
            folder = gallery;
            text = confirmation;
        }
        if (folder.isEmpty()) return;
        Path name = Paths.get(fileName).getFileName();
        if (name == null || !name.toString().equals(fileName)) return;
        try {
            Path target = Paths.get(folder);
            Files.createDirectories(target);
            Path part = target.resolve(fileName + ".part");
            Files.copy(Paths.get(fullPath), part, StandardCopyOption.REPLACE_EXISTING);
            Files.move(part, target.resolve(fileName), StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("TableHost: the photo was not copied: " + e);
            return;
        }
        confirm(text);
    }

    /** Tells the game that the copy is done; a subclass may do it elsewhere. */
    protected void confirm(String text) {
        CreativeWrapper.onCopyFileToSDSuccess(text);
    }

    @Override
    public void openOtherApp(String packageName) {
        record(WRAPPER, "openOtherApp", "(" + S + ")V", packageName);
    }

    @Override
    public void showToast(String text, int length) {
        record(WRAPPER, "showToast", "(" + S + "I)V", text, length);
    }

    @Override
    public void showLoadingDialog(String title, String message) {
        record(WRAPPER, "showLoadingDialog", "(" + S + S + ")V", title, message);
    }

    @Override
    public void hideLoadingDialog() {
        record(WRAPPER, "hideLoadingDialog", "()V");
    }

    @Override
    public int getDeviceCapabilityCode() {
        return integer(record(WRAPPER, "getDeviceCapabilityCode", "()I"));
    }

    @Override
    public int getVersionSDK() {
        return integer(record(WRAPPER, "getVersionSDK", "()I"));
    }

    @Override
    public boolean hasInternetAccess() {
        return bool(record(WRAPPER, "hasInternetAccess", "()Z"));
    }

    @Override
    public String getUUID() {
        return record(WRAPPER, "getUUID", "()" + S);
    }

    @Override
    public String getCountry() {
        return record(WRAPPER, "getCountry", "()" + S);
    }

    @Override
    public String getStringFromURL(String url) {
        return record(WRAPPER, "getStringFromURL", "(" + S + ")" + S, url);
    }

    @Override
    public String getPackageName() {
        return record(WRAPPER, "getPackageName", "()" + S);
    }

    @Override
    public void shareApp(String text) {
        record(WRAPPER, "shareText", "(" + S + ")V", text);
    }

    @Override
    public void shareUrl(String text) {
        record(LIBRARY, "shareText", "(" + S + ")V", text);
    }

    @Override
    public float getSoundDuration(String path) {
        String text = record(WRAPPER, "getSoundDuration", "(" + S + ")F", path);
        return text.isEmpty() ? 0f : Float.parseFloat(text);
    }

    @Override
    public void logScreen(String screenName) {
        record(ANALYTICS, "logScreen", "(" + S + ")V", screenName);
    }

    @Override
    public void logEvent(String category, String action) {
        record(ANALYTICS, "logEvent", "(" + S + S + ")V", category, action);
    }

    @Override
    public void logCustom(String eventName) {
        record(ANALYTICS, "logCustom", "(" + S + ")V", eventName);
    }

    @Override
    public void addToBundle(String key, String value) {
        record(ANALYTICS, "addToBundle", "(" + S + S + ")V", key, value);
    }

    @Override
    public void addToBundle(String key, int value) {
        record(ANALYTICS, "addToBundle", "(" + S + "I)V", key, value);
    }
}
