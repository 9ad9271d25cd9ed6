package android.content;

public record Intent(String action, android.net.Uri data) {
    public static final String ACTION_VIEW = "view";

    public int getIntExtra(String name, int fallback) {
        return action.endsWith(".BATTERY_CHANGED") && name.equals("temperature") ? 315 : fallback;
    }
}
