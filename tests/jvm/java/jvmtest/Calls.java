package jvmtest;

import java.util.ArrayList;
import java.util.List;

/** Every call the host doubles receive, as "class.method(arguments)", oldest first. */
public final class Calls {
  private static final List<String> calls = new ArrayList<>();
  private static Thread lastCaller;

  private Calls() {}

  /** Strings are quoted, so that an empty one shows; numbers as Java prints them. */
  public static synchronized void record(Class<?> host, String method, Object... args) {
    StringBuilder line = new StringBuilder(host.getName()).append('.').append(method).append('(');
    for (int k = 0; k < args.length; ++k) {
      if (k > 0) line.append(", ");
      if (args[k] instanceof String) {
        line.append('"').append(args[k]).append('"');
      } else {
        line.append(args[k]);
      }
    }
    calls.add(line.append(')').toString());
    lastCaller = Thread.currentThread();
  }

  /** The calls so far, one a line; the record starts again empty. */
  public static synchronized String take() {
    String all = String.join("\n", calls);
    calls.clear();
    return all;
  }

  /** Whether the thread that made the last call is still attached to the VM. */
  public static synchronized boolean lastCallerAlive() {
    return lastCaller != null && lastCaller.isAlive();
  }
}
