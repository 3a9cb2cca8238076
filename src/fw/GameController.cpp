/*
 * Keeps a process-wide list of connected controllers and turns their raw control values into the
 * gamepad profile a game reads. Values come in through SetButton or SetAxis, are limited to their
 * range and stored per element, and Recompute then rebuilds the whole profile from the stored
 * values. A press of start or guide calls the pause handler once the profile is up to date.
 * Connect and Disconnect change the list, and a controller that leaves it is marked detached, so
 * code still holding a pointer can tell.
 */
#include "fw/GameController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fw {

namespace {
namespace game_controller {

// A function-local static, so the list is built on first use, whichever caller comes first.
std::vector<std::shared_ptr<GameController>>& List() {
    static std::vector<std::shared_ptr<GameController>> list;
    return list;
}

struct ElementName {
    const char* name;
    ControllerElement element;
};

// Keys must be in lower case, because ElementFromName lowers the name it is given before
// comparing. Several keys may lead to one element.
constexpr ElementName ElementNames[] = {
    {"a", ControllerElement::A},
    {"buttona", ControllerElement::A},
    {"b", ControllerElement::B},
    {"buttonb", ControllerElement::B},
    {"x", ControllerElement::X},
    {"buttonx", ControllerElement::X},
    {"y", ControllerElement::Y},
    {"buttony", ControllerElement::Y},
    {"back", ControllerElement::Back},
    {"select", ControllerElement::Back},
    {"options", ControllerElement::Back},
    {"guide", ControllerElement::Guide},
    {"home", ControllerElement::Guide},
    {"start", ControllerElement::Start},
    {"menu", ControllerElement::Start},
    {"leftstick", ControllerElement::LeftStick},
    {"rightstick", ControllerElement::RightStick},
    {"leftshoulder", ControllerElement::LeftShoulder},
    {"lb", ControllerElement::LeftShoulder},
    {"rightshoulder", ControllerElement::RightShoulder},
    {"rb", ControllerElement::RightShoulder},
    {"dpup", ControllerElement::DPadUp},
    {"dpadup", ControllerElement::DPadUp},
    {"dpdown", ControllerElement::DPadDown},
    {"dpaddown", ControllerElement::DPadDown},
    {"dpleft", ControllerElement::DPadLeft},
    {"dpadleft", ControllerElement::DPadLeft},
    {"dpright", ControllerElement::DPadRight},
    {"dpadright", ControllerElement::DPadRight},
    {"leftx", ControllerElement::LeftX},
    {"lefty", ControllerElement::LeftY},
    {"rightx", ControllerElement::RightX},
    {"righty", ControllerElement::RightY},
    {"lefttrigger", ControllerElement::LeftTrigger},
    {"lt", ControllerElement::LeftTrigger},
    {"righttrigger", ControllerElement::RightTrigger},
    {"rt", ControllerElement::RightTrigger},
};

float Clamp1(float v) {
    // NaN passes through std::clamp unchanged, since its comparisons are false, so it is turned
    // into a centred axis first.
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, -1.0f, 1.0f);
}

ControllerButtonInput Button(float value) {
    // Negative input becomes 0, which lets FillStick pass both signs of one axis. The threshold
    // itself does not count as pressed: 0.25 gives {false, 0.25}, 0.3 gives {true, 0.3}.
    float v = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
    return {v > GameController::PressThreshold, v};
}

// Stick directions are analogue buttons: each takes its side of the axis.
void FillStick(ControllerDirectionPad& pad, float x, float y) {
    pad.XAxis.Value = x;
    pad.YAxis.Value = y;
    // With x = -0.6, Right gets 0 and is up, while Left gets 0.6 and is pressed.
    pad.Right = Button(x);
    pad.Left = Button(-x);
    pad.Up = Button(y);
    pad.Down = Button(-y);
}

}  // namespace game_controller
}  // namespace

GameController::GameController(int64_t deviceId, std::string name)
    : deviceId_(deviceId), name_(std::move(name)), gamepad_(std::make_shared<ExtendedGamepad>()) {}

// Returns a copy of the list, so a caller can go through it while controllers connect or
// disconnect.
std::vector<std::shared_ptr<GameController>> GameController::Controllers() { return game_controller::List(); }

bool GameController::IsConnected() { return !game_controller::List().empty(); }

std::optional<ControllerElement> GameController::ElementFromName(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const game_controller::ElementName& n : game_controller::ElementNames) {
        if (lower == n.name) return n.element;
    }
    return std::nullopt;
}

// A range test that relies on the enum order: the four stick axes and then the two triggers must
// stay together at its end.
bool GameController::IsAxis(ControllerElement element) {
    return element >= ControllerElement::LeftX && element <= ControllerElement::RightTrigger;
}

std::shared_ptr<GameController> GameController::Connect(int64_t deviceId, std::string name) {
    // A known id keeps its object, values and first name; the new name is dropped.
    if (auto existing = Find(deviceId)) return existing;
    auto c = std::make_shared<GameController>(deviceId, std::move(name));
    c->gamepad_->Controller = c;
    game_controller::List().push_back(c);
    return c;
}

