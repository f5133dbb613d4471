package testhost;

/** The methods that both generations of the system-function class have. */
public class SystemRecorder extends Recorder {
  void popAlertDialog(String message) { record(message); }
  void makeToast(String message) { record(message); }
  void refreshDCIM(String path) { record(path); }
  int listAssetFiles(String folder) { record(folder); return 8; }
  boolean checkNetworkAvailable() { record(); return false; }
  float densityScale() { record(); return 2.5f; }
  void sendMailByIntent(String subject, String message) { record(subject, message); }
  void sendEmailAndFilePic(String subject, String message, String path) { record(subject, message, path); }
}
