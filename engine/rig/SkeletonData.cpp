/*
 * Turns atlas and skeleton texts into data that is ready to draw. The atlas comes first, since
 * attachments copy their region from it, and the rig is read before slots and skins, which refer
 * to its bones by name. Rectangles and meshes end up alike, as points with region coordinates and
 * a list of triangles, so that drawing need not tell them apart.
 */
#include "engine/rig/SkeletonData.h"

#include "engine/data/Field.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Keeps point indices within the 16 bits of Attachment::triangles, which reach 65535.
constexpr size_t kMostMeshPoints = 10000;

Rect readRect(const Field& field) {
  const auto& sides = field.items(4);
  return {sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
}

void shapeRectangle(Attachment& attachment, const Pose& pose) {
  const Vec2 extent = attachment.region.rect.size.extent();
  // The order is top left, bottom left, top right, bottom right, as getCorners() expects. v runs
  // down but y runs up: for a region of 40 x 20, uv (0, 0) gives (-20, 10) before the pose, and uv
  // (1, 1) gives (20, -10).
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
    attachment.points.push_back({transformPoint(pose.transform(), Vec2(uv.x - 0.5f, 0.5f - uv.y) * extent), uv, {}});
  attachment.triangles = {0, 1, 2, 2, 1, 3};
}

void shapeMesh(Attachment& attachment, const Field& field) {
  const auto& vertices = field["vertices"].items(3);
  if (vertices.size() > kMostMeshPoints) field.reject("has too many vertices");
  const auto& uvs = field["uvs"].items(vertices.size());
  const auto& corners = field["triangles"].items();
  if (corners.size() % 3 != 0) field.reject("has an unfinished triangle");

  attachment.kind = Attachment::Kind::Mesh;
  for (size_t i = 0; i < vertices.size(); ++i) attachment.points.push_back({vertices[i].pair(), uvs[i].pair(), {}});
  for (const Field& corner : corners) attachment.triangles.push_back(corner.index(static_cast<int>(vertices.size())));
}

void weighMesh(Attachment& attachment, const Field& weights, const Rig& rig) {
  // A weighted rectangle counts as a skinned mesh too, so getCorners() gives its box.
  attachment.kind = Attachment::Kind::SkinnedMesh;
  const auto& perPoint = weights.items(attachment.points.size());
  for (size_t i = 0; i < attachment.points.size(); ++i)
    for (const Field& share : perPoint[i].members())
      attachment.points[i].weights.push_back({rig.boneNamedBy(weights, share.key()), share.number()});
}

Attachment readAttachment(const Field& field, const Rig& rig, const Atlas& atlas) {
  const auto region = atlas.regions.find(field["region"].text());
  if (region == atlas.regions.end()) field.reject("names a region that the atlas lacks");

  Attachment attachment;
  attachment.region = region->second;
  if (field.find("vertices"))
    shapeMesh(attachment, field);
  else
    shapeRectangle(attachment, Pose::read(field));
  if (const Field* weights = field.find("weights")) weighMesh(attachment, *weights, rig);
  return attachment;
}

}  // namespace

std::optional<Atlas> Atlas::parse(std::string_view text, const std::string& path) {
  Atlas atlas{std::make_shared<AtlasPage>(), {}};
  const bool sound = readDocument(path, text, [&](const Field& root) {
    atlas.page->name = root["picture"].text();
    for (const Field& region : root["regions"].members()) atlas.regions[region.key()] = {atlas.page, readRect(region)};
  });
  if (!sound) return std::nullopt;
  // Keeps the slash: "figures/hero" gives "figures/". Without a slash, rfind() returns npos, which
  // plus 1 wraps to 0 and leaves the folder empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  // The regions share this page, so they see the texture though they were made before it.
  atlas.page->texture = textures().load(folder + atlas.page->name);
  return atlas.page->texture ? std::optional(atlas) : std::nullopt;
}

void SkeletonSkin::add(const std::string& slot, const std::string& name, Attachment attachment) {
  // Map entries stay in place, so pointers from find() outlast later additions; adding the same
  // pair again changes the attachment they point at.
  attachments_[{slot, name}] = std::move(attachment);
}

Attachment* SkeletonSkin::find(const std::string& slot, const std::string& name) {
  const auto found = attachments_.find({slot, name});
  return found == attachments_.end() ? nullptr : &found->second;
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view text, const std::string& path, const Atlas& atlas) {
  SkeletonData data;
  const bool sound = readDocument(path, text, [&](const Field& root) {
    data.rig = Rig::read(root);
    for (const Field& slot : root["slots"].items())
      data.slots.push_back(
          {slot["name"].text(), data.rig.boneNamedBy(slot, slot["bone"].text()), slot.text("attachment", "")});
    for (const Field& skin : root["skins"].members())
      for (const Field& slot : skin.members())
        for (const Field& attachment : slot.members())
          data.skins[skin.key()].add(slot.key(), attachment.key(), readAttachment(attachment, data.rig, atlas));
  });
  return sound ? std::optional(std::move(data)) : std::nullopt;
}

}  // namespace engine
