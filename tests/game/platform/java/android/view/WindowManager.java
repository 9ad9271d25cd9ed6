package android.view;

public interface WindowManager {
    int getFoldableState();
}
