/*
 * Turns touches into a gamepad state and draws the pad from that same state. NewFrame runs the
 * posted functions and settles which touch holds the stick; GetState and Draw only read that
 * choice, so NewFrame has to come first in a frame, after the panel has advanced. Hit tests bring
 * touches back into layout units, while drawing takes layout positions out to the screen. Only the
 * posted functions are guarded by a lock.
 */
#include "fw/VirtualGamepad.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "fw/TouchPanel.h"

namespace fw {

namespace {
namespace gamepad {

struct PadData {
    int stickTouch = 0;  // id of the touch holding the stick, 0 for none
    // Ids of touches that were down at the last Reset. They press no button and cannot take the
    // stick until they lift.
    std::set<int> ignored;
    // Time of the last NewFrame; Draw takes the highlight's phase from it.
    int64_t now = 0;
};

PadData& ThePad() {
    static PadData data;
    return data;
}

// Guards Posted(). Both are function-local statics, whose first use is thread-safe, so a worker
// may post before the loop thread has run at all.
std::mutex& PostMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& Posted() {
    static std::vector<std::function<void()>> posted;
    return posted;
}

// A touch in the layout's own units.
TouchCollection LayoutTouches() {
    TouchCollection touches = TouchPanel::GetBackBufferState();
    if (VirtualGamepad::LayoutScale == 1.0f && VirtualGamepad::LayoutOffset == Vector2::Zero()) return touches;
    const float scale = VirtualGamepad::LayoutScale > 0.0f ? VirtualGamepad::LayoutScale : 1.0f;
    std::vector<TouchLocation> mapped(touches.begin(), touches.end());
    // The inverse of OnScreen, so the offset goes before the scale. With scale 2 and offset (10,
    // 0), a touch at (110, 40) becomes (50, 20) in the layout.
    for (TouchLocation& t : mapped) t.Position = (t.Position - VirtualGamepad::LayoutOffset) / scale;
    return TouchCollection(std::move(mapped));
}

Vector2 OnScreen(Vector2 p) { return p * VirtualGamepad::LayoutScale + VirtualGamepad::LayoutOffset; }

// A lifted touch stays in the collection for one more frame as Released, so being listed is not
// enough to count as down.
bool Held(const TouchLocation& t) {
    return t.State == TouchLocationState::Pressed || t.State == TouchLocationState::Moved;
}

bool OnEnabledButton(Vector2 p) {
    for (const ButtonDefinition& b : VirtualGamepad::ButtonDefinitions) {
        if (b.Enabled && b.Contains(p)) return true;
    }
    return false;
}

// The result never gets longer than 1, and Y is flipped because screen Y grows downwards while the
// stick's grows upwards. With the centre at (100, 100) and a travel radius of 50, a touch at (100,
// 60) gives (0, 0.8) and one at (100, 0) is cut from length 2 to (0, 1). TravelRadius is at least
// 1, so the division is sound.
Vector2 StickValue(const ThumbStickDefinition& def, Vector2 touch) {
    Vector2 v = (touch - def.Position) / def.TravelRadius();
    if (v.Length() > 1.0f) v.Normalize();
    return {v.X, -v.Y};
}

}  // namespace gamepad
}  // namespace

GamePadState VirtualGamepad::GetState() {
    if (!Visible) return {};
    const gamepad::PadData& d = gamepad::ThePad();
    Buttons pressed = Buttons::None;
    Vector2 stick;
    for (const TouchLocation& t : gamepad::LayoutTouches()) {
        if (!gamepad::Held(t) || d.ignored.contains(t.Id)) continue;
        // The finger on the stick is kept from the buttons, so steering across one does not press
        // it.
        if (t.Id == d.stickTouch && LeftThumbStickDefinition) {
            stick = gamepad::StickValue(*LeftThumbStickDefinition, t.Position);
            continue;
        }
        // Tested against where the finger is now, not where it landed: sliding onto a button
        // presses it, and one finger presses every enabled button that contains it.
        for (const ButtonDefinition& b : ButtonDefinitions) {
            if (b.Enabled && b.Contains(t.Position)) pressed |= b.Button;
        }
    }
    return GamePadState::Make(true, pressed, stick);
}

void VirtualGamepad::Reset() {
    gamepad::PadData& d = gamepad::ThePad();
    d.stickTouch = 0;
    d.ignored.clear();
    // Only ids are needed, so the touches are read without the layout mapping. A finger whose Down
    // is still queued in the panel is not seen here and will count as a new touch.
    for (const TouchLocation& t : TouchPanel::GetBackBufferState()) {
        if (gamepad::Held(t)) d.ignored.insert(t.Id);
    }
}

void VirtualGamepad::Post(std::function<void()> f) {
    // Calling an empty std::function would throw later, in NewFrame.
    if (!f) return;
    std::lock_guard lock(gamepad::PostMutex());
    gamepad::Posted().push_back(std::move(f));
}

// The pointer leads into ButtonDefinitions, so adding or removing buttons can invalidate it.
ButtonDefinition* VirtualGamepad::FindButton(::fw::Buttons button) {
    for (ButtonDefinition& b : ButtonDefinitions) {
        if (b.Button == button) return &b;
    }
    return nullptr;
}

void VirtualGamepad::NewFrame(int64_t totalMilliseconds) {
    std::vector<std::function<void()>> run;
    {
        // The functions are swapped out under the lock and run after it is released, so one of
        // them may call Post itself without deadlock; what it posts runs in the next frame.
        std::lock_guard lock(gamepad::PostMutex());
        run.swap(gamepad::Posted());
    }
    // Runs before the touches are read, so a layout changed by a posted function already applies
    // to this frame's touches.
    for (auto& f : run) f();

    gamepad::PadData& d = gamepad::ThePad();
    d.now = totalMilliseconds;
    TouchCollection touches = gamepad::LayoutTouches();
    // Forget fingers that have lifted.
    for (auto it = d.ignored.begin(); it != d.ignored.end();) {
        const TouchLocation* t = touches.FindById(*it);
        it = (t && gamepad::Held(*t)) ? std::next(it) : d.ignored.erase(it);
    }
    if (d.stickTouch != 0) {
        const TouchLocation* t = touches.FindById(d.stickTouch);
        // Checked before the search below, so that a new finger can take the stick in the same
        // frame the old one lifts.
        if (!t || !gamepad::Held(*t) || !Visible || !LeftThumbStickDefinition) d.stickTouch = 0;
    }
    if (d.stickTouch == 0 && Visible && LeftThumbStickDefinition) {
        const ThumbStickDefinition& def = *LeftThumbStickDefinition;
        for (const TouchLocation& t : touches) {
            // Only a finger that lands near the stick takes it, and never one that lands on a button.
            if (t.State != TouchLocationState::Pressed || d.ignored.contains(t.Id)) continue;
            // A ring 200 wide at scale 1 has a travel radius of 100 and a capture radius of 125,
            // so a finger landing 120 from the centre takes the stick, at full deflection.
            if (Vector2::Distance(t.Position, def.Position) > def.CaptureRadius() ||
                gamepad::OnEnabledButton(t.Position))
                continue;
            d.stickTouch = t.Id;
            break;
        }
    }
}

void VirtualGamepad::Clear() {
    gamepad::ThePad() = gamepad::PadData();
    {
        // Functions posted but not yet run are dropped, so none of them can fill the pad again
        // after this.
        std::lock_guard lock(gamepad::PostMutex());
        gamepad::Posted().clear();
    }
    Visible = false;
    Background.reset();
    BackgroundRect = {};
    BackgroundPosition = {};
    ButtonDefinitions.clear();
    LeftThumbStickDefinition.reset();
    LayoutScale = 1.0f;
    LayoutOffset = {};
}

void VirtualGamepad::Draw(SpriteBatch& batch) {
    if (!Visible) return;
    const float k = LayoutScale;
    if (Background)
        batch.Draw(Background.get(), gamepad::OnScreen(BackgroundPosition), BackgroundRect, NormalColor, 0.0f,
                   Vector2::Zero(), k, SpriteEffects::None, 0.0f);

    const GamePadState state = GetState();
    const Buttons pressed = state.PressedButtons();
    const gamepad::PadData& d = gamepad::ThePad();
    // 0..1..0 over one period.
    int64_t phase = ((d.now % HighlightPeriodMilliseconds) + HighlightPeriodMilliseconds) % HighlightPeriodMilliseconds;
    // The double modulo above keeps the phase at 0 to 999 even for a negative time. Phase 0 gives
    // 0, 250 gives 0.5 and 500 gives 1.
    float pulse = 0.5f - 0.5f * std::cos(TwoPi * static_cast<float>(phase) / HighlightPeriodMilliseconds);

    for (const ButtonDefinition& b : ButtonDefinitions) {
        if (!b.Texture) continue;
        // Disabled wins over pressed, and pressed over highlighted. Buttons::None is left out of
        // the pressed test because its empty mask would match any state.
        Color color = NormalColor;
        if (!b.Enabled)
            color = DimmedColor;
        else if (b.Button != Buttons::None && (pressed & b.Button) == b.Button)
            color = PressedColor;
        else if (b.Highlight)
            color = Color::Lerp(NormalColor, HighlightColor, pulse);
        batch.Draw(b.Texture.get(), gamepad::OnScreen(b.Position), b.TextureRect, color, 0.0f, Vector2::Zero(),
                   b.Scale * k, SpriteEffects::None, 0.0f);
    }

    if (LeftThumbStickDefinition) {
        const ThumbStickDefinition& def = *LeftThumbStickDefinition;
        const bool held = d.stickTouch != 0;
        // Texture and rectangle switch together on the same condition, as each rectangle belongs
        // to its own texture. Without an active ring the idle one is drawn in the pressed colour.
        const std::shared_ptr<Texture2D>& ring =
            held && def.ActiveBaseTexture ? def.ActiveBaseTexture : def.BaseTexture;
        const Rectangle& ringRect = held && def.ActiveBaseTexture ? def.ActiveBaseRect : def.BaseRect;
        // The stick's position is its centre, so ring and knob turn about the middle of their
        // rectangle, unlike the buttons, which are placed by their top left corner.
        auto centreOf = [](const Rectangle& r) {
            return Vector2(static_cast<float>(r.Width) * 0.5f, static_cast<float>(r.Height) * 0.5f);
        };
        if (ring)
            batch.Draw(ring.get(), gamepad::OnScreen(def.Position), ringRect, held ? PressedColor : NormalColor, 0.0f,
                       centreOf(ringRect), def.Scale * k, SpriteEffects::None, 0.0f);
        if (def.Texture) {
            Vector2 stick = state.ThumbSticks.Left;
            // Flips Y back to screen direction. A stick of (0, 0.8) with radius 50 puts the knob
            // 40 above the centre; a finger beyond the radius leaves it at full travel, and with
            // no finger it rests in the middle.
            Vector2 knob = def.Position + Vector2(stick.X, -stick.Y) * def.TravelRadius();
            batch.Draw(def.Texture.get(), gamepad::OnScreen(knob), def.TextureRect, held ? PressedColor : NormalColor,
                       0.0f, centreOf(def.TextureRect), def.Scale * k, SpriteEffects::None, 0.0f);
        }
    }
}

}  // namespace fw
