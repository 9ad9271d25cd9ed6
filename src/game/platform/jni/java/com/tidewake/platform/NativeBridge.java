package com.tidewake.platform;

/** The way from Java into the game. Any thread may call it once the game has created its JniBridge. */
public final class NativeBridge {
    private NativeBridge() {}

    /** Sends a message to the scene object of that name; the platform SDK's go to "CallBackObject". */
    public static native void sendMessage(String objectName, String method, String text);

    static native void report(long call, boolean succeeded, String text);
}
