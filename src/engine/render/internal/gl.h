// Owners of OpenGL objects, and the little that every pass does with them.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>

#include "engine/core/math.h"

namespace engine {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Create(1, &name); }
  GlName(const GlName&) = delete;
  ~GlName() { Delete(1, &name); }
  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

class GlProgram {
 public:
  // The sources come without their version line. A driver that refuses them raises a StartupError.
  GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }
  void BindBlock(const char* block, GLuint binding) const;

 private:
  GLuint name;
};

template <class T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size_bytes(), items.data(), usage);
}

// Whole numbers reach the shader scaled to 0..1, or -1..1 if signed.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);
void SetCapability(GLenum capability, bool on);
bool IsSoftwareRenderer();

// A colour and a depth buffer to draw into, away from the screen.
class Canvas3d {
 public:
  // Binds it, at that size and with that many samples a pixel (0 for one).
  void Bind(glm::ivec2 wantedSize, int wantedSamples);
  // Copies its colours to another framebuffer of the same size, which is left bound.
  void CopyTo(GLuint other) const;
  GLuint Name() const { return framebuffer; }

 private:
  GlFramebuffer framebuffer;
  GlRenderbuffer color, depth;
  glm::ivec2 size{0};
  int samples = 0;
};

}  // namespace engine
