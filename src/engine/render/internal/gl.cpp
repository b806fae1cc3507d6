/*
 * Builds shader programs, describes vertex attributes and runs an offscreen canvas. A GlProgram is
 * ready once its constructor returns, since a failed compile or link throws from there. Canvas3d
 * has to be bound at a size before it is copied, because Bind gives its buffers their storage. All
 * of it acts on the current context and leaves its bindings in place.
 */
#include "engine/render/internal/gl.h"

#include <string_view>

#include "engine/core/log.h"

namespace engine {
namespace {

// GLSL wants the version line before anything else, so Attach puts this piece ahead of the source.
constexpr char kPreamble[] = "#version 300 es\nprecision highp float;\n";

// Shaders and programs report alike: a status, and a log that says why it failed.
template <void (*GetStatus)(GLuint, GLenum, GLint*), void (*GetLog)(GLuint, GLsizei, GLsizei*, GLchar*)>
void RefuseUnless(GLuint object, GLenum status) {
  GLint succeeded = 0;
  GetStatus(object, status, &succeeded);
  if (succeeded) return;
  char log[512] = "";
  GetLog(object, sizeof log, nullptr, log);
  const std::string_view reason = log;
  // Only the first line of the log is shown; without a line break, find gives npos and substr
  // keeps it all.
  throw StartupError(
      fmt::format("the graphics driver refused a shader; try updating it ({})", reason.substr(0, reason.find('\n'))));
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* pieces[] = {kPreamble, source.c_str()};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  RefuseUnless<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
  Attach(name, GL_VERTEX_SHADER, vertexSource);
  Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);
  RefuseUnless<glGetProgramiv, glGetProgramInfoLog>(name, GL_LINK_STATUS);
}

void GlProgram::BindBlock(const char* block, GLuint binding) const {
  const GLuint index = glGetUniformBlockIndex(name, block);
  // The linker may drop a block that the shader does not use, and that is no error here.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(name, index, binding);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment, and is recorded in
  // the bound vertex array.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Looks for the names of Mesa's CPU renderers. A context must be current.
bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Canvas3d::Bind(glm::ivec2 wantedSize, int wantedSamples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Storage is made anew only when the size or the sample count changes, and its contents are then
  // undefined.
  if (size == wantedSize && samples == wantedSamples) return;
  size = wantedSize;
  samples = wantedSamples;
  const auto allocate = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  allocate(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  allocate(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Canvas3d::CopyTo(GLuint other) const {
  // A blit obeys the scissor box, which would cut the copy. The test stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
  // Also resolves several samples into one pixel, for which OpenGL ES demands equal rectangles.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, other);
}

}  // namespace engine