void GameController::Disconnect(int64_t deviceId) {
    auto& list = game_controller::List();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->deviceId_ == deviceId) {
            (*it)->attached_ = false;
            // Erasing invalidates the iterator, so the loop must end here. Ids are unique in the
            // list because Connect looks for them first.
            list.erase(it);
            return;
        }
    }
}

std::shared_ptr<GameController> GameController::Find(int64_t deviceId) {
    for (const auto& c : game_controller::List()) {
        if (c->deviceId_ == deviceId) return c;
    }
    return nullptr;
}

void GameController::SetButton(ControllerElement element, bool down) {
    if (element == ControllerElement::LeftX || element == ControllerElement::LeftY ||
        element == ControllerElement::RightX || element == ControllerElement::RightY)
        return;
    // Goes through SetAxis so that buttons share its pause handling. Triggers get this far too and
    // go to 1 or 0.
    SetAxis(element, down ? 1.0f : 0.0f);
}

void GameController::SetAxis(ControllerElement element, float value) {
    int index = static_cast<int>(element);
    // Keeps the index inside raw_, which is sized by RightTrigger as the last element.
    if (index < 0 || index > static_cast<int>(ControllerElement::RightTrigger)) return;
    const bool pauseControl = element == ControllerElement::Start || element == ControllerElement::Guide;
    // Read before the new value is stored, so a repeated down report does not call the pause
    // handler again.
    const bool wasDown = raw_[index] > 0.5f;
    raw_[index] =
        IsAxis(element) ? game_controller::Clamp1(value) : std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
    // The profile is rebuilt before the handler runs, so the handler reads the new state.
    Recompute();
    if (pauseControl && !wasDown && raw_[index] > 0.5f && ControllerPausedHandler) {
        // A copy: the handler may replace itself.
        PausedHandler handler = ControllerPausedHandler;
        handler(*this);
    }
}

void GameController::Recompute() {
    auto raw = [this](ControllerElement e) { return raw_[static_cast<int>(e)]; };
    // Digital controls snap to 0 or 1 at one half, the same limit SetAxis uses for the pause
    // press; triggers and stick directions use PressThreshold instead.
    auto digital = [&raw](ControllerElement e) {
        float v = raw(e) > 0.5f ? 1.0f : 0.0f;
        return ControllerButtonInput{v > 0.0f, v};
    };
    // Updated in place, so a profile pointer handed out earlier shows the new values.
    ExtendedGamepad& g = *gamepad_;
    g.ButtonA = digital(ControllerElement::A);
    g.ButtonB = digital(ControllerElement::B);
    g.ButtonX = digital(ControllerElement::X);
    g.ButtonY = digital(ControllerElement::Y);
    g.LeftShoulder = digital(ControllerElement::LeftShoulder);
    g.RightShoulder = digital(ControllerElement::RightShoulder);
    g.ButtonMenu = digital(ControllerElement::Start);
    g.ButtonOptions = digital(ControllerElement::Back);
    g.ButtonHome = digital(ControllerElement::Guide);
    g.LeftThumbstickButton = digital(ControllerElement::LeftStick);
    g.RightThumbstickButton = digital(ControllerElement::RightStick);
    g.LeftTrigger = game_controller::Button(raw(ControllerElement::LeftTrigger));
    g.RightTrigger = game_controller::Button(raw(ControllerElement::RightTrigger));

    // The axes use the raw values, not the snapped ones: a right value of 0.4 gives an axis of 0.4
    // while the Right button stays up. Opposite directions held together cancel to 0, though both
    // buttons read as pressed.
    float dx = raw(ControllerElement::DPadRight) - raw(ControllerElement::DPadLeft);
    float dy = raw(ControllerElement::DPadUp) - raw(ControllerElement::DPadDown);
    g.DPad.XAxis.Value = dx;
    g.DPad.YAxis.Value = dy;
    g.DPad.Up = digital(ControllerElement::DPadUp);
    g.DPad.Down = digital(ControllerElement::DPadDown);
    g.DPad.Left = digital(ControllerElement::DPadLeft);
    g.DPad.Right = digital(ControllerElement::DPadRight);

    // SDL's Y axes point down; the profile's point up.
    game_controller::FillStick(g.LeftThumbstick, raw(ControllerElement::LeftX), -raw(ControllerElement::LeftY));
    // A raw RightY of -0.8 becomes 0.8 here, so Up is pressed.
    game_controller::FillStick(g.RightThumbstick, raw(ControllerElement::RightX), -raw(ControllerElement::RightY));
}

void GameController::Reset() {
    // Marked before the list lets go of them, as other holders may keep these objects alive.
    for (const auto& c : game_controller::List()) c->attached_ = false;
    game_controller::List().clear();
}

}  // namespace fw
