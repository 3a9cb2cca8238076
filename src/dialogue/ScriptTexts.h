// The dialogue scripts' words: the speakers' labels (each line begins with its speaker's label), the
// variant words, and the lines of every script, named by script id and line.
#pragma once

namespace game::text {

// --- speakers ---
inline constexpr const char* SpeakerPlayer = "Kestrel: ";
inline constexpr const char* Speaker1 = "Beacon: ";
inline constexpr const char* Speaker2 = "Old Brann: ";
inline constexpr const char* Speaker3 = "Tally: ";
inline constexpr const char* Speaker4 = "Voice: ";
inline constexpr const char* Speaker5 = SpeakerPlayer;  // the player, signed with the chosen name
inline constexpr const char* Speaker6 = "Miner: ";
inline constexpr const char* Speaker7 = "Quarry Boss: ";
inline constexpr const char* Speaker8 = "Rigger: ";
inline constexpr const char* Speaker9 = "Sentry: ";
inline constexpr const char* Speaker10 = "Herbalist: ";
inline constexpr const char* Speaker11 = "Forager: ";
inline constexpr const char* Speaker12 = "Bellringer: ";
inline constexpr const char* Speaker13 = "Smelter: ";
inline constexpr const char* Speaker14 = "Weaver: ";
inline constexpr const char* Speaker15 = "Potter: ";
inline constexpr const char* Speaker16 = "Dyer: ";
inline constexpr const char* Speaker17 = "Tanner: ";
inline constexpr const char* Speaker18 = "Cooper: ";
inline constexpr const char* Speaker19 = "Wick: ";
inline constexpr const char* Speaker20 = "Chandler: ";
inline constexpr const char* Speaker21 = "Mother Gale: ";
inline constexpr const char* Speaker22 = "Little Fen: ";
inline constexpr const char* Speaker23 = "Little Rook: ";
inline constexpr const char* Speaker24 = "Uncle Bram: ";
inline constexpr const char* Speaker25 = "Aunt Sel: ";
inline constexpr const char* Speaker26 = "Ferret Keeper: ";
inline constexpr const char* Speaker27 = "Old Soldier: ";
inline constexpr const char* Speaker29 = "Hermit Oda: ";
inline constexpr const char* Speaker30 = "Lamplighter: ";
inline constexpr const char* Speaker31 = "Cook Nell: ";
inline constexpr const char* Speaker32 = "The Ember: ";
inline constexpr const char* Speaker33 = "Foreman Hask: ";
inline constexpr const char* Speaker34 = "Hask's Crew: ";
inline constexpr const char* Speaker35 = "Guard Tobin: ";
inline constexpr const char* Speaker36 = "Scout Lina: ";
inline constexpr const char* Speaker37 = "Pip: ";
inline constexpr const char* Speaker38 = "Dorran: ";
inline constexpr const char* Speaker39 = "Whistler: ";
inline constexpr const char* Speaker40 = "Old Fen: ";
inline constexpr const char* Speaker41 = "Mapmaker Quill: ";
inline constexpr const char* Speaker42 = "Old Mother Rue: ";
inline constexpr const char* Speaker43 = "Stranger: ";
inline constexpr const char* Speaker44 = "Gunsmith Ode: ";
inline constexpr const char* Speaker45 = "Mushroom Farmer: ";
inline constexpr const char* Speaker46 = "Tinker Bo: ";
inline constexpr const char* Speaker47 = "Tinker Jo: ";
inline constexpr const char* Speaker48 = "Twin Lark: ";
inline constexpr const char* Speaker49 = "Twin Wren: ";
inline constexpr const char* Speaker50 = "Sleepwalker: ";
inline constexpr const char* Speaker51 = "Rope Maker: ";
inline constexpr const char* Speaker52 = "Glassblower: ";
inline constexpr const char* Speaker53 = "Well Keeper: ";
inline constexpr const char* Speaker54 = "Goatherd: ";
inline constexpr const char* Speaker55 = "Storyteller: ";
inline constexpr const char* Speaker56 = "Sculptor: ";
inline constexpr const char* Speaker57 = "Piper: ";
inline constexpr const char* Speaker58 = "Herder: ";
inline constexpr const char* Speaker59 = "Gatherer: ";
inline constexpr const char* Speaker60 = "Digger: ";
inline constexpr const char* Speaker61 = "Sweeper: ";
inline constexpr const char* Speaker62 = "Mender: ";
inline constexpr const char* Speaker63 = "Runner: ";
inline constexpr const char* Speaker64 = "Guide Stone: ";
inline constexpr const char* Speaker65 = "Archivist: ";
inline constexpr const char* Speaker66 = "Warden: ";
inline constexpr const char* Speaker67 = "The Hollow King: ";
inline constexpr const char* Speaker68 = "Deep Hermit: ";
inline constexpr const char* Speaker69 = "Lost Miner: ";
inline constexpr const char* Speaker71 = "Hive Queen: ";
inline constexpr const char* Speaker72 = "Smith Kell: ";
inline constexpr const char* Speaker73 = "The Maw: ";
inline constexpr const char* Speaker75 = "The Twins: ";
inline constexpr const char* Speaker76 = "Pilgrim: ";
inline constexpr const char* Speaker77 = "Rider: ";
inline constexpr const char* Speaker79 = "Drifter: ";
inline constexpr const char* Speaker81 = "Fisher: ";
inline constexpr const char* Speaker82 = "Ferryman: ";
inline constexpr const char* Speaker83 = "Baker: ";
inline constexpr const char* Speaker84 = "Villager: ";
inline constexpr const char* Speaker85 = "Brewer: ";
inline constexpr const char* Speaker86 = "Elder's Aide: ";
inline constexpr const char* Speaker87 = "Night Watch: ";
inline constexpr const char* Speaker88 = "Old Sailor: ";
inline constexpr const char* Speaker89 = "Doorkeeper: ";
inline constexpr const char* Speaker90 = "Ferry Hand Oren: ";
inline constexpr const char* Speaker91 = "Net Mender Kit: ";
inline constexpr const char* Speaker92 = "Salt Seller: ";
inline constexpr const char* Speaker93 = "Reed Cutter: ";
inline constexpr const char* Speaker94 = "Boatwright: ";
inline constexpr const char* Speaker95 = "Eel Catcher: ";
inline constexpr const char* Speaker96 = "Lantern Girl: ";
inline constexpr const char* Speaker97 = "Shore Watch: ";
inline constexpr const char* Speaker98 = "Tide Reader: ";
inline constexpr const char* Speaker99 = "Rope Boy: ";
inline constexpr const char* Speaker100 = "Far Camp Cook: ";
inline constexpr const char* Speaker101 = "Far Camp Chief: ";
inline constexpr const char* Speaker102 = "Sister Ivy: ";
inline constexpr const char* Speaker103 = "Brother Moss: ";
inline constexpr const char* Speaker104 = "Cousin Reed: ";
inline constexpr const char* Speaker105 = "Echo: ";
inline constexpr const char* Speaker70 = "Captain Vell: ";
inline constexpr const char* Speaker74 = "Lookout Sera: ";
inline constexpr const char* Speaker78 = "Elder Ash: ";
inline constexpr const char* Speaker80 = "Far Voice: ";

// --- variant words: the first set for the standard sprite set, the second for the other ---
inline constexpr const char* VariantNameA = "Kestrel";
inline constexpr const char* VariantNameB = "Wren";
inline constexpr const char* VariantWord1A = "lad";
inline constexpr const char* VariantWord1B = "lass";
inline constexpr const char* VariantWord2A = "he";
inline constexpr const char* VariantWord2B = "she";
inline constexpr const char* VariantWord3A = "him";
inline constexpr const char* VariantWord3B = "her";
inline constexpr const char* VariantWord4A = "his";
inline constexpr const char* VariantWord4B = "her";
inline constexpr const char* VariantWord5A = "him";
inline constexpr const char* VariantWord5B = "her";

// --- script 2: Old Brann sends everyone to the gate ---
inline constexpr const char* Script2Line1 = "Old Brann: You're awake! The quake shook the whole camp.";
inline constexpr const char* Script2Line2 = "Old Brann: The ember lamps went dark, every last one.";
inline constexpr const char* Script2Line3Before = "Old Brann: The scout said ";
inline constexpr const char* Script2Line3After = " saw fire under the caves.";
inline constexpr const char* Script2Line4 = "Old Brann: We're all heading to the west gate.*\nCome when you're ready.";
inline constexpr const char* Script2Line5 = "Old Brann: And mind the spikes on the way down.";

// --- script 13 and 14: one line each ---
inline constexpr const char* Script13Line1 = "Sentry: Halt! ...Oh, it's you. Go on.";
inline constexpr const char* Script14Line1 = "Miner: Pick's broken. Third one this week.";

// --- script 77: Tally at the lift ---
inline constexpr const char* Script77Story6Line1 = "Tally: Oh! You found the lift.";
inline constexpr const char* Script77Story6Line2 = "Tally: It hasn't moved since the quake.";
inline constexpr const char* Script77Story6Line3 =
    "Tally: There's a crank somewhere below.*\nFind it and we can all go down.";
inline constexpr const char* Script77Story6Line4 = "Tally: I'll mark it on your map.";
inline constexpr const char* Script77Story7Line1 = "Tally: Any luck with the crank?";
inline constexpr const char* Script77Story8Line1 = "Tally: You turned it! Listen...";
inline constexpr const char* Script77Story8Line2 = "Tally: ...nothing. Maybe it needs the power back.";
inline constexpr const char* Script77EarlyLine1 = "Tally: Busy, busy. Come back later.";

// --- script 197: the hermit in the grotto ---
inline constexpr const char* Script197Line1 = "Hermit Oda: Another one climbing down into the dark.";
inline constexpr const char* Script197Line2 = "Hermit Oda: Sit. The embers will wait a moment.";
inline constexpr const char* Script197Line3 = "Kestrel: We're not here to sit, old woman.";
inline constexpr const char* Script197Line4 = "Kestrel: Did you hear that?* Something moved below.";
inline constexpr const char* Script197Line5 = "Kestrel: The quake woke more than the ground.";
inline constexpr const char* Script197Line6 = "Kestrel: The lamps went out the same night.";
inline constexpr const char* Script197Line7 = "Kestrel: Tell us where the fire went.";
inline constexpr const char* Script197Line8 = "Hermit Oda: Down. It always goes down.";
inline constexpr const char* Script197Line9 = "Hermit Oda: Past the old mine, where the walls glow.";
inline constexpr const char* Script197Line10 = "Hermit Oda: Take the tunnels. I'll mark the way on your map.";

// --- script 219: the player alone ---
inline constexpr const char* Script219Line1 = "Kestrel: This must be the way the hermit meant.";

// --- script 770 ---
inline constexpr const char* Script770Line1 = "Kestrel: There you are.";
inline constexpr const char* Script770Line2 = "Kestrel: The tunnel ahead is flooded with smoke.";
inline constexpr const char* Script770Line3 = "Kestrel: I've marked a way round on your map.";

// --- script 1010: Wick at the workshop ---
inline constexpr const char* Script1010EarlyLine1 = "Wick: Not now, I'm counting bolts.";
inline constexpr const char* Script1010Story4Line1 = "Wick: So the hermit sent you.";
inline constexpr const char* Script1010Story4Line2 = "Wick: I've something for the dark below.";
inline constexpr const char* Script1010Story4Line3 = "Wick: Here. Don't lose it.";
inline constexpr const char* Script1010Talk1Line1 = "Wick: Still here?";
inline constexpr const char* Script1010Talk1Line2 = "Wick: The mine won't explore itself.";
inline constexpr const char* Script1010Talk1Line3 = "Wick: Go on, shoo.";
inline constexpr const char* Script1010Talk2Line1 = "Wick: You again.";
inline constexpr const char* Script1010Talk2Line2 = "Wick: I'm out of things to give you.";
inline constexpr const char* Script1010Talk2Line3 = "Wick: ...Fine. Have a bolt. No? Suit yourself.";
inline constexpr const char* Script1010Talk3Line1 = "Wick: Do you know what happens to people";
inline constexpr const char* Script1010Talk3Line2 = "Wick: who keep bothering the workshop?";
inline constexpr const char* Script1010Talk3Line3 = "Wick: They get put to work.";
inline constexpr const char* Script1010Talk3Line4 = "Wick: Off you go, before I find you a broom.";
inline constexpr const char* Script1010Talk4Line1 = "Wick: ...";

// --- script 1015: the lamplighter once the Ember's light is home ---
inline constexpr const char* Script1015Line1 = "Lamplighter: The lamps are lit again, one by one.";
inline constexpr const char* Script1015Line2 = "Lamplighter: I never thought I'd see them glow.";
inline constexpr const char* Script1015Line3 = "Lamplighter: Whatever you did down there...";
inline constexpr const char* Script1015Line4 = "Lamplighter: Thank you.";

// --- script 1017: the lamplighter at his work, while the lamps keep failing ---
inline constexpr const char* Script1017Line1 = "Lamplighter: Trim the wick, fill the oil, light it again.";
inline constexpr const char* Script1017Line2 = "Lamplighter: Down here they never stay lit for long.";

// --- script 2000: the player, after a long minute in one place ---
inline constexpr const char* Script2000Line1 = "Kestrel: I've been here a while. Time to move on.";

// --- script 9999: a beacon with no message of its own ---
inline constexpr const char* Script9999Story2 = "Old Brann: Head west, to the gate.";
inline constexpr const char* Script9999Story6A = "Old Brann: The lift's this way.";
inline constexpr const char* Script9999Story6B = "Tally: Crank's somewhere below!";
inline constexpr const char* Script9999Story7A = "Old Brann: Find that crank.";
inline constexpr const char* Script9999Story7B = "Old Brann: Below, the crank. Below.";
inline constexpr const char* Script9999Story8 = "Old Brann: Power. The lift needs power.";
inline constexpr const char* Script9999Story9A = "Old Brann: The lift is moving!";
inline constexpr const char* Script9999Story9B = "Old Brann: Ride it down.";
inline constexpr const char* Script9999Story10A = "Voice: ...warm... down here...";
inline constexpr const char* Script9999Story10B = "Voice: ...closer...";
inline constexpr const char* Script9999Story10C = "Voice: ...the embers remember...";
inline constexpr const char* Script9999Story25Here = "Old Brann: This is the place. Look around.";
inline constexpr const char* Script9999Story25A = "Voice: ...so close now...";
inline constexpr const char* Script9999Story25B = "Old Brann: Keep going, you're nearly there.";
inline constexpr const char* Script9999Story25C = "Voice: ...do you hear the fire...";
inline constexpr const char* Script9999LowA = "Voice: ...who walks here...";
inline constexpr const char* Script9999LowB = "Voice: ...cold... so cold...";
inline constexpr const char* Script9999LowC = "Voice: ...the lamps... the lamps...";
inline constexpr const char* Script9999LowD = "Voice: ...find the fire...";
inline constexpr const char* Script9999LowE = "Voice: ...deeper...";
inline constexpr const char* Script9999High = "Voice: ...you have come far...";

// --- the camp market: script 1008, the visitor at the shrine stone ---
// Called before the core's guardian has fallen, she has nothing to send the player to yet.
inline constexpr const char* Script1008TooSoon =
    "Kestrel: You called? It's too soon. The stone will know when it's time.";
inline constexpr const char* Script1008Lines[15] = {
    "Kestrel: You called, and here I am. Don't look so surprised.",
    "Kestrel: The stone remembers everyone who ever warmed a hand here. Look, the old lamps have gone dark.",
    "Kestrel: I walked the deep roads all winter. The fire under the caves is waking.",
    "Kestrel: Whoever goes down there will need more than a lamp and good boots.",
    "Kestrel: Keep the stone lit. I'll be watching the deep roads.",
    "Old Brann: Is that you? You've been gone since the first frost!",
    "Old Brann: And now you vanish again, just like that. Some things never change.",
    "Old Brann: The camp feels colder with the lamps out.",
    "Old Brann: Well, Tally? You were the one who said the stone was a story.",
    nullptr,  // built from its parts below
    "Old Brann: Hmph. Stories have a way of coming true around here.",
    "Tally: Then the stone works. I owe the trader a copper.",
    "Tally: Don't tell Pell I said so.",
    "Old Brann: The deep roads, then. Rest first; you'll want your strength.",
    "Old Brann: Go on. The camp will keep the stone lit till you're back.",
};
// Line 10 of script 1008: the parts between the variant words.
inline constexpr const char* Script1008Line10Parts[4] = {
    "Tally: I kept ", "'s lamp trimmed, but I never thought the stone would answer for ",
    ". Whatever is down there, it waits for ", " now."};

// --- the camp market: Pell the trader ---
inline constexpr const char* Script4101Line1 = "Pell: Welcome to the market! Mind the pool, it bites.";
inline constexpr const char* Script4101Line2 = "Pell: My chest by the wall? Go on, it's yours. Business is slow.";
inline constexpr const char* Script4102Line1 = "Pell: Coins, bombs, a bit of hope. I sell all three.";
inline constexpr const char* Script4102Line2 = "Pell: Well. I would, if anyone came by.";

// --- the camp market: Sabine at the warp station ---
inline constexpr const char* Script4103Line1 = "Sabine: This station still hums. The quake didn't break it.";
inline constexpr const char* Script4103Line2 = "Sabine: I can tie it to the old tower's station for you.";
inline constexpr const char* Script4103Line3 = "Sabine: There. Step on, press the button, and pick the tower.";
inline constexpr const char* Script4104Line1 = "Sabine: The tower's open to you now. Safe travels.";

// --- the camp market: the notice board ---
inline constexpr const char* Script4105Line1 = "Notice: LOST - one lantern spirit. Answers to 'Flicker'.";
inline constexpr const char* Script4105Line2 = "Notice: The keypad by the stalls opens nothing. Stop asking.";

// --- the camp market: Whirr, the survey drone ---
inline constexpr const char* Script4106Line1 = "Whirr: Bzzt. Surveying the market. Thirty-one coins on the floor.";
inline constexpr const char* Script4106Line2 = "Whirr: Please do not test the charge gun on the surveyor.";

// --- the camp market: Flicker, the lantern spirit ---
inline constexpr const char* Script4107Line1 = "Flicker: Oh! A warm one. Hello, hello!";
inline constexpr const char* Script4107Line2 = "Flicker: The fire went down, so I'm going up. Goodbye!";

// --- the camp market: the hooded stranger by the pool ---
inline constexpr const char* Script4108Line1 = "Stranger: Don't drink from that pool. Trust me.";
inline constexpr const char* Script4108Line2 = "Stranger: The last one who did is still down there somewhere.";

}  // namespace game::text
