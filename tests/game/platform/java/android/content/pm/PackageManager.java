package android.content.pm;

import java.util.List;
import java.util.stream.IntStream;

public class PackageManager {
    public record Info(String packageName) {}

    public List<Info> getInstalledPackages(int flags) {
        return IntStream.range(0, 600).mapToObj(i -> new Info("app" + i)).toList();
    }
}
