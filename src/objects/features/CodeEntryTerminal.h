// A small terminal with a code keypad: the action (on the contact pass after the vertical move) opens
// the HUD's keypad, on which the player types up to eight characters from twelve keys and submits
// them. Submitting plays a cue; the code opens nothing.
#pragma once

#include <string>

#include "objects/LevelObject.h"

namespace game {

class CodeEntryTerminal : public LevelObject {
public:
    static constexpr int DeleteKey = 10;
    static constexpr int SymbolKey = 11;
    static constexpr int SubmitKey = 12;
    static constexpr int KeyCount = 12;
    static constexpr int KeysPerRow = 3;

    explicit CodeEntryTerminal(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The keypad's keys, while its keypad is open.
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    bool RunsDuringCodeEntry() const override { return Active; }

    // The typed code is handed in; only the cue answers.
    void Submit(const std::string& code);

    bool Active = false;  // its keypad is the HUD's open code entry

private:
    bool justOpened_ = false;  // the press that opened the keypad types nothing
    void Confirm();
    void Back();
    void CloseKeypad(bool submit);
    void MoveCursor();
};

}  // namespace game
