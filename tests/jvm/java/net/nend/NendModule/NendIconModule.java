package net.nend.NendModule;

import jvmtest.Calls;

/** The nend network's icon module: the one method the library calls on its own. */
public final class NendIconModule {
  private NendIconModule() {}

  public static void createNADIconViewMulti(float y, int count) {
    Calls.record(NendIconModule.class, "createNADIconViewMulti", y, count);
  }
}
