/*
 * Tracks which thread owns the live GL context and routes the deletion of GL objects to it. Bind
 * starts a new generation, and Delete acts at once on the owning thread or queues the name for
 * Collect. The mutex guards the queue and the thread id; the generation is atomic so that it can
 * also be read without the lock.
 */
#include "fw/GlThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <epoxy/gl.h>

namespace fw {
namespace {
namespace gl_thread {

struct Pending {
    GlThread::Kind Kind;
    unsigned Name;
};

// A local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<Pending>& Queue() {
    static std::vector<Pending> q;
    return q;
}
std::atomic<uint64_t> liveGeneration{0};
// Only ever counts up, so a later context never shares a number with an earlier one.
std::atomic<uint64_t> lastGeneration{0};
std::thread::id glThreadId;

void DeleteNow(GlThread::Kind kind, unsigned name) {
    switch (kind) {
        case GlThread::Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case GlThread::Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GlThread::Kind::Program:
            glDeleteProgram(name);
            break;
        case GlThread::Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GlThread::Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GlThread::Kind::Sampler:
            glDeleteSamplers(1, &name);
            break;
    }
}

}  // namespace gl_thread
}  // namespace

void GlThread::Bind() {
    std::lock_guard lock(gl_thread::Mutex());
    gl_thread::glThreadId = std::this_thread::get_id();
    // Names still queued belong to the previous context and could match unrelated objects in the
    // new one.
    gl_thread::Queue().clear();
    gl_thread::liveGeneration = ++gl_thread::lastGeneration;
}

void GlThread::Unbind(uint64_t generation) {
    std::lock_guard lock(gl_thread::Mutex());
    if (generation != gl_thread::liveGeneration) return;
    gl_thread::Queue().clear();
    gl_thread::liveGeneration = 0;
    gl_thread::glThreadId = std::thread::id();
}

bool GlThread::IsCurrent() {
    std::lock_guard lock(gl_thread::Mutex());
    return gl_thread::liveGeneration != 0 && gl_thread::glThreadId == std::this_thread::get_id();
}

uint64_t GlThread::Generation() { return gl_thread::liveGeneration; }

void GlThread::Delete(Kind kind, unsigned name, uint64_t generation) {
    if (name == 0 || generation == 0 || generation != gl_thread::liveGeneration) return;
    // IsCurrent takes the mutex itself, and that mutex is not recursive, so this must come before
    // the lock below.
    if (IsCurrent()) {
        gl_thread::DeleteNow(kind, name);
        return;
    }
    std::lock_guard lock(gl_thread::Mutex());
    // The generation is checked again because the context may have changed between the first test
    // and the lock.
    if (generation == gl_thread::liveGeneration) gl_thread::Queue().push_back({kind, name});
}

void GlThread::Collect() {
    std::vector<gl_thread::Pending> work;
    {
        std::lock_guard lock(gl_thread::Mutex());
        if (gl_thread::liveGeneration == 0 || gl_thread::glThreadId != std::this_thread::get_id()) return;
        // Swapping the queue out lets the GL calls run without holding up threads that want to
        // queue more.
        work.swap(gl_thread::Queue());
    }
    for (const gl_thread::Pending& p : work) gl_thread::DeleteNow(p.Kind, p.Name);
}

}  // namespace fw
