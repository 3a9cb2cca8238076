/*
 * Splits shader source into passes, compiles each one when it is first needed and feeds its
 * uniforms before a draw. Loading only prepares text, while Compile and UsePass make GL calls and
 * need the GL thread. Parameter changes and EffectPass::Apply raise a shared generation number,
 * from which a batch can tell that its state is out of date; Apply also records the effect and
 * pass for LastApplied. Source without usable passes becomes a plain effect, and a pass that does
 * not compile makes UsePass return false.
 */
#include "fw/Effect.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <epoxy/gl.h>

#include "fw/GlShader.h"
#include "fw/GlThread.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace fw {
namespace {
namespace effect {

// Only the GL thread draws and applies passes; a value may be set while content loads elsewhere,
// hence the atomic generation, which immediate-mode batches watch.
std::atomic<uint64_t> stateGeneration{1};
// Weak, so that having been applied does not keep an unloaded effect alive.
std::weak_ptr<Effect> lastAppliedEffect;
int lastAppliedPass = 0;
uint64_t lastApplyGeneration = 0;

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// "// pass 2" starts a section; returns true and the number when the line is one.
bool IsPassLine(const std::string& line, int& number) {
    std::string t = Trim(line);
    if (t.rfind("//", 0) != 0) return false;
    std::istringstream in(t.substr(2));
    std::string word;
    if (!(in >> word) || word != "pass") return false;
    // Stays -1 for a bare "// pass", since extraction at the end of the line leaves the variable
    // alone.
    number = -1;
    in >> number;
    return true;
}

}  // namespace effect
}  // namespace

void EffectParameter::SetValue(const std::shared_ptr<Texture2D>& texture) {
    texture_ = texture;
    kind_ = Kind::Texture;
    // Raised after the value is stored, so whoever sees the new generation also finds the new
    // value.
    owner_->Touch();
}

void EffectParameter::SetSampling(SamplerState sampling) {
    sampling_ = sampling;
    owner_->Touch();
}

void EffectParameter::SetValue(float value) {
    value_ = {value, 0.0f};
    kind_ = Kind::Float;
    owner_->Touch();
}

void EffectParameter::SetValue(Vector2 value) {
    value_ = value;
    kind_ = Kind::Vector2;
    owner_->Touch();
}

void EffectPass::Apply() {
    owner_->currentPass_ = index_;
    effect::lastAppliedEffect = owner_->weak_from_this();
    effect::lastAppliedPass = index_;
    // Raised before it is recorded, so the record includes this Apply: from 7 both become 8, and a
    // later parameter change makes 9, which differs from the record.
    owner_->Touch();
    effect::lastApplyGeneration = effect::stateGeneration;
}

// Lines before the first pass marker form a preamble that is put in front of every pass. The
// result is never null: source over a limit or without a pass gives a plain effect.
std::shared_ptr<Effect> Effect::FromSource(const std::string& name, const std::string& source) {
    std::shared_ptr<Effect> effect(new Effect());
    effect->name_ = name;
    std::istringstream in(source);
    std::string line, preamble;
    std::vector<std::string> sections;
    bool inPass = false;
    if (source.size() > MaxSourceBytes) {
        Log::Line("Effect " + name + ": " + std::to_string(source.size()) + " bytes is too large for an effect; it " +
                  "draws sprites unchanged");
        return Plain(name);
    }
    while (std::getline(in, line)) {
        int number = -1;
        if (effect::IsPassLine(line, number)) {
            // Each pass gets its own copy of the preamble: their number bounds what that costs.
            if (sections.size() >= static_cast<size_t>(MaxPasses) ||
                (sections.size() + 1) * preamble.size() > MaxExpandedBytes) {
                Log::Line("Effect " + name + ": more passes than an effect may have; it draws sprites unchanged");
                return Plain(name);
            }
            // The number is only checked, counting from 0; sections keep the order of the source
            // whatever they are marked.
            if (number != static_cast<int>(sections.size()))
                Log::Line("Effect " + name + ": pass sections are numbered in order; section " +
                          std::to_string(sections.size()) + " is marked " + std::to_string(number));
            sections.emplace_back();
            inPass = true;
            continue;
        }
        (inPass ? sections.back() : preamble) += line + "\n";
    }
    if (sections.empty()) {
        Log::Line("Effect " + name + " has no pass section; it draws sprites unchanged");
        return Plain(name, 1);
    }
    // GLSL wants #version ahead of other code, so the default line goes before the preamble unless
    // the preamble opens with its own.
    bool hasVersion = effect::Trim(preamble).rfind("#version", 0) == 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        PassProgram pass;
        pass.Source = (hasVersion ? "" : "#version 330 core\n") + preamble + sections[i];
        effect->programs_.push_back(std::move(pass));
        effect->technique_.passes_.emplace_back(effect.get(), static_cast<int>(i), "Pass" + std::to_string(i));
    }
    return effect;
}

// Null means there was no regular file or it could not be opened, and the caller picks the
// substitute; a file over the limit gives a plain effect with its own log line instead.
std::shared_ptr<Effect> Effect::FromFile(const std::string& name, const std::string& path) {
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, ec) : 0;
    if (!regular || ec) return nullptr;
    // Bounded before anything is read: the whole file is held while its passes are split.
    if (size > MaxSourceBytes) {
        Log::Line("Effect " + name + ": " + path + " is too large for an effect; it draws sprites unchanged");
        return Plain(name);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::string source(static_cast<size_t>(size), '\0');
    in.read(source.data(), static_cast<std::streamsize>(size));
    // Keeps what was really read, in case the file became shorter after its size was taken.
    source.resize(static_cast<size_t>(in.gcount()));
    return FromSource(name, source);
}

