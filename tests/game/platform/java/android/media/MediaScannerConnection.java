package android.media;

import java.util.List;

public class MediaScannerConnection {
    public interface OnScanCompletedListener {}

    public static void scanFile(android.content.Context context, String[] paths, String[] types,
                                OnScanCompletedListener listener) {
        ((phone.Activity) context).note("scan " + List.of(paths));
    }
}
