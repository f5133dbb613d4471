#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// One texture per picture file, however its path is spelled.
class TextureCache {
 public:
  // Null, with a log line, when the picture is missing or damaged.
  Texture* load(const std::string& path);
  // Decodes several large pictures side by side, so that the loads that follow find them ready.
  void preload(const std::vector<std::string>& paths);
  // Decodes on another thread; `done` gets the texture or null in a later frame.
  void loadAsync(const std::string& path, std::function<void(Texture*)> done);
  // Makes the next load read the file again; who holds the old texture keeps it.
  void forget(const std::string& path);
  // Drops every texture that nothing else holds.
  void purgeUnused();
  int count() const { return static_cast<int>(byFile_.size()); }

 private:
  Texture* find(const std::string& file) const;
  void adopt(const std::string& path, const std::optional<Image>& image);

  std::unordered_map<std::string, RefPtr<Texture>> byFile_;
};

TextureCache& textures();

}  // namespace engine
