/*
 * Keeps one texture for each resolved file name and creates it on the first request. Pictures may
 * be decoded on other threads, but textures are made only where adopt() or load() runs: in the
 * caller of preload(), or in a posted callback for loadAsync(). Decoding ahead reports no
 * failures; the load() that follows tries the file again and does so.
 */
#include "engine/render/TextureCache.h"

#include <future>
#include <thread>

#include "engine/core/Lasting.h"
#include "engine/core/Mailbox.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// Silent about a bad file, which load() reports once.
std::optional<Image> decodeFile(const std::string& file) { return Image::decode(readFile(file).value_or("")); }

}  // namespace

TextureCache& textures() { return lasting<TextureCache>(); }

Texture* TextureCache::find(const std::string& file) const {
  const auto found = byFile_.find(file);
  return found != byFile_.end() ? found->second.get() : nullptr;
}

Texture* TextureCache::load(const std::string& path) {
  const std::string file = files().resolve(path);
  if (Texture* cached = find(file)) return cached;
  const auto image = Image::load(path);
  if (!image) return nullptr;
  return byFile_[file] = makeRef<Texture>(*image, path);
}

void TextureCache::adopt(const std::string& path, const std::optional<Image>& image) {
  const std::string file = files().resolve(path);
  // A texture that got here first stays, so pointers already handed out remain the cached one.
  if (image && !find(file)) byFile_[file] = makeRef<Texture>(*image, path);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, std::future<std::optional<Image>>>> decoding;
  // Files already cached are skipped. One listed twice is decoded twice, but adopt() keeps only
  // the first result.
  for (const std::string& path : paths)
    if (const std::string file = files().resolve(path); !find(file))
      decoding.emplace_back(path, std::async(std::launch::async, decodeFile, file));
  // Waits for the pictures in the order of the list, so the call returns when the last one is
  // decoded.
  for (auto& [path, image] : decoding) adopt(path, image.get());
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
  // The worker only moves `done` along: what that holds is counted on the engine's thread alone.
  auto finish = std::make_shared<std::function<void(Texture*)>>(std::move(done));
  // The path is resolved while the capture is built, before the thread starts, so the worker only
  // reads and decodes.
  std::thread([this, path, file = files().resolve(path), finish = std::move(finish)]() mutable {
    postToNextFrame([this, path, image = decodeFile(file), finish = std::move(finish)] {
      // After a good decode load() finds the adopted texture; after a bad one it reads the file
      // once more, logs the failure and gives null.
      adopt(path, image);
      (*finish)(load(path));
    });
  }).detach();
}

void TextureCache::forget(const std::string& path) { byFile_.erase(files().resolve(path)); }

void TextureCache::purgeUnused() {
  // A count of 1 is the cache's own reference.
  std::erase_if(byFile_, [](const auto& entry) { return entry.second->holderCount() == 1; });
}

}  // namespace engine
