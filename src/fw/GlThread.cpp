#include "fw/GlThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <epoxy/gl.h>

namespace fw {
namespace {

struct Pending {
    GlThread::Kind Kind;
    unsigned Name;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<Pending>& Queue() {
    static std::vector<Pending> q;
    return q;
}
std::atomic<uint64_t> liveGeneration{0};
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

}  // namespace

void GlThread::Bind() {
    std::lock_guard lock(Mutex());
    glThreadId = std::this_thread::get_id();
    Queue().clear();
    liveGeneration = ++lastGeneration;
}

void GlThread::Unbind(uint64_t generation) {
    std::lock_guard lock(Mutex());
    if (generation != liveGeneration) return;
    Queue().clear();
    liveGeneration = 0;
    glThreadId = std::thread::id();
}

bool GlThread::IsCurrent() {
    std::lock_guard lock(Mutex());
    return liveGeneration != 0 && glThreadId == std::this_thread::get_id();
}

uint64_t GlThread::Generation() { return liveGeneration; }

void GlThread::Delete(Kind kind, unsigned name, uint64_t generation) {
    if (name == 0 || generation == 0 || generation != liveGeneration) return;
    if (IsCurrent()) {
        DeleteNow(kind, name);
        return;
    }
    std::lock_guard lock(Mutex());
    if (generation == liveGeneration) Queue().push_back({kind, name});
}

void GlThread::Collect() {
    std::vector<Pending> work;
    {
        std::lock_guard lock(Mutex());
        if (liveGeneration == 0 || glThreadId != std::this_thread::get_id()) return;
        work.swap(Queue());
    }
    for (const Pending& p : work) DeleteNow(p.Kind, p.Name);
}

}  // namespace fw
