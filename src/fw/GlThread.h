// Which thread owns the OpenGL context, and deletion of GL objects released elsewhere: a texture
// dropped by a worker thread is queued and deleted by the GL thread at its next collection.
#pragma once

#include <cstdint>

namespace fw {

class GlThread {
public:
    // The calling thread has just made a new context current.
    static void Bind();
    // The context of that generation is going away: its objects are forgotten, not deleted. Nothing
    // happens when another context has been bound since.
    static void Unbind(uint64_t generation);
    // True on the GL thread while a context is alive.
    static bool IsCurrent();
    // Identifies the live context (0: none); a GL name is only valid in the generation it was made in.
    static uint64_t Generation();

    enum class Kind { Texture, Framebuffer, Program, Buffer, VertexArray, Sampler };
    // Deletes now on the GL thread, later (at Collect) from any other thread; names of another
    // generation are ignored.
    static void Delete(Kind kind, unsigned name, uint64_t generation);
    // GL thread: deletes what other threads released.
    static void Collect();
};

}  // namespace fw
