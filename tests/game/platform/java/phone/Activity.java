package phone;

import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.content.IntentFilter;
import android.content.pm.PackageManager;
import android.view.WindowManager;
import com.SDKAdapter.IPlinthCallBack;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;

/** The application's activity, and at the same time its power and vibration services. It notes what it is told. */
public class Activity extends Context {
    private final List<String> notes = new ArrayList<>();
    /** Reading beyond the last throws, as on a phone that does not fold. */
    private final Iterator<Integer> foldStates = List.of(0, 1, 1, 2, 0, 3, 1).iterator();

    public void note(String text) { notes.add(text); }
    public String notes() { return String.join("; ", notes); }

    public Object getSystemService(String name) { return List.of("power", "vibrator").contains(name) ? this : null; }
    public Intent registerReceiver(BroadcastReceiver none, IntentFilter filter) { return new Intent(filter.action(), null); }
    public WindowManager getWindowManager() { return foldStates::next; }
    public PackageManager getPackageManager() { return new PackageManager(); }
    public String getPackageName() { return "app7"; }
    public void startActivity(Intent intent) { note(intent.action() + " " + intent.data().text()); }
    public void InAppReview() { note("review"); }

    public void Share(String file, String subject, String title, String text, IPlinthCallBack callback) {
        if (text.equals("accept"))
            callback.onSuccess(String.join(",", file, subject, title));
        else
            callback.onError(text);
    }

    /** The phone's web view: it loads any address at once, and a page named "close" asks to close as it loads. */
    private final List<String> webEvents = new ArrayList<>();
    public void OpenWebView(String url) {
        note("web " + url);
        if (url.contains("unknown.test")) {
            webEvents.add("error\t-105\tnet::ERR_NAME_NOT_RESOLVED");
            return;
        }
        webEvents.addAll(List.of("started\t" + url, "title\tNotice", "finished\t200\t" + url));
        if (url.endsWith("close"))
            webEvents.add("close");
    }
    public void PlaceWebView(int x, int y, int width, int height, boolean shown) {
        note("web at " + x + "," + y + " " + width + "x" + height + (shown ? " shown" : " hidden"));
    }
    public void CloseWebView() { note("web closed"); }
    public String TakeWebViewEvents() {
        final String events = String.join("\n", webEvents);
        webEvents.clear();
        return events;
    }

    public int getCurrentThermalStatus() { return 2; }
    public boolean hasVibrator() { return true; }
    public void vibrate(long milliseconds) { note("vibrate " + milliseconds); }
    public void vibrate(long[] pattern, int repeat) { note("vibrate " + Arrays.toString(pattern) + " " + repeat); }
    public void cancel() { note("cancel"); }
}
