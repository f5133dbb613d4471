/*
 * Asks for the storage permission and builds the hidden panels that photo scenes show later. The
 * answer returns through the single callback of RuntimePermissionManager and is matched by its
 * request code.
 */
#include "Classes/scene/common/Photos.h"

#include "Classes/bridge/RuntimePermissionManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr int kPhotoFrameZ = 110;

}  // namespace

void requestPhotoPermission(Node& scene, Photographer photographer, std::function<void()> saveImage) {
  const auto onPermissionGrantedResult = [&scene, photographer, saveImage](int requestCode, bool granted) {
    // The manager is shared, so an answer with another code is ignored: the workshop waits for 1,
    // the booth for 2.
    if (requestCode != photographer.requestCode) return;
    if (!granted) return logInfo("-------->anroid runtime permisson was not  granted,requestcode = %d", requestCode);
    logInfo("-------->anroid runtime permisson was granted,requestcode = %d", requestCode);
    scene.runAction(act::after(0, saveImage));
  };
  auto* permissions = RuntimePermissionManager::getInstance();
  // Set before the request goes out, so that the answer does not meet a callback left by an
  // earlier request.
  permissions->permissionCallback = whileAlive(&scene, onPermissionGrantedResult);
  logInfo("=============== %s 声请权限", photographer.name);
  permissions->requestRuntimePermissions(photographer.requestCode, kStoragePermission);
}

Layout* addHiddenPanel(StudioLayer& scene, const std::string& path, int zOrder) {
  Layout* panel = Layout::create(path);
  if (!panel) return nullptr;
  panel->fitTo(visibleSize());
  // The panel stays hidden until the caller shows it.
  panel->setVisible(false);
  scene.setClickForBtns(panel);
  scene.setClickForCheckBoxs(panel);
  scene.addToUILayer(panel, zOrder);
  return panel;
}

Layout* addPhotoFrame(StudioLayer& scene) {
  Layout* frame = addHiddenPanel(scene, "show_4.csb", kPhotoFrameZ);
  if (Node* mail = StudioLayer::findViewByName(frame, "btn_mail")) mail->setVisible(false);
  return frame;
}

}  // namespace game
