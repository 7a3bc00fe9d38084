package lukira.test;

import com.tavimedia.wrapper.CreativeWrapper;
import com.tavimedia.wrapper.TableHost;
import java.util.Arrays;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * A Java program that hosts the game as a platform would: it loads the
 * game's native library, sets the desktop/test Host, runs the game on a
 * thread of its own (the frame thread) and, from its main thread, sends the
 * platform's callbacks. The gallery copy is confirmed from another thread
 * once the file is in place, as a platform's media store would. After the
 * confirmation the platform goes to the background and comes back; the
 * frame loop and the music must stop and restart with it.
 *
 * Arguments: the native library's path, the gallery folder, the
 * confirmation text, then the game's own command line.
 */
public final class HostedGame {
    private HostedGame() {}

    static native int run(String[] arguments);

    static native double gameTime();

    static native boolean musicPlaying();

    private static void check(boolean condition, String failure) {
        if (!condition) {
            System.out.println("hosted: FAILED: " + failure);
            System.exit(10);
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        CountDownLatch confirmed = new CountDownLatch(1);
        CreativeWrapper.setHost(new TableHost() {
            @Override
            protected void confirm(String text) {
                new Thread(() -> {
                    CreativeWrapper.onCopyFileToSDSuccess(text);
                    confirmed.countDown();
                }, "media-store").start();
            }
        });
        TableHost.setGallery(args[1], args[2]);
        TableHost.answer("getPackageName", "com.tavimedia.lukira");

        int[] code = {-1};
        String[] game = Arrays.copyOfRange(args, 3, args.length);
        Thread frames = new Thread(() -> code[0] = run(game), "frames");
        frames.start();
        long patience = System.nanoTime() + TimeUnit.SECONDS.toNanos(120);
        while (!confirmed.await(50, TimeUnit.MILLISECONDS) && frames.isAlive() && System.nanoTime() < patience) {}
        check(confirmed.getCount() == 0, "the gallery copy was never confirmed (the game ended with " + code[0] + ")");

        check(musicPlaying(), "no music before the background");
        CreativeWrapper.onAppPaused();
        double pausedAt = gameTime();
        check(!musicPlaying(), "music plays on in the background");
        Thread.sleep(300);
        check(gameTime() == pausedAt, "frames went on in the background");
        CreativeWrapper.onAppResumed();
        check(musicPlaying(), "no music after coming back");
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        while (gameTime() == pausedAt && System.nanoTime() < deadline) Thread.sleep(2);
        check(gameTime() > pausedAt, "frames did not restart after coming back");
        System.out.println("hosted: paused at game time " + pausedAt + " s, frames and music stopped and restarted");

        frames.join();
        System.out.println("hosted: the game ended with " + code[0]);
        System.exit(code[0]);
    }
}
