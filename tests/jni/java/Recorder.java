package testhost;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** The base of every host object in the tests: it writes the calls that it gets into one journal. */
public class Recorder {
  private static final List<String> journal = new ArrayList<>();
  private static WeakReference<Object> watched;
  private static String lastThread;
  private static boolean throwing;

  /** Notes the calling method with its arguments; characters beyond ASCII are written as their UTF-16 units. */
  protected final void record(Object... arguments) {
    String method = new Throwable().getStackTrace()[1].getMethodName();
    String call = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")"));
    journal.add(call.chars().mapToObj(Recorder::spell).collect(Collectors.joining()));
    if (arguments.length > 0) watch(arguments[arguments.length - 1]);
    lastThread = Thread.currentThread().getName();
    if (throwing) throw new IllegalStateException("out of order");
  }

  private static String spell(int unit) {
    return unit >= ' ' && unit <= '~' ? Character.toString(unit) : String.format("<%04X>", unit);
  }

  static void loadGame() { System.loadLibrary("poolparty"); }

  static String takeJournal() {
    String calls = String.join(" ", journal);
    journal.clear();
    return calls;
  }

  static String lastThread() { return lastThread; }

  static void startThrowing() { throwing = true; }

  /** Watches an object without holding it, in place of the last argument that was recorded. */
  static void watch(Object object) { watched = new WeakReference<>(object); }

  static String stateOfWatched() {
    System.gc();
    return watched.get() == null ? "collected" : "alive";
  }
}
