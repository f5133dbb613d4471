/*
 * Parses armature files and keeps the results by path, with one look read for each bone of the
 * rig, so that both lists share their indices.
 */
#include "engine/rig/ArmatureLibrary.h"

#include "engine/core/Lasting.h"
#include "engine/data/Field.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

ArmatureData::Look readLook(const Field& bone) {
  ArmatureData::Look look{bone.number("z", 0), {}};
  for (const Field& display : bone.list("displays"))
    look.displays.push_back({display["picture"].text(), Pose::read(display)});
  return look;
}

}  // namespace

std::shared_ptr<const ArmatureData> ArmatureData::parse(std::string_view text, const std::string& path) {
  const auto data = std::make_shared<ArmatureData>();
  const bool sound = readDocument(path, text, [&](const Field& root) {
    data->name = root["name"].text();
    data->rig = Rig::read(root);
    for (const Field& bone : root["bones"].items()) data->looks.push_back(readLook(bone));
  });
  return sound ? data : nullptr;
}

bool ArmatureLibrary::load(const std::string& path) {
  if (byPath_.contains(path)) return true;
  const auto text = files().read(path);
  const auto data = text ? ArmatureData::parse(*text, path) : nullptr;
  // A failed file leaves no entry, so the next load() reads it again.
  if (data) byPath_[path] = data;
  return data != nullptr;
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(const std::string& name) const {
  // Names come from inside the files, so two paths may share one; the path that sorts first then
  // wins, as "a" does before "b".
  for (const auto& [path, data] : byPath_)
    if (data->name == name) return data;
  return nullptr;
}

ArmatureLibrary& armatures() { return lasting<ArmatureLibrary>(); }

}  // namespace engine
