/*
 * Looks up every OpenGL function as the struct is built, each member's initialiser fetching its
 * own pointer. An OpenGL context must therefore be current at that moment, and the first function
 * not found ends the construction with an exception. Calls then go through the members, which
 * carry the OpenGL names without their prefix.
 */
#pragma once

#include "platform/core/Errors.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <SDL_video.h>

namespace Platform {

/// The OpenGL 2.1 and frame-buffer functions that the painter uses, looked up in the current context so that the game
/// still starts on a machine without them. Throws `NotSupportedError`. No header includes this.
struct GlFunctions {
    static void* Find(const char* name) {
        void* function = SDL_GL_GetProcAddress(name);
        if (!function) {
            throw NotSupportedError(std::string("The graphics driver lacks ") + name);
        }
        return function;
    }

// `GL_FUNCTION(Clear)` declares a member `Clear` of the type of `&glClear`, set from
// `Find("glClear")`. `decltype` does not evaluate its operand, so nothing here needs the function
// itself at link time.
#define GL_FUNCTION(name) decltype(&gl##name) name = reinterpret_cast<decltype(&gl##name)>(Find("gl" #name))
    GL_FUNCTION(AttachShader);
    GL_FUNCTION(BindAttribLocation);
    GL_FUNCTION(BindBuffer);
    GL_FUNCTION(BindFramebuffer);
    GL_FUNCTION(BindTexture);
    GL_FUNCTION(BlendFunc);
    GL_FUNCTION(BufferData);
    GL_FUNCTION(Clear);
    GL_FUNCTION(ClearColor);
    GL_FUNCTION(CompileShader);
    GL_FUNCTION(CopyTexSubImage2D);
    GL_FUNCTION(CreateProgram);
    GL_FUNCTION(CreateShader);
    GL_FUNCTION(DeleteTextures);
    GL_FUNCTION(Disable);
    GL_FUNCTION(DrawElements);
    GL_FUNCTION(Enable);
    GL_FUNCTION(EnableVertexAttribArray);
    GL_FUNCTION(FramebufferTexture2D);
    GL_FUNCTION(GenBuffers);
    GL_FUNCTION(GenFramebuffers);
    GL_FUNCTION(GenTextures);
    GL_FUNCTION(GetProgramInfoLog);
    GL_FUNCTION(GetProgramiv);
    GL_FUNCTION(GetUniformLocation);
    GL_FUNCTION(LinkProgram);
    GL_FUNCTION(ReadPixels);
    GL_FUNCTION(Scissor);
    GL_FUNCTION(ShaderSource);
    GL_FUNCTION(TexImage2D);
    GL_FUNCTION(TexParameteri);
    GL_FUNCTION(Uniform1f);
    GL_FUNCTION(Uniform2f);
    GL_FUNCTION(Uniform4f);
    GL_FUNCTION(UseProgram);
    GL_FUNCTION(VertexAttribPointer);
    GL_FUNCTION(Viewport);
#undef GL_FUNCTION
};

} // namespace Platform
