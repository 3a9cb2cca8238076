// The lines of the later scripts: the arrivals the level load runs, the lookout, the hatch in the
// mine, the ending's scene and the player's idle thoughts. Each line begins with its speaker's label
// (ScriptTexts.h).
#pragma once

namespace game::text {

// --- script 442: Old Brann and Marrow at the hatch ---
inline constexpr const char* Script442Lines[] = {
    "Old Brann: Stand back. This hatch hasn't opened since my father's day.",
    "Marrow: And you want to open it now? After the quake?",
    "Old Brann: The quake is why. Listen... there's warm air coming up.",
    "Marrow: Warm. Down there.* That's not right.",
    "Old Brann: It's the fire. It went down, like the hermit said.",
    "Marrow: Then somebody has to follow it.",
    "Old Brann: Not all of us. One who can climb back.",
    "Old Brann: The planks are rotten, mind. Step where the nails are.",
    "Old Brann: I'll keep the lamp here so you can find the way up.",
    "Old Brann: If the fire's alive, bring back a spark of it.",
    "Old Brann: Go on, then. Quick, before I change my mind.",
};

// --- script 666: the drop into the gate room ---
inline constexpr const char* Script666Line1 = "Captain Vell: Down you came, and straight into my hall.";
inline constexpr const char* Script666Line2 = "Tally: Careful! That's the gate's keeper!";
inline constexpr const char* Script666Line3 = "Old Brann: Don't let it shut the way behind you!";
inline constexpr const char* Script666Line4 = "Captain Vell: Nobody passes my gate. Nobody.";

// --- script 670: the alternate box at the workshop gate ---
inline constexpr const char* Script670Line1 = "Lamplighter: Is that... the lamps? They're flickering!";
inline constexpr const char* Script670Line2 = "Wick: The power's coming back down the line.";
inline constexpr const char* Script670Line3 = "Lamplighter: Then go, quickly! We'll hold the gate.";

// --- script 680: Marrow's remarks while waiting (a pick of 13; the last is built around a word) ---
inline constexpr const char* Script680Lines[] = {
    "Marrow: Hurry up.",
    "Marrow: I've counted every stone in this wall.",
    "Marrow: Still alive? Good.",
    "Marrow: Something's scratching in the dark.",
    "Marrow: Don't look at me, I'm just standing here.",
    "Marrow: My lamp's running low.",
    "Marrow: Was that a footstep?",
    "Marrow: We should've brought more rope.",
    "Marrow: The walls are warm here.",
    "Marrow: Left. Or right. I forget.",
    "Marrow: Keep your eyes on the floor.",
    "Marrow: I'm not waiting all night.",
};
inline constexpr const char* Script680Line13Before = "Marrow: Off you go, then. Mind ";
inline constexpr const char* Script680Line13After = " step.";

// --- scripts 691 and 692: at the heart of the fire ---
inline constexpr const char* Script691Line1 = "Marrow: It's waking. Get ready!";
inline constexpr const char* Script692Lines[] = {
    "Marrow: There it is. The heart of the fire.",         "Marrow: It's been feeding on the lamps all along.",
    "Marrow: Every light in the camp, drained down here.", "Marrow: It's sleeping. Or pretending.",
    "Marrow: If we break the shell, the light goes home.", "Marrow: If we don't, the camp freezes.",
    "Marrow: I'll keep to the edge. You go in.",           "Marrow: Now!",
};

// --- scripts 700 and 701: the Ember speaks ---
inline constexpr const char* Script700Line1 = "The Ember: ...small thing... you carry my light...";
inline constexpr const char* Script700Line2 = "The Ember: ...then carry it home.";
inline constexpr const char* Script701Line1 = "The Ember: You came all this way for a little warmth.";
inline constexpr const char* Script701Line2 = "The Ember: Take it. Give it to the lamps, one by one.";
inline constexpr const char* Script701Line3 = "The Ember: And tell them who lit the way.";

// --- script 693: Elder Ash before the gathered camp (built around the variant words) ---
inline constexpr const char* Script693Line1Part1 = "Elder Ash: Look at ";
inline constexpr const char* Script693Line1Part2 = " lamp! It was ";
inline constexpr const char* Script693Line1Part3 = " who went down, and ";
inline constexpr const char* Script693Line1Part4 = " light that came back up.";
inline constexpr const char* Script693Line2Before = "Elder Ash: Say it with me: ";
inline constexpr const char* Script693Line2After = ", keeper of the ember!";
inline constexpr const char* Script693Line3Before = "Elder Ash: Let the lamps burn for ";
inline constexpr const char* Script693Line3After = " tonight.";
inline constexpr const char* Script693Line4 = "Elder Ash: And every night after.";

// --- script 1002: the lookout ---
inline constexpr const char* Script1002Lines[] = {
    "Old Brann: So this is the lookout. Sera, what can you see?",
    "Tally: Everything! The whole valley, all the way to the mountains.",
    "Tally: Look there, where the mist sits.",
    "Old Brann: The sun's coming up over the caves.",
    "Tally: It's beautiful. I'd forgotten what morning looked like.",
    "Voice: ...morning...",
    "Lookout Sera: Did you hear that?",
    "Lookout Sera: It came from the old road.",
    "Lookout Sera: Someone's been lighting fires along it.",
    "Lookout Sera: There. Now the sun's up, you can see the smoke.",
    "Tally: The old road leads to the far camp.",
    "Old Brann: Then that's where we go next.",
    "Tally: I'll mark the road on your map.",
    "Tally: There. Follow the smoke.",
    "Old Brann: Rest first. The road is long.",
    "Tally: And take the stairs down carefully this time!",
};

// --- script 1014: a far voice over the collapse ---
inline constexpr const char* Script1014Line1 = "Far Voice: Hold on! We're coming!";
inline constexpr const char* Script1014Line2 = "Far Voice: ...no... the bridge...";

// --- script 3000: the player's idle thoughts (a pick of 12; pick 1 has two lines, 10 and 11 none) ---
inline constexpr const char* Script3000Pick0 = "Kestrel: Quiet down here.";
inline constexpr const char* Script3000Pick1Line1 = "Kestrel: I wonder what Brann is cooking.";
inline constexpr const char* Script3000Pick1Line2 = "Kestrel: ...probably soup again.";
inline constexpr const char* Script3000Picks2To9[] = {
    "Kestrel: My feet hurt.",
    "Kestrel: Which way was it again?",
    "Kestrel: I should keep moving.",
    "Kestrel: Hm. Smells like smoke.",
    "Kestrel: The lamps won't light themselves.",
    "Kestrel: Was that the wind?",
    "Kestrel: Just a short rest.",
    "Kestrel: Right. Onward.",
};

}  // namespace game::text
