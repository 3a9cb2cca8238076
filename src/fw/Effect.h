// A shader effect in the XNA style: named parameters and a technique of passes. Our effect files
// are GLSL 330 fragment shaders, one per "// pass N" section after a shared preamble; every pass
// runs with the sprite batch's vertex shader. Parsing happens on any thread; compiling happens on
// the GL thread at first use. A pass that fails to compile logs once and draws as a plain sprite.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/Math.h"

namespace fw {

class Effect;
class Texture2D;
enum class SamplerState;

class EffectParameter {
public:
    EffectParameter(Effect* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetValue(const std::shared_ptr<Texture2D>& texture);
    void SetValue(float value);
    void SetValue(Vector2 value);
    const std::shared_ptr<Texture2D>& GetValueTexture2D() const { return texture_; }
    // A texture read with a filtering of its own (say, linear for an image of another size) rather
    // than the sprite batch's.
    void SetSampling(SamplerState sampling);
    const std::optional<SamplerState>& Sampling() const { return sampling_; }
    float GetValueSingle() const { return value_.X; }

    // Framework internals.
    enum class Kind { None, Texture, Float, Vector2 };
    Kind ValueKind() const { return kind_; }
    Vector2 GetValueVector2() const { return value_; }

private:
    Effect* owner_;
    std::string name_;
    Kind kind_ = Kind::None;
    std::shared_ptr<Texture2D> texture_;
    Vector2 value_;
    std::optional<SamplerState> sampling_;
};

class EffectPass {
public:
    EffectPass(Effect* owner, int index, std::string name) : owner_(owner), index_(index), name_(std::move(name)) {}
    // Makes this the effect's current pass. Inside an immediate-mode batch the sprites drawn after
    // this call use the pass (as they would on the original platform).
    void Apply();
    int Index() const { return index_; }
    const std::string& Name() const { return name_; }

private:
    Effect* owner_;
    int index_;
    std::string name_;
};

class EffectTechnique {
public:
    std::vector<EffectPass>& Passes() { return passes_; }
    const std::vector<EffectPass>& Passes() const { return passes_; }
    const std::string& Name() const { return name_; }

private:
    friend class Effect;
    std::string name_ = "Main";
    std::vector<EffectPass> passes_;
};

class Effect : public std::enable_shared_from_this<Effect> {
public:
    // Bounds of an effect's source, checked before its passes are expanded (each pass holds its
    // own copy of the shared preamble).
    static constexpr size_t MaxSourceBytes = 1u << 20;
    static constexpr int MaxPasses = 64;
    static constexpr size_t MaxExpandedBytes = 4u << 20;

    // Splits the source into passes. A source without any pass section gives one plain pass (and a
    // log line); a source beyond the bounds above gives a plain effect (and a log line).
    static std::shared_ptr<Effect> FromSource(const std::string& name, const std::string& source);
    // nullptr and a log line when the file cannot be read.
    static std::shared_ptr<Effect> FromFile(const std::string& name, const std::string& path);
    // An effect whose passes all draw sprites unchanged (stands in for a missing effect file).
    static std::shared_ptr<Effect> Plain(const std::string& name, int passCount = 4);
    ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    const std::string& Name() const { return name_; }
    // Parameters are matched to shader uniforms by name when drawing; a name the shader lacks is
    // simply not used.
    EffectParameter& Parameters(const std::string& name);
    EffectTechnique& CurrentTechnique() { return technique_; }
    int PassCount() const { return static_cast<int>(technique_.passes_.size()); }
    EffectPass& Pass(int index) { return technique_.passes_.at(static_cast<size_t>(index)); }
    // Last applied pass (0 until one is applied).
    int CurrentPassIndex() const { return currentPass_; }

    // Framework internals (GL thread). Compiles if needed, makes the pass's program current and
    // binds its parameters, each texture with the batch's sampler unless it has a sampling of its
    // own (samplers: the batch's sampler objects by SamplerState); returns false when the pass is
    // unusable (plain sprite drawing then).
    bool UsePass(int index, const float* matrix, unsigned sampler, const unsigned* samplers = nullptr);
    // Whether a pass compiled; compiles it first (GL thread).
    bool PassCompiles(int index);
    // Counter bumped by every Apply and SetValue anywhere, and the pass applied last.
    static uint64_t StateGeneration();
    static std::shared_ptr<Effect> LastApplied(int* passIndex, uint64_t* applyGeneration = nullptr);
    void Touch();

private:
    friend class EffectPass;
    Effect() = default;
    struct PassProgram {
        std::string Source;
        unsigned Program = 0;
        uint64_t Generation = 0;
        bool Failed = false;
    };
    bool Compile(PassProgram& pass, int index);

    std::string name_;
    EffectTechnique technique_;
    std::vector<PassProgram> programs_;
    std::map<std::string, std::unique_ptr<EffectParameter>> parameters_;
    int currentPass_ = 0;
};

}  // namespace fw
