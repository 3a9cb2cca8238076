// The lines of the later scripts: the arrivals the level load runs, the lookout, the hatch in the
// mine, the ending's scene and the player's idle thoughts. Each line begins with its speaker's label
// (ScriptTexts.h).
#pragma once

namespace game::text {

// --- script 442: Old Brann and Marrow at the hatch ---
inline constexpr const char* BrannAtHatchLines[] = {
    "Old Brann: Stand back. This hatch hasn't opened since my father's day.",
    "Marrow: And you want to open it now? After the quake?",
    "Old Brann: The quake is why. Listen... there's warm air coming up.",
    "Marrow: Warm. Down there.* That's not right.",
    "Old Brann: It's the fire. It went down, like the hermit said.",
    "Marrow: Then somebody has to follow it.",
    "Old Brann: Not all of us. One who can climb back.",
    "Old Brann: The planks are rotten, mind. Step where the nails are.",
    "Old Brann: That warm air is the old forge's, past the vent shaft.",
    "Old Brann: Its warden keeps the fire now. If it's alive, bring back a spark.",
    "Old Brann: Go on, then, down to the forge. Quick, before I change my mind.",
};

// --- script 666: the drop into the gate room ---
inline constexpr const char* GateRoomDropLine1 = "Captain Vell: Down you came, and straight into my hall.";
inline constexpr const char* GateRoomDropLine2 = "Kestrel: Careful... that's the gate's keeper.";
inline constexpr const char* GateRoomDropLine3 = "Kestrel: It mustn't shut the way behind me!";
inline constexpr const char* GateRoomDropLine4 = "Captain Vell: Nobody passes my gate. Nobody.";

// --- script 670: the alternate box at the workshop gate ---
inline constexpr const char* WorkshopGateLampsLine1 = "Lamplighter: Is that... the lamps? They're flickering!";
// With inline, the source files that include this header share one constant instead of each
// getting its own. The const protects the characters and constexpr also fixes the pointer.
inline constexpr const char* WorkshopGateLampsLine2 = "Wick: The power's coming back down the line.";
inline constexpr const char* WorkshopGateLampsLine3 = "Lamplighter: Then go, quickly! We'll hold the gate.";

// --- script 680: the player's remarks while waiting (a pick of 13; the last is built around a word) ---
inline constexpr const char* WaitingRemarksLines[] = {
    "Kestrel: Hurry up.",
    "Kestrel: I've counted every stone in this wall.",
    "Kestrel: Still alive? Good.",
    "Kestrel: Something's scratching in the dark.",
    "Kestrel: Don't look at me, I'm just standing here.",
    "Kestrel: My lamp's running low.",
    "Kestrel: Was that a footstep?",
    "Kestrel: We should've brought more rope.",
    "Kestrel: The walls are warm here.",
    "Kestrel: Left. Or right. I forget.",
    "Kestrel: Keep your eyes on the floor.",
    "Kestrel: I'm not waiting all night.",
};
// The thirteenth remark. The array above holds 12 whole lines at indexes 0 to 11, so with picks
// counted from 0 this pair is pick 12, and using 12 as an index there would read past the end. The
// trailing space is part of the text: joined around "your", the pieces read "Mind your step."
inline constexpr const char* WaitingRemarksLine13Before = "Kestrel: Off you go, then. Mind ";
// Carries no speaker label, because the Before piece already has it. The word must be a possessive
// such as "your" or "her"; a bare name would read "Mind Kestrel step."
inline constexpr const char* WaitingRemarksLine13After = " step.";

// --- scripts 691 and 692: at the heart of the fire ---
inline constexpr const char* FireHeartWakingLine1 = "Kestrel: It's waking. Get ready!";
// The array's size comes from its initialiser. A line put in the middle moves the index of those
// after it, and "Now!" at index 7 is the call to act, so new lines belong before it.
inline constexpr const char* FireHeartLines[] = {
    "Kestrel: There it is. The heart of the fire.",
    "Kestrel: It's been feeding on the lamps all along.",
    "Kestrel: Every light in the camp, drained down here.",
    "Kestrel: It's sleeping. Or pretending.",
    "Kestrel: If we break the shell, the light goes home.",
    "Kestrel: If we don't, the camp freezes.",
    "Kestrel: Keep to the edge. Then in.",
    "Kestrel: Now!",
};

// --- scripts 700 and 701: the Ember speaks ---
inline constexpr const char* EmberStirsLine1 = "The Ember: ...small thing... you carry my light...";
inline constexpr const char* EmberStirsLine2 = "The Ember: ...then carry it home.";
inline constexpr const char* EmberGiftLine1 = "The Ember: You came all this way for a little warmth.";
inline constexpr const char* EmberGiftLine2 = "The Ember: Take it. Give it to the lamps, one by one.";
inline constexpr const char* EmberGiftLine3 = "The Ember: And tell them who lit the way.";
// Before its light is carried home the stone is only a stone.
inline constexpr const char* EmberGiftCold = "Ember Stone: It is cold. Far below, something still keeps its warmth.";

// --- script 693: Elder Ash before the gathered camp (built around the variant words) ---
inline constexpr const char* ElderAshGatheringLine1Part1 = "Elder Ash: Look at ";
inline constexpr const char* ElderAshGatheringLine1Part2 = " lamp! It was ";
// Has a space at both ends because a word touches it on both sides. Part 4 ends the line, so it
// needs the leading space alone.
inline constexpr const char* ElderAshGatheringLine1Part3 = " who went down, and ";
inline constexpr const char* ElderAshGatheringLine1Part4 = " light that came back up.";
// Holds a second colon after "with me". The first colon is the one that ends the speaker's label;
// a split at the last would take "Elder Ash: Say it with me" for the speaker.
inline constexpr const char* ElderAshGatheringLine2Before = "Elder Ash: Say it with me: ";
// Starts with the comma and no space, so that it sits right against the word: "Say it with me:
// Kestrel, keeper of the ember!"
inline constexpr const char* ElderAshGatheringLine2After = ", keeper of the ember!";
inline constexpr const char* ElderAshGatheringLine3Before = "Elder Ash: Let the lamps burn for ";
inline constexpr const char* ElderAshGatheringLine3After = " tonight.";
inline constexpr const char* ElderAshGatheringLine4 = "Elder Ash: And every night after.";

// --- script 1002: the dawn, watched with Sera the lookout ---
inline constexpr const char* LookoutDark = "Old Brann: Nothing out there but dark, yet. Sera's waiting on the dawn.";
// Speaks of the road as already on the map, which is announced in LookoutLines at index 12. Shown
// before that, it would send the player after a mark that has not been mentioned yet.
inline constexpr const char* LookoutMarked = "Old Brann: The road's on your map. Follow the smoke.";
// Sixteen lines shared by three speakers, so the label has to be read from the line being shown
// and not once for the array. The order carries the scene: "Now the sun's up" at index 9 relies on
// the sunrise at index 3, and "Follow the smoke" at index 13 on the smoke first seen at index 9.
inline constexpr const char* LookoutLines[] = {
    "Old Brann: So this is where you keep watch. Sera, what can you see?",
    "Tally: Everything! The whole valley, all the way to the mountains.",
    "Tally: Look there, where the mist sits.",
    "Old Brann: The sun's coming up over the caves.",
    "Tally: It's beautiful. I'd forgotten what morning looked like.",
    "Lookout Sera: ...morning...",
    "Lookout Sera: Did you hear that?",
    "Lookout Sera: It came from the old road.",
    "Lookout Sera: Someone's been lighting fires along it.",
    "Lookout Sera: There. Now the sun's up, you can see the smoke.",
    "Tally: The old road leads to the far camp.",
    "Old Brann: Then that's where we go next.",
    "Tally: I'll mark the road on your map.",
    "Tally: There. Follow the smoke.",
    "Old Brann: Rest first. The road is long.",
    "Tally: And mind the tunnels on the way this time!",
};
// --- script 1018: Tally in the detour on the morning after the mountain shook, before the dawn's talk
// and after it ---
inline constexpr const char* TallyAtDawnWaiting =
    "Tally: Brann's kept watch here with Sera all night. Ask him what she can see.";
// The later of Tally's two lines; the earlier one sends the player to ask Brann. It makes the same
// claim as LookoutMarked, that the road is on the map, so the two should switch over on the same
// condition.
inline constexpr const char* TallyAtDawnRoadMarked = "Tally: The road's on your map. Mind the tunnels on the way!";

// --- script 1014: a far voice over the collapse ---
inline constexpr const char* FarVoiceCollapseLine1 = "Far Voice: Hold on! We're coming!";
inline constexpr const char* FarVoiceCollapseLine2 = "Far Voice: ...no... the bridge...";

// --- script 3000: the player's idle thoughts (a pick of 12; pick 1 has two lines, 10 and 11 none) ---
inline constexpr const char* IdleThoughtsPick0 = "Kestrel: Quiet down here.";
// Pick 1 is kept out of the array below because one entry there stands for one pick. Its second
// line would otherwise take the index of the next pick and shift the rest.
inline constexpr const char* IdleThoughtsPick1Line1 = "Kestrel: I wonder what Brann is cooking.";
inline constexpr const char* IdleThoughtsPick1Line2 = "Kestrel: ...probably soup again.";
// Pick n sits at index n - 2: pick 2 is "My feet hurt." at index 0 and pick 9 is "Right. Onward."
// at index 7. Picks 10 and 11 would give 8 and 9, past the end, and picks 0 and 1 would go below
// zero, so those four must be handled before the array is indexed.
inline constexpr const char* IdleThoughtsPicks2To9[] = {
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

namespace game::text {

// ===== The story's middle: scripts run by characters, triggers and the level script =====

// --- 132: Foreman Hask at the dig (story 2), his crew otherwise ---
inline constexpr const char* HaskAtDigStory2[] = {
    "Foreman Hask: You there! You're the one the hermit sent?",
    "Foreman Hask: The dig caved in right after the quake.",
    "Foreman Hask: Marrow went ahead. Find her below the east shaft.",
    "Lamplighter: Hask, the lamps down here are failing too.",
    "Lamplighter: Take this lantern oil, it's the last we have.",
    "Lamplighter: There. Now you'll see where you step.",
};
// One string where story 2 has an array of six, so the two cannot go through the same loop
// unchanged. The label names the crew and not the foreman, since the line explains that he is
// busy.
inline constexpr const char* HaskAtDigOther = "Hask's Crew: The foreman's busy. Try not to fall in anything.";

// --- 60: the player and Dorran at the bridge ---
inline constexpr const char* DorranAtBridgeLines[] = {
    "Kestrel: Wait. Let me do the talking.",
    "Kestrel: Dorran! We need to cross.",
    "Dorran: Bridge is closed. Orders.",
    "Kestrel: Whose orders? The foreman's gone below.",
    "Kestrel: Mark the crossing on the map. We're going over.",
};

// --- 138: Pip, the camp's youngest (by story) ---
inline constexpr const char* PipByStoryStory1Line1 = "Wick: Pip, stop climbing on the crates.";
inline constexpr const char* PipByStoryStory1Line2Before = "Wick: And put down ";
inline constexpr const char* PipByStoryStory1Line2After = " lamp, it's not a toy!";
inline constexpr const char* PipByStoryStory1Line3 = "Wick: Honestly. Children.";
inline constexpr const char* PipByStoryStory1Line4Before = "Pip: Take me with ";
inline constexpr const char* PipByStoryStory1Line4After = "! Please?";
inline constexpr const char* PipByStoryStory1Line5 = "Wick: Absolutely not.";
inline constexpr const char* PipByStoryStory1Line6 = "Pip: Fine. I'll count the lamps instead.";
// One line in two rows: the newline starts no new speech, so the second row has no label. The
// colon after "And you" does not mark a speaker either.
inline constexpr const char* PipByStoryStory1Line7 =
    "Wick: Good. Count them twice.*\nAnd you: the hermit wants you, up the hollow's steps.";
inline constexpr const char* PipByStoryStory2Line1 = "Pip: The hermit sent you on? To Foreman Hask's room?";
inline constexpr const char* PipByStoryStory2Line2 = "Pip: I'm staying here. Someone has to guard the crates.";
// The gap is a form of address after a comma, so a name fits and a pronoun such as "her" does not:
// "Say hello to the foreman for me, Kestrel!"
inline constexpr const char* PipByStoryStory2Line3Before = "Pip: Say hello to the foreman for me, ";
inline constexpr const char* PipByStoryStory2Line3After = "!";
// Stories 6, 7 and 8 can be arrays because their lines are whole. Story 2 is held in single
// constants, as its third line is split around a word.
inline constexpr const char* PipByStoryStory6[] = {"Pip: Did you clear the warden hall yet?", "Pip: I found a beetle."};
inline constexpr const char* PipByStoryStory7[] = {"Pip: Dorran never lets me in the workshop.",
                                                   "Pip: I could fix things. Probably."};
inline constexpr const char* PipByStoryStory8[] = {"Pip: A capsule! Can I ride it too?", "Pip: ...Wick says no."};
// For stories with no text of their own in this group, such as 3, 4 and 5. It mentions no place or
// task, so it does not go out of date as the story moves on.
inline constexpr const char* PipByStoryOther = "Pip: I'm guarding the crates. It's very important.";

// --- 171: a child of the camp, hiding ---
inline constexpr const char* PipHidingLines[] = {"Little Fen: Shh! We're hiding.",
                                                 "Little Fen: From who? ...From you, now."};

// --- 208: Old Mother Rue by her pot ---
inline constexpr const char* MotherRueLines[] = {
    "Old Mother Rue: Sit down, child, before you fall down.",
    "Kestrel: I can't stay long.",
    "Old Mother Rue: Nobody ever can. Eat first.",
    "Old Mother Rue: When I was a girl the lamps never went out.",
    "Old Mother Rue: We sang to them. Did you know that?",
    "Old Mother Rue: A lamp that's sung to burns longer.",
    "Old Mother Rue: Now nobody sings, and look at us.",
    "Kestrel: I'll bring the light back. I promise.",
    "Kestrel: ...and maybe I'll sing to it.",
    "Kestrel: Thank you for the soup.",
};

// --- 220: Foreman Hask by the capsule ---
inline constexpr const char* HaskByCapsuleLine1Before = "Foreman Hask: ";
// Opens with a comma because the word comes straight after the label: with "Kestrel" the line
// reads "Foreman Hask: Kestrel, you made it across! Steady now." An empty word would leave the
// comma standing alone.
inline constexpr const char* HaskByCapsuleLine1After = ", you made it across! Steady now.";
inline constexpr const char* HaskByCapsuleLines[] = {
    "Foreman Hask: That capsule was built to carry ore, not people.",
    "Foreman Hask: Still, it set you down in one piece.",
    "Foreman Hask: Wick sent word down the wires while you flew.",
    "Foreman Hask: He wants you back up in his watchtower.",
    "Foreman Hask: Over the crossing, through the detour,*\nto the hermit's room: his door is up its ladder.",
    "Foreman Hask: Mind the wires on the way.",
};
inline constexpr const char* HaskByCapsuleLine8Before = "Foreman Hask: Good luck, ";
// Only the full stop, kept apart because the word goes in front of it: "Good luck, Kestrel."
inline constexpr const char* HaskByCapsuleLine8After = ".";
// Names the place to be marked. The watchtower also appears at index 3 of HaskByCapsuleLines, so a
// new destination means changing both, along with the directions at index 4.
inline constexpr const char* HaskByCapsuleLine9 = "Foreman Hask: I'll mark the watchtower on your map.";

// --- 222: the twins ---
inline constexpr const char* TwinsQuarrelLines[] = {
    "Twin Lark: She took my marble!",
    "Twin Wren: Did not. It rolled.",
    "Twin Lark: It rolled into your pocket!",
    "Twin Wren: ...It's a very round pocket.",
};

// --- 53, 57: one moment each ---
inline constexpr const char* GroaningRockLine = "Miner: Ssh. Listen. The rock's groaning.";
inline constexpr const char* PassingStrangerLines[] = {
    "Stranger: Don't mind me.",
    "Stranger: I'm only passing through.",
    "Stranger: Same as everyone, in the end.",
};

// --- 620, 621: the Whistler (a whistle first) ---
inline constexpr const char* WhistlerCallLine = "Whistler: Heard that? That's how you call the lift.";
inline constexpr const char* WhistlerRhythmLines[] = {"Whistler: Two short, one long.",
                                                      "Whistler: Or was it one short?"};

// --- 830: a villager on the road (by story) ---
inline constexpr const char* OnTheRoadStory6 = "Villager: The capsule's stuck on this side. Of course it is.";
// This group has lines for stories 6, 8 and 9, with none for story 7 and no fallback. A choice by
// story therefore needs a branch for the case where there is nothing to say.
inline constexpr const char* OnTheRoadStory8 = "Villager: Dorran let you over? Then the capsule flies today.";
inline constexpr const char* OnTheRoadStory9 = "Villager: It's moving! Get in!";

// --- 22: Old Brann at the lift (by story) ---
inline constexpr const char* BrannAtLiftStory8[] = {"Old Brann: You found the crossing! The capsule's ready.",
                                                    "Old Brann: Step in, and it'll carry you over the chasm.",
                                                    "Old Brann: Hask will meet you where it lands."};
// Stories 6 and 9 are single strings, while 7 and 8 are arrays of two and three lines. A
// range-based for over this constant would not compile, so the two shapes need separate handling.
inline constexpr const char* BrannAtLiftStory9 = "Old Brann: In you get. Over you go.";
// Stands after stories 8 and 9, so go by the number in the name and not by position. In story
// order the lines build up: the crossing is needed in 6, Dorran is named as its keeper in 7, it is
// found in 8 and the capsule is boarded in 9.
inline constexpr const char* BrannAtLiftStory6 = "Old Brann: The capsule's sound. Now we need the crossing.";
inline constexpr const char* BrannAtLiftStory7[] = {"Old Brann: Dorran keeps the crossing. He's by the twins.",
                                                    "Old Brann: Ask him, then meet me at the launch pad."};

// --- 209-213: the beacons (a chime at the checkpoint first) ---
inline constexpr const char* CheckpointBeaconLines[] = {"Beacon: ...signal... the camp is safe...",
                                                        "Beacon: ...rest here..."};
// The beacons' lines open and close with three dots, like a signal caught part way through; a new
// one should do the same to match.
inline constexpr const char* BeaconPathBelowLine = "Beacon: ...the path below is open...";
inline constexpr const char* BeaconWarmAirLine = "Beacon: ...warm air rising...";
inline constexpr const char* BeaconFarCampLine = "Beacon: ...the far camp calls...";
inline constexpr const char* BeaconEmberStirsLine = "Beacon: ...the ember stirs...";
inline constexpr const char* BeaconLightBelowLines[] = {"Beacon: ...a light below...", "Beacon: ...follow it home..."};

// --- 225: the hermit, by story ---
inline constexpr const char* HermitByStoryStory2 = "Hermit Oda: Well? The tunnels won't walk themselves.";
// The one array among the hermit's lines; the others are single strings. It says "something"
// without naming Wick's gift, so the text stays true if the gift changes.
inline constexpr const char* HermitByStoryStory4[] = {"Hermit Oda: Wick gave you something, I see.",
                                                      "Hermit Oda: Good. You'll need it."};
inline constexpr const char* HermitByStoryStory5 = "Hermit Oda: Down, child. Always down.";
inline constexpr const char* HermitByStoryStory6 = "Hermit Oda: The lift? Brann built it. Blame Brann.";
inline constexpr const char* HermitByStoryStory7 = "Hermit Oda: The crank sits where the water drips.";
// Serves two stories, so the choice must send both 8 and 9 here. If 9 were left out it would drop
// to HermitByStoryOther and lose the hint to ride down.
inline constexpr const char* HermitByStoryStory8Or9 = "Hermit Oda: Ride it down. I'll keep my fire lit.";
// Left for stories with no line above, such as 1 and 3. It gives no directions, so it cannot
// mislead at either point.
inline constexpr const char* HermitByStoryOther = "Hermit Oda: Sit, if you like. I don't mind the company.";

// --- 1016: the rider, from the back of the mount ---
inline constexpr const char* RiderOnMountLine = "Rider: Faster! Faster!";

// --- 1009: Tinker Jo at the workbench ---
inline constexpr const char* WickWorkbenchStory6 = "Tinker Jo: Everyone, shift over! Make room by the bench!";
inline constexpr const char* WickWorkbenchOther = "Tinker Jo: Mind the bench, I've just oiled it.";

// ===== Part B of the table =====
inline constexpr const char* SootOnNoseLine =
    "Wick: Soot on your nose. ...There. Now the swarm hall:*\ndown the Mossy Steps' ladder to the Lower Caverns.";
// The second entry has a colon of its own after "Rule one". Cut at the last colon, the label would
// swallow those two words.
inline constexpr const char* DeepMineRulesLines[] = {"Miner: First time in the deep mine?",
                                                     "Miner: Rule one: never lick the glowing rocks."};
inline constexpr const char* LampNamesLines[] = {"Chandler: Every lamp in this hall has a name.",
                                                 "Chandler: That one's Bertha. She flickers when she's sad."};
inline constexpr const char* ShaftWindLines[] = {"Beacon: ...wind rising in the shaft...",
                                                 "Beacon: ...keep your flame covered..."};
inline constexpr const char* GuideStoneLessonLine1Before = "Guide Stone: Welcome, ";
inline constexpr const char* GuideStoneLessonLine1After = ". Listen and learn.";
// The pad's lesson describes the controls by place, such as "the lower button", so its lines are
// whole. The keyboard's lesson puts key names into its lines and is kept in pieces below.
inline constexpr const char* GuideStoneLessonPad[] = {
    "Guide Stone: Slide the stick to walk.",
    "Guide Stone: Tap the lower button to jump.",
    "Guide Stone: Tap it again in the air to jump higher.",
    "Guide Stone: The other buttons fire and throw.",
};
// The two lessons close differently: this line takes a word, while GuideStoneLessonKeyLast takes
// none. Swapping one constant for the other is not enough.
inline constexpr const char* GuideStoneLessonPadLastBefore = "Guide Stone: Go on, ";
inline constexpr const char* GuideStoneLessonPadLastAfter = ". The dark won't wait.";
// Pairs by index with GuideStoneLessonKeyAfter, the key's name going between: index 0 with "Space"
// reads "Press Space to jump." The repeated "Press " keeps the indexes level. Without it, "Hold "
// would move to index 1 and join " again in the air to jump higher.", and the last ending would
// have no partner.
inline constexpr const char* GuideStoneLessonKeyBefore[] = {"Guide Stone: Press ", "Guide Stone: Press ",
                                                            "Guide Stone: Hold "};
// Nothing here ties this array's length to that of GuideStoneLessonKeyBefore, so an entry added to
// one needs its partner at the same index in the other.
inline constexpr const char* GuideStoneLessonKeyAfter[] = {" to jump.", " again in the air to jump higher.",
                                                           " to rise off a ledge."};
inline constexpr const char* GuideStoneLessonKeyLast = "Guide Stone: The rest you'll learn by falling.";
// Walking takes two keys, so it does not fit the one-key pairs above and has three pieces of its
// own: with "Left" and "Right" they read "Walk with Left and Right."
inline constexpr const char* GuideStoneLessonKeyWalkBefore = "Guide Stone: Walk with ";
inline constexpr const char* GuideStoneLessonKeyWalkAnd = " and ";
inline constexpr const char* GuideStoneLessonKeyWalkAfter = ".";
inline constexpr const char* PathDividesLines[] = {"Guide Stone: Here the path divides.",
                                                   "Guide Stone: Both ways go down. One comes back up."};
inline constexpr const char* GunsmithWithGun = "Gunsmith Ode: Treat that gun kindly and it'll treat you kindly.";
// Four lines in place of the single one for a player with a gun. The third gives a direction,
// "past the grotto", which has to stay in step with where the armory lies.
inline constexpr const char* GunsmithNoGun[] = {
    "Gunsmith Ode: No gun? Down there? Are you mad?",
    "Gunsmith Ode: I'd give you one, but my last went with the foreman.",
    "Gunsmith Ode: Find the armory past the grotto.",
    "Gunsmith Ode: Tell them Ode sent you. They'll ignore that, but tell them.",
};
inline constexpr const char* TunnelRumbleLines[] = {
    "Miner: Hear that rumble? Something's coming down the tunnel.",
    "Miner: Run! Now!",
    "Kestrel: Keep going, don't look back!",
    "Kestrel: ...okay, look back a little.",
    "Kestrel: It's gone. For now.",
};
// Two entries share the first row, so count the entries and not the rows: there are three. The
// last one holds a newline and shows as two rows under one label.
inline constexpr const char* BrannWelcomeBackLines[] = {
    "Old Brann: Ho there! Back from the depths!", "Old Brann: The camp's been buzzing about you.",
    "Old Brann: Rest a while, then meet me in the detour.*\nBack up the old mine and out through the holding cells."};
// The last line promises a mark on the machine room, and index 2 gives the way there, "up from the
// vent shaft". If the target moves, both lines have to change.
inline constexpr const char* SecondGateLines[] = {
    "Old Brann: While you were at the forge, the sentinel gate woke.",
    "Old Brann: Old mechanism. Older than the camp.",
    "Old Brann: It stands past the machine room, up from the vent shaft.",
    "Old Brann: Wick's gone to the turret yard, off the warden hall.",
    "Old Brann: His old turret's been firing at shadows. Mind it.",
    "Old Brann: Go on through to the gate.",
    "Old Brann: I'll mark the machine room on your map.",
};
inline constexpr const char* GlowWormLines[] = {"Little Rook: Look, a glow-worm!", "Pip: No, that one's mine."};
inline constexpr const char* ClosingWallsLines[] = {"Kestrel: The walls are closing in.", "Kestrel: Go, go, go!",
                                                    "Kestrel: Faster!", "Kestrel: Down the chains, quick!"};
inline constexpr const char* BrannStayCloseLine = "Old Brann: Stay close.";
inline constexpr const char* TallyWaitForUsLine = "Tally: Wait for us!";
// The pad and keyboard forms of one hint. Neither names the actual button or key, so unlike the
// lesson above nothing has to be filled in, and the wording holds whichever key opens the map.
inline constexpr const char* MapHintPad = "Guide Stone: Tap the map button to see where you've been.";
inline constexpr const char* MapHintKeys = "Guide Stone: Press the map key to see where you've been.";
inline constexpr const char* ShaftNoiseLines[] = {"Miner: What was that noise?", "Miner: Something's under the floor!"};
inline constexpr const char* FindTheSwitchLine = "Miner: Keep it busy, I'll find the switch!";
// Kestrel has indexes 0 to 3 and speaks of "something" and "big one". The name Crusher first
// appears as the label at index 4, so an earlier title with that name would give the guard away.
inline constexpr const char* VaultWardenLines[] = {
    "Kestrel: Something's guarding the gatehouse.",
    "Kestrel: Up in the ceiling. Big one.",
    "Kestrel: I'll have to get past it.",
    "Kestrel: Here goes.",
    "Crusher: Who disturbs the gatehouse?",
    "Crusher: Leave, small ones.",
    "Crusher: Leave, or be crushed.",
};
// Read across each row, then down. Kestrel's "Don't listen to it." is index 3 and falls between
// the two lines of the Forge Warden, at 2 and 4.
inline constexpr const char* HollowThroneLines[] = {"Kestrel: There's the forge.", "Kestrel: And something over it.",
                                                    "Forge Warden: At last, a visitor.", "Kestrel: Don't listen to it.",
                                                    "Forge Warden: Come closer."};
// Laid out three to a row and read across: index 3 asks "Can you free it?", index 4 warns and
// index 5 reports the gate free. Read down the columns, the question would come before the cause
// at index 2 is known.
inline constexpr const char* JammedGateLines[] = {
    "Wick: The gate's jammed!", "Lamplighter: Let me look.", "Lamplighter: It's the lamp cord, tangled in the gears.",
    "Wick: Can you free it?",   "Wick: Carefully!",          "Lamplighter: There. Go on through.",
};
inline constexpr const char* RopeDropLines[] = {"Old Brann: The drop is steep here.", "Tally: I see a way down!",
                                                "Old Brann: Careful, the rope's old.", "Tally: It'll hold. Probably.",
                                                "Tally: I'll go first. Watch where I step."};
inline constexpr const char* HiveQueenLines[] = {"Hive Queen: Little warm thing.", "Hive Queen: My children are cold.",
                                                 "Hive Queen: Give us your light!"};
inline constexpr const char* NotPeopleLines[] = {"Kestrel: They're not moving.", "Kestrel: Are they asleep?",
                                                 "Kestrel: Wait... they're not people!", "Kestrel: Run!"};
// The padding between entries is layout and not part of the text. Index 4 is Kestrel's aside
// between Captain Vell's lines at 3 and 5, so the speaker changes there and straight back.
inline constexpr const char* GateKeeperParleyLines[] = {
    "Kestrel: Look, the gate.",    "Kestrel: And the keeper.",    "Kestrel: Let me try reasoning with it.",
    "Captain Vell: Reason? Here?", "Kestrel: ...That went well.", "Captain Vell: Leave now, or stay forever.",
    "Captain Vell: Your choice.",
};

// ===== Part C of the table =====
inline constexpr const char* NearlyThereLines[] = {
    "Marrow: We made it. All of us.",
    "Marrow: I didn't think we would.",
    "Marrow: The lamps are brighter here.",
    "Marrow: Do you feel it? The warmth.",
    "Marrow: We're close.",
    "Marrow: Let's finish this.",
};
inline constexpr const char* SmithKellBladeLines[] = {
    "Smith Kell: So you're the one.",
    nullptr,
    "Old Brann: Kell can mend it, if anyone can.",
    "Tally: Can you really?",
    "Old Brann: Kell mended my knee once.",
    "Old Brann: Mostly.",
    "Old Brann: Show us the blade, Kell.",
    "Smith Kell: Here. Lighter than it looks.",
    nullptr,
};
// Fills index 1 of the array. The word is a possessive: with "her" it reads "Kell, this is who
// brought back her spark."
inline constexpr const char* SmithKellBladeLine2Before = "Old Brann: Kell, this is who brought back ";
inline constexpr const char* SmithKellBladeLine2After = " spark.";
// Fills index 8. The word is the name of a control: with "X" the line reads "Press X to swing it.
// Go on, try." It invites the player to act, so it belongs at the end.
inline constexpr const char* SmithKellBladeLine9Before = "Smith Kell: Press ";
inline constexpr const char* SmithKellBladeLine9After = " to swing it. Go on, try.";
inline constexpr const char* MawHungryLines[] = {"The Maw: Hungry...", "The Maw: So hungry...",
                                                 "The Maw: You smell of light!"};
inline constexpr const char* TallyFeelsTheQuakeLine = "Tally: Did you feel that? The whole mountain shook!";
inline constexpr const char* RoadClearLines[] = {"Marrow: That's the last of them.", "Marrow: The road is clear.",
                                                 "Marrow: I'll go back and tell the camp.", "Marrow: You go on.",
                                                 "Marrow: You always do."};
inline constexpr const char* TwinsFightLines[] = {"The Twins: Two of us.", "The Twins: One of you.",
                                                  "The Twins: Hardly fair. For you."};
// Indexes 1 and 2 promise that the path is kept and that a fall leads back here, so these lines
// suit a stone where the player's place is really recorded.
inline constexpr const char* GuideStoneRestLines[] = {
    "Guide Stone: Rest here.", "Guide Stone: Your path is kept.",   "Guide Stone: If you fall, you rise here.",
    "Guide Stone: Go well.",   "Guide Stone: The stone remembers.",
};
// The lift hall is named at index 0, placed at index 5 and promised a mark at index 10, so the
// three must agree. Index 9, "Last spring.", echoes the end of index 8 and loses its point if a
// line is put between them.
inline constexpr const char* SmokeSignalLines[] = {
    "Lookout Sera: Smoke, up past the lift hall!",
    "Lookout Sera: It's the core. Its guardian is burning the Ember's light.",
    "Tally: The core? Up the lifts?",
    "Lookout Sera: Up the lifts. The guardian waits at the top.",
    "Old Brann: Then we stop it.",
    "Lookout Sera: The lift hall's off the machine room.",
    "Tally: Those lifts haven't run in years.",
    "Tally: If they still run at all.",
    "Lookout Sera: They run. I rode one last spring.",
    "Old Brann: Last spring.",
    "Tally: I'll mark the lift hall on your map.",
    "Old Brann: Go on up to the core. We'll follow.",
};
inline constexpr const char* MindThePuddleLine = "Kestrel: Careful. Mind the puddle.";
inline constexpr const char* RiderTauntLines[] = {"Rider: You won't stop the ride.", "Rider: Hold on, if you can!"};
inline constexpr const char* FisherLines[] = {"Fisher: Nothing's biting.", "Fisher: The river's too warm.",
                                              "Fisher: I caught a boot. Nice boot."};
// The Fisher joins in at indexes 1 and 4, so one array serves two characters and the label has to
// come from the line.
inline constexpr const char* FerrymanFirst[] = {
    "Ferryman: Going across?",
    "Fisher: He always asks.",
    "Ferryman: And they always say yes.",
    "Ferryman: Step on, then.",
    "Fisher: Mind the hole in the middle.",
};
// The greeting "Across again?" supposes an earlier crossing. This set has three entries and
// FerrymanFirst five, so an index kept from the first set, such as 4, would run past the end here.
inline constexpr const char* FerrymanLater[] = {"Ferryman: Across again?", "Ferryman: Mind the hole.",
                                                "Ferryman: River's calm today."};
inline constexpr const char* BakerLines[] = {"Baker: Fresh bread! Well. Bread.", "Baker: Oven's cold again.",
                                             "Baker: Bring me a spark and I'll bake you a pie."};
// Seven entries, two to a row and read across. Index 5 quotes its words in single quotes, which
// need no escape inside a C++ string literal, and index 6 comments on that quotation, so the two
// stay together.
inline constexpr const char* ArchivistLines[] = {
    "Archivist: Ah, a visitor to the archive!",   "Archivist: These shelves hold the camp's history.",
    "Archivist: Every quake, every winter.",      "Archivist: Every lamp lit, and every lamp lost.",
    "Archivist: I'll write you in, if you like.", "Archivist: What shall I say? 'Went down. Came back.'",
    "Archivist: That's the best kind of entry.",
};
// These five sayings do not refer to one another, so they can be reordered without harm to the
// sense. The lines of GuideStoneRestLines form one speech and cannot.
inline constexpr const char* GuideStoneSayingsLines[] = {
    "Guide Stone: The deep roads remember every step.",
    "Guide Stone: Light travels farther than you think.",
    "Guide Stone: Not all who fall are lost.",
    "Guide Stone: The ember sleeps below.",
    "Guide Stone: Rest is also a road.",
};
inline constexpr const char* OldSailorLines[] = {
    "Old Sailor: The sea? Never seen it.", "Old Sailor: I just like the hat.", "Old Sailor: Arr. That's all I know.",
    "Old Sailor: Boats are just floating houses."};
inline constexpr const char* DoorkeeperLine = "Doorkeeper: Three knocks. That's the rule. Come in.";
inline constexpr const char* EchoLines[] = {"Echo: ...hello...", "Echo: ...is someone there...", "Echo: ...go back..."};
// A single string for visits without a text of their own. "Still here?" supposes the player has
// been in before, so it does not suit a first visit.
inline constexpr const char* WorkshopVisitsOther = "Wick: Still here? Fine, grab a broom.";

}  // namespace game::text
