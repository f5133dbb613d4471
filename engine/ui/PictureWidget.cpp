#include "engine/ui/PictureWidget.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool PictureWidget::setPicture(const std::string& path) {
  Texture* picture = textures().load(path);
  if (!picture) return false;
  picture_ = picture;
  setContentSize(picture->size());
  return true;
}

void PictureWidget::draw(Renderer& renderer, const Transform& toTarget) {
  if (!picture_ || getOpacity() == 0) return;
  Texture* shown = standIn() ? standIn() : picture_.get();
  const Vec2 stretch = getContentSize().extent() / picture_->size().extent();
  const Rect area = Rect::around(getContentSize().center(), Size(shown->size().extent() * stretch));
  renderer.drawRect({shown}, toTarget, area, getColor());
}

}  // namespace engine
