package kvgame;

/** What the game exports for the application's activity. */
public final class GameActivity {
    private GameActivity() {}

    /** A video has ended: the game goes on. */
    public static native void getViewEndJNI();
}
