#include "engine/render/Device.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <cstddef>

#include "engine/render/Material.h"

namespace engine::device {
namespace {

bool opened = false;

void describe(Attribute attribute, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

// Decoded pictures, and a software rasteriser's textures, live on the heap. Left to itself the allocator takes to
// keeping even the largest of them, and the holes that they leave make the process grow from scene to scene.
void returnLargeBlocksWhenFreed() {
  constexpr int kLargeBlock = 2'000'000;  // less than a screenful, more than anything that a frame allocates
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

}  // namespace

void open() {
  returnLargeBlocksWhenFreed();
  opened = true;
  // All drawing streams through one pair of buffers in one vertex format, so they are bound once.
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
  describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describe(kExtra, 2, GL_FLOAT, offsetof(Vertex, extra));
  glDisable(GL_DITHER);
}

void close() { opened = false; }

bool isOpen() { return opened; }

unsigned takeError() { return opened ? glGetError() : GL_NO_ERROR; }

}  // namespace engine::device
