package testhost;

import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/** Loads the library into a JVM that knows nothing else of the game, and calls every native before and after others. */
public class CallEveryNative {
  private static final String[] HOST_CLASSES = {
    "ads.jni.BannerAdsJni", "ads.jni.InterstitialAdsJni", "ads.jni.RewardedAdsJni", "ads.jni.NativeBannerAdsJni",
    "analyticscenter.AnalyticsCenterJni", "system.SystemFunction", "permission.PermissionJNI",
    "moregame.MoreGamesJni", "newsblast.NewsBlast", "jni.QFSystemFunction",
  };

  public static void main(String[] arguments) throws ReflectiveOperationException {
    Recorder.loadGame();
    int natives = 0;
    for (String name : HOST_CLASSES) {
      Constructor<?> constructor = Class.forName("com.common.android." + name).getDeclaredConstructor();
      constructor.setAccessible(true);
      Object host = constructor.newInstance();
      callNatives(host);
      natives += callNatives(host);
    }
    System.out.println("called " + natives + " natives");
  }

  private static int callNatives(Object host) throws ReflectiveOperationException {
    int called = 0;
    for (Method method : host.getClass().getDeclaredMethods()) {
      if (!Modifier.isNative(method.getModifiers())) continue;
      method.setAccessible(true);
      method.invoke(host, Arrays.stream(method.getParameterTypes()).map(CallEveryNative::blank).toArray());
      ++called;
    }
    return called;
  }

  private static Object blank(Class<?> type) {
    if (type == int.class) return 0;
    if (type == boolean.class) return false;
    return null;
  }
}
