#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/SpriteBatch.h"

namespace {

using fw::BlendState;
using fw::Color;
using fw::SamplerState;
using fw::SpriteBatch;
using fw::Vector2;

// Every blend, each way a sprite is sent in it (unblended, its colour in the blend, doubled), and a
// blend and a sampler beside point sampling: a warm-up over every state a game may list would cost a
// test run seconds of a software renderer's building.
const std::vector<SpriteBatch::DrawStates> Begins = {
    {BlendState::AlphaBlend, SamplerState::PointClamp}, {BlendState::NonPremultiplied, SamplerState::PointClamp},
    {BlendState::Additive, SamplerState::PointClamp},   {BlendState::AddColour, SamplerState::PointClamp},
    {BlendState::AddLight, SamplerState::PointClamp},   {BlendState::AddColourTwice, SamplerState::PointClamp},
    {BlendState::Opaque, SamplerState::LinearClamp},    {BlendState::AlphaBlend, SamplerState::LinearWrap},
};
constexpr int64_t NoBudget = INT64_MAX;

// The back buffer drawn into the window for the test's length, as the game's window is.
class IntoWindow {
public:
    explicit IntoWindow(fw::GraphicsDevice& device) : device_(device) {
        device_.DrawIntoWindow(true);
        device_.ResizeBackBuffer(fwtest::Gl::Window().DrawableSize().X, fwtest::Gl::Window().DrawableSize().Y);
    }
    ~IntoWindow() {
        device_.Present(fwtest::Gl::Window().DrawableSize());
        device_.DrawIntoWindow(false);
        device_.ResizeBackBuffer(64, 64);
    }

private:
    fw::GraphicsDevice& device_;
};

// Sprites of every kind the game draws: opaque textures with sides of powers of two or not, a
// see-through one, plain white ones, in white, see-through white and tints, small and large enough
// to give their colour to the blend, upright and turned. (Not a missing texture's placeholder: a
// fault's picture may wait for its shading code.)
void DrawEveryKind(fw::GraphicsDevice& device, const SpriteBatch::DrawStates& begin) {
    const Color magenta(255, 0, 255, 255);
    const std::vector<std::shared_ptr<fw::Texture2D>> textures = {
        fw::Texture2D::FromPixels("pot", 4, 4, std::vector<Color>(16, magenta)),
        fw::Texture2D::FromPixels("npot", 5, 3, std::vector<Color>(15, magenta)),
        fw::Texture2D::FromPixels("see-through", 3, 5, std::vector<Color>(15, Color(60, 30, 0, 128))),
        fw::Texture2D::FromPixels("white", 1, 1, {Color::White()}),
        fw::Texture2D::FromPixels("white npot", 6, 3, std::vector<Color>(18, Color::White())),
    };
    // A batch each: a sprite that covers the others in its batch would leave them unsent.
    SpriteBatch batch(&device);
    for (const auto& texture : textures)
        for (const Color colour :
             {Color::White(), Color(255, 255, 255, 128), Color(200, 100, 50, 255), Color(100, 50, 25, 128)})
            for (const float size : {5.0f, 130.0f})
                for (const float rotation : {0.0f, 0.3f}) {
                    batch.Begin(fw::SpriteSortMode::Deferred, begin.Blend, begin.Sampler);
                    batch.Draw(texture, Vector2(1.0f, 2.0f), std::nullopt, colour, rotation, Vector2(),
                               Vector2(size / static_cast<float>(texture->Width()),
                                       size / static_cast<float>(texture->Height())),
                               fw::SpriteEffects::None, 0.0f);
                    batch.End();
                }
}

bool Holds(const std::vector<SpriteBatch::SendState>& states, const SpriteBatch::SendState& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// What the game's sprites are then sent in, into the window and into a render target, the warm-up has
// sent in before: a software renderer meets its shading code built. And the warm-up writes no pixel.
TEST(SpriteBatchWarmUp, SendsInEveryStateTheBatchDrawsInAndWritesNoPixel) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    const IntoWindow window(device);
    auto target = std::make_shared<fw::RenderTarget2D>(device, 8, 8, "drawn before");
    const auto drawBoth = [&](const SpriteBatch::DrawStates& begin) {
        device.SetRenderTarget(target);
        DrawEveryKind(device, begin);
        device.SetRenderTarget(nullptr);
        DrawEveryKind(device, begin);
    };
    for (const auto& begin : Begins) drawBoth(begin);
    const fw::PixelData shown = device.ReadBackBufferPixels();
    const std::vector<Color> targetPixels = target->GetData();

    std::vector<SpriteBatch::SendState> warmed;
    SpriteBatch::ForTestsNoteSendStates(&warmed);
    const SpriteBatch::WarmedUp done = SpriteBatch::WarmUp(device, Begins, NoBudget);
    SpriteBatch::ForTestsNoteSendStates(nullptr);
    EXPECT_EQ(done.States, static_cast<int>(Begins.size()));
    EXPECT_EQ(done.Draws, static_cast<int>(warmed.size()));
    EXPECT_EQ(device.GetRenderTarget(), nullptr);
    EXPECT_TRUE(device.ReadBackBufferPixels().Pixels == shown.Pixels);
    EXPECT_TRUE(target->GetData() == targetPixels);

    for (const auto& begin : Begins) {
        SCOPED_TRACE(::testing::Message()
                     << "blend " << static_cast<int>(begin.Blend) << " sampler " << static_cast<int>(begin.Sampler));
        std::vector<SpriteBatch::SendState> sent;
        SpriteBatch::ForTestsNoteSendStates(&sent);
        drawBoth(begin);
        SpriteBatch::ForTestsNoteSendStates(nullptr);
        ASSERT_FALSE(sent.empty());
        for (const SpriteBatch::SendState& s : sent)
            EXPECT_TRUE(Holds(warmed, s))
                << "program " << s.Program << " blending " << s.Blending << " " << s.BlendFunctions[0] << ","
                << s.BlendFunctions[1] << "," << s.BlendFunctions[2] << "," << s.BlendFunctions[3] << " filter "
                << s.MinFilter << " wrap " << s.Wrap << " sides " << s.PowerOfTwoWidth << s.PowerOfTwoHeight
                << " window " << s.IntoWindow;
    }
    // The sprites above meet the ways a batch has of sending them: unblended, with their colour in
    // the blend, into the window and into a target.
    const auto any = [&](auto&& is) { return std::any_of(warmed.begin(), warmed.end(), is); };
    EXPECT_TRUE(any([](const SpriteBatch::SendState& s) { return !s.Blending && s.IntoWindow; }));
    EXPECT_TRUE(any([](const SpriteBatch::SendState& s) { return s.BlendFunctions[0] == GL_CONSTANT_ALPHA; }));
    EXPECT_TRUE(
        any([](const SpriteBatch::SendState& s) { return s.BlendFunctions[1] == GL_ONE_MINUS_CONSTANT_ALPHA; }));
    EXPECT_TRUE(any([](const SpriteBatch::SendState& s) { return !s.IntoWindow; }));
}

// A spent budget begins no state; a list of one begins it.
TEST(SpriteBatchWarmUp, BeginsNoStateOnceTheBudgetIsSpent) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    struct Case {
        int64_t Budget;
        std::vector<SpriteBatch::DrawStates> Begins;
        int States;
    } cases[] = {
        {0, Begins, 0},
        {NoBudget, {Begins.front()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Budget);
        std::vector<SpriteBatch::SendState> warmed;
        SpriteBatch::ForTestsNoteSendStates(&warmed);
        const SpriteBatch::WarmedUp done = SpriteBatch::WarmUp(device, c.Begins, c.Budget);
        SpriteBatch::ForTestsNoteSendStates(nullptr);
        EXPECT_EQ(done.States, c.States);
        EXPECT_EQ(done.Draws, static_cast<int>(warmed.size()));
        EXPECT_EQ(done.States == 0, warmed.empty());
    }
}

}  // namespace