std::shared_ptr<Effect> Effect::Plain(const std::string& name, int passCount) {
    std::shared_ptr<Effect> effect(new Effect());
    effect->name_ = name;
    for (int i = 0; i < std::max(passCount, 1); ++i) {
        PassProgram pass;
        pass.Source = GlShader::SpriteFragmentSource();
        effect->programs_.push_back(std::move(pass));
        effect->technique_.passes_.emplace_back(effect.get(), i, "Pass" + std::to_string(i));
    }
    return effect;
}

Effect::~Effect() {
    // Handed to GlThread instead of deleted here, because the last reference may be dropped on a
    // thread without the GL context.
    for (PassProgram& pass : programs_) GlThread::Delete(GlThread::Kind::Program, pass.Program, pass.Generation);
}

EffectParameter& Effect::Parameters(const std::string& name) {
    auto it = parameters_.find(name);
    // Made on first request, even for a name no shader uses; UsePass then skips it. The unique_ptr
    // keeps the address fixed, so a returned reference stays good as more parameters are added.
    if (it == parameters_.end()) it = parameters_.emplace(name, std::make_unique<EffectParameter>(this, name)).first;
    return *it->second;
}

void Effect::Touch() { ++effect::stateGeneration; }

uint64_t Effect::StateGeneration() { return effect::stateGeneration; }

std::shared_ptr<Effect> Effect::LastApplied(int* passIndex, uint64_t* applyGeneration) {
    if (passIndex != nullptr) *passIndex = effect::lastAppliedPass;
    if (applyGeneration != nullptr) *applyGeneration = effect::lastApplyGeneration;
    // Null once the effect is gone, although the pass index and generation are still filled in.
    return effect::lastAppliedEffect.lock();
}

bool Effect::Compile(PassProgram& pass, int index) {
    uint64_t generation = GlThread::Generation();
    // A program counts only for the GlThread generation it was linked in. A failure is remembered
    // too, so a broken pass is not compiled and logged again on each draw.
    if (pass.Generation == generation && (pass.Program != 0 || pass.Failed)) return pass.Program != 0;
    pass.Generation = generation;
    pass.Failed = false;
    std::string log;
    pass.Program = GlShader::Link(GlShader::SpriteVertexSource(), pass.Source, log);
    if (pass.Program == 0) {
        pass.Failed = true;
        Log::Line("Effect " + name_ + " pass " + std::to_string(index) +
                  " does not compile; drawing plain sprites: " + log);
        return false;
    }
    // glUniform1i acts on the program in use. The program stores the setting, so unit 0 for the
    // sprite's texture is set only once per link.
    glUseProgram(pass.Program);
    glUniform1i(glGetUniformLocation(pass.Program, "Texture"), 0);
    return true;
}

bool Effect::PassCompiles(int index) {
    if (index < 0 || index >= static_cast<int>(programs_.size())) return false;
    return Compile(programs_[static_cast<size_t>(index)], index);
}

bool Effect::UsePass(int index, const float* matrix, unsigned sampler, const unsigned* samplers) {
    if (index < 0 || index >= static_cast<int>(programs_.size())) return false;
    PassProgram& pass = programs_[static_cast<size_t>(index)];
    if (!Compile(pass, index)) return false;
    glUseProgram(pass.Program);
    glUniformMatrix4fv(glGetUniformLocation(pass.Program, "uMatrix"), 1, GL_FALSE, matrix);
    // Unit 0 belongs to the sprite's texture, so texture parameters get units 1 to 7; once those
    // are used up, further ones are skipped.
    int unit = 1;
    for (const auto& [paramName, param] : parameters_) {
        if (paramName == "Texture") continue;  // the sprite's own texture
        GLint location = glGetUniformLocation(pass.Program, paramName.c_str());
        if (location < 0) continue;
        switch (param->ValueKind()) {
            case EffectParameter::Kind::Texture: {
                if (!param->GetValueTexture2D() || unit >= 8) break;
                // glBindTexture works on the active unit, so that has to be chosen first;
                // glBindSampler is given the unit by number.
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, param->GetValueTexture2D()->GlTexture());
                const std::optional<SamplerState>& own = param->Sampling();
                // A parameter with its own sampling picks its sampler from the table by enum
                // value; otherwise, or without a table, it shares the sampler passed in.
                glBindSampler(static_cast<GLuint>(unit),
                              own && samplers != nullptr ? samplers[static_cast<int>(*own)] : sampler);
                glUniform1i(location, unit);
                ++unit;
                break;
            }
            case EffectParameter::Kind::Float:
                glUniform1f(location, param->GetValueSingle());
                break;
            case EffectParameter::Kind::Vector2:
                glUniform2f(location, param->GetValueVector2().X, param->GetValueVector2().Y);
                break;
            case EffectParameter::Kind::None:
                break;
        }
    }
    // Back to unit 0, so that a later glBindTexture reaches the sprite's unit and not a
    // parameter's.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

}  // namespace fw
