package morvo.zorbet;

/** The activity without its command method: the game's commands find nothing. */
public class VeltaMainActivity {
  public native void KivCallC(int code);
}
