package lukira.test;

/** Static methods that the native tests call to see what the VM received. */
public final class Probe {
    private Probe() {}

    public static String echo(String text) {
        return text;
    }

    /** The text's code points in hexadecimal, space-separated. */
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(out.length() == 0 ? "" : " ").append(Integer.toHexString(c)));
        return out.toString();
    }

    public static String fromCodePoints(String hex) {
        StringBuilder out = new StringBuilder();
        for (String part : hex.split(" ")) out.appendCodePoint(Integer.parseInt(part, 16));
        return out.toString();
    }

    /** How many live threads have this name. */
    public static int threadsNamed(String name) {
        int count = 0;
        for (Thread thread : Thread.getAllStackTraces().keySet())
            if (thread.getName().equals(name)) ++count;
        return count;
    }

    public static int fail(int code) {
        throw new IllegalArgumentException("no code " + code);
    }
}
