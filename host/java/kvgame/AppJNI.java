package kvgame;

import java.util.ArrayList;
import java.util.List;

/**
 * The smallest bridge class that libkvgame.so can be tried against: it notes the game's calls, and lacks some methods
 * on purpose. An application puts its platform's login, payment and statistics behind the same names.
 */
public final class AppJNI {
    private static final List<String> calls = new ArrayList<>();

    private AppJNI() {}

    // Calls to the game, from any thread.
    public static native void viewEndCallback();
    public static native void setGameOver();
    public static native void payResult(int result);
    public static native void googlePlayCharge(String first, String second, String third);
    public static native void googlePlayChargeChannel(String first, String second, String third, String fourth);
    public static native void sendPelkoCharge();
    public static native void setLoginUrl(String url, String channel);
    public static native void cancelSocket();
    public static native void replaceLoginSecne();

    // Calls from the game.
    public static String getResourcePath() { return "/données/资源/🎴"; }
    public static String getHaveLogo() { return null; }
    public static String getLoginUrl(String name, String password) { return "http://login/" + name + "/" + password; }
    public static void sendClipText(String text) { note("sendClipText", text, text.codePointCount(0, text.length())); }
    public static void openWebPay(int server, String a, String b, String c) { note("openWebPay", server, a, b, c); }
    public static void exitMessage() { throw new IllegalStateException("no activity to close"); }
    public static void LoginSDK() { onOwnThread(() -> setLoginUrl("http://login/", "渠道é🎴")); }

    public static void openWallVideo() {
        onOwnThread(() -> {
            viewEndCallback();
            GameActivity.getViewEndJNI();
            googlePlayCharge("a", null, "c");
            googlePlayChargeChannel("a", "b", "c", "d");
            sendPelkoCharge();
            payResult(-7);
        });
    }

    /** Loads the game into this class's loader. */
    public static void load(String library) { System.load(library); }

    /** What the game has called so far, a line for each call. */
    public static String getCalls() { return String.join("\n", calls); }

    private static void note(Object... call) { calls.add(List.of(call).toString()); }

    private static void onOwnThread(Runnable work) { new Thread(work).start(); }
}
